#pragma once
// Loads one level of a published client from cached bundles: the assets of
// its cache rows into the asset cache, then its scene bundle and the scene.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ResLevelLoader {
public:
    static std::shared_ptr<ResAsyncInfo> LoadLevelAsync(int levelId);

private:
    static Engine::Routine LoadLevelImplAsync(std::shared_ptr<ResAsyncInfo> info, int levelId);
};

#pragma once
// Brings the resource cache table into memory from "ResCache.ab": fetched
// from the resource server, or copied once from the package.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ResCacheLoader {
public:
    static std::shared_ptr<ResAsyncInfo> RequestResCache();
    static std::shared_ptr<ResAsyncInfo> LoadResCache();
    static bool LoadResCacheImpl();

private:
    static Engine::Routine RequestResCacheAsync(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine LoadResCacheAsync(std::shared_ptr<ResAsyncInfo> info);
};

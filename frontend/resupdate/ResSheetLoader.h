#pragma once
// Installs the resource sheet bundle ("ResSheet.ab": the game's data files)
// in the cache and extracts its listed files into the data folder.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ResSheetLoader {
public:
    static std::shared_ptr<ResAsyncInfo> RequestResSheet();
    static std::shared_ptr<ResAsyncInfo> LoadResSheet();
    static std::shared_ptr<ResAsyncInfo> LoadResSheetImpl();

private:
    static Engine::Routine RequestResSheetAsync(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine LoadResSheetAsync(std::shared_ptr<ResAsyncInfo> info);
};

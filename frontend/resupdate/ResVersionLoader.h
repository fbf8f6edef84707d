#pragma once
// Brings the resource version table (from "ResVersion.ab") and the client
// resource version list into memory, and writes the list back.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ResVersionLoader {
public:
    static std::shared_ptr<ResAsyncInfo> RequestResVersion();
    static std::shared_ptr<ResAsyncInfo> LoadResVersion();
    static std::shared_ptr<ResAsyncInfo> LoadClientResVersion();
    static bool LoadResVersionImpl();
    // Written atomically; a failure sets ClientResVersion_Save_Error, is
    // logged and gives false.
    static bool SaveClientResVersion();
    static std::string ClientResVersionPath();

private:
    static Engine::Routine RequestResVersionAsync(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine LoadResVersionAsync(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine LoadClientResVersionAsync(std::shared_ptr<ResAsyncInfo> info);
};

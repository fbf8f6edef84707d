#pragma once
// The stepped tasks of a resource update: the version check, the update,
// and its two halves for the resource tables (download them, or load the
// local ones).  Each waits for one loader at a time and stops at the first
// that fails, its code left in s_UpdateError.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ResUpdateControlerHandler {
public:
    static Engine::Routine DetectVersion(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine StartUpdate(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine RequestConfig(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine LoadConfigAsync(std::shared_ptr<ResAsyncInfo> info);
};

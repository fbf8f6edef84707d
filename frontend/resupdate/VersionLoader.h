#pragma once
// Fetches the two version files the version check compares: the package's
// client version (which may replace the persistent one) and the server's.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class VersionLoader {
public:
    static std::shared_ptr<ResAsyncInfo> RequestClientVersion();
    static std::shared_ptr<ResAsyncInfo> RequestServerVersion();

    static std::string PersistClientVersionPath();
    static std::string StoredServerVersionPath();

private:
    static Engine::Routine RequestClientVersionAsync(std::shared_ptr<ResAsyncInfo> info);
    static Engine::Routine RequestServerVersionAsync(std::shared_ptr<ResAsyncInfo> info);
};

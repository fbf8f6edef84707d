#pragma once
// Fetches the server list from the resource server into the data folder as
// "Client/ServerConfig.txt", where the server table reads it.

#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class ServerConfigLoader {
public:
    static std::shared_ptr<ResAsyncInfo> RequestServerList();

private:
    static Engine::Routine RequestServerListAsync(std::shared_ptr<ResAsyncInfo> info);
};

#include "Client/World/AiClientRoomManager.h"

#include "Common/Foundation/ClientException.h"

AiClientRoomManager& AiClientRoomManager::Instance()
{
    static AiClientRoomManager s_Instance;
    return s_Instance;
}

void AiClientRoomManager::init() { throw ClientException("not built yet: AiClientRoomManager::init"); }
void AiClientRoomManager::Tick() { throw ClientException("not built yet: AiClientRoomManager::Tick"); }
void AiClientRoomManager::ReciveInfo(const IExtensible&)
{
    throw ClientException("not built yet: AiClientRoomManager::ReciveInfo");
}
std::int32_t AiClientRoomManager::GetFakeGuid() { return ++fakeguid; }

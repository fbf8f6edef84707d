// The lobby client's teams family: its request topics and result handlers.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::GroupMessageInit() { GroupMessageHandler(); }

void LobbyNetworkSystem::GroupMessageHandler() { }

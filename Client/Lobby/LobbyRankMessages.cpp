// The lobby client's ranks family: its request topics and result handlers.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::RankMessageInit() { RankMessageHandler(); }

void LobbyNetworkSystem::RankMessageHandler() { }

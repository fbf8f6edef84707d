// The lobby client's activities family: its request topics and result handlers.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::ActivityMessageInit() { ActivityMessageHandler(); }

void LobbyNetworkSystem::ActivityMessageHandler() { }

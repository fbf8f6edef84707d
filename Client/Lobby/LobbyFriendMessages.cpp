// The lobby client's friends family: its request topics and result handlers.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::FriendMessageInit() { FriendMessageHandler(); }

void LobbyNetworkSystem::FriendMessageHandler() { }

// The lobby client's partners family: its request topics and result handlers.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::PartnerMessageInit() { PartnerMessageHandler(); }

void LobbyNetworkSystem::PartnerMessageHandler() { }

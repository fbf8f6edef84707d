// The corps family's information part: details, members, claimers, notice
// and declaration, the corps list, magic research, god asylum, the altar,
// the shop, training and the corps battle.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

// Subscribes the topics; the results are registered by CorpsInfoMessageHandler.
void LobbyNetworkSystem::CorpsInfoMessageInit() { }

void LobbyNetworkSystem::CorpsInfoMessageHandler() { }

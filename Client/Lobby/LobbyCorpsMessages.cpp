// The lobby client's corps family: membership requests and results, and the
// family's Init and registration, which install the corps information part
// too.

#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::CorpsMessageInit()
{
    CorpsInfoMessageInit();
    CorpsMessageHandler();
}

void LobbyNetworkSystem::CorpsMessageHandler() { CorpsInfoMessageHandler(); }

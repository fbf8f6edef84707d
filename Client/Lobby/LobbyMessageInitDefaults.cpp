// Empty section inits until the game, hall and shop message files exist.
#include "Client/Lobby/LobbyNetworkSystem.h"

void LobbyNetworkSystem::GameMessageInit() { }
void LobbyNetworkSystem::HallMessageInit() { }

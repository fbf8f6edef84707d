#include "Client/Story/ClientStoryRegistration.h"

void RegisterPlayerselfCommands() { }

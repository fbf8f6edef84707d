#include "Client/Story/ClientStoryRegistration.h"

void RegisterAiSwitchCommands() { }

#include "Client/Story/ClientStoryRegistration.h"

void RegisterNpcCommands() { }

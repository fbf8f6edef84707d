#include "Client/Story/ClientStoryRegistration.h"

void RegisterStoryFlowCommands() { }

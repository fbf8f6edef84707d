#include "Client/Story/ClientStoryRegistration.h"

void RegisterAttributeCommands() { }

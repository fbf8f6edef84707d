#include "Client/Story/ClientStoryRegistration.h"

void RegisterUiCommands() { }

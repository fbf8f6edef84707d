#include "Client/Story/ClientStoryRegistration.h"

void RegisterGmCommands() { }

#include "Client/Story/ClientStoryRegistration.h"

void RegisterObjCommands() { }

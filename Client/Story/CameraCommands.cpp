#include "Client/Story/ClientStoryRegistration.h"

void RegisterCameraCommands() { }

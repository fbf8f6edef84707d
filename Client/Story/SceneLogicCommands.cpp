#include "Client/Story/ClientStoryRegistration.h"

void RegisterSceneLogicControlCommands() { }

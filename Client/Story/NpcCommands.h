#pragma once
// The NPC story commands: creation and removal, and control of one NPC.
// RegisterNpcCommands (ClientStoryRegistration.h) registers both.

#include "Client/Story/NpcControlCommands.h"
#include "Client/Story/NpcCreationCommands.h"

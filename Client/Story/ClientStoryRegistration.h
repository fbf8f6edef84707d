#pragma once
// The registration functions of the client's story vocabulary, one per
// family file; ClientStorySystem::Init calls them, commands before values.
// Each registers its keywords with the shared registries.

#include <memory>

#include "StorySystem/IStoryCommand.h"
#include "StorySystem/StoryCommandManager.h"

void RegisterStoryFlowCommands();          // StoryFlowCommands.cpp
void RegisterSceneLogicControlCommands();  // SceneLogicCommands.cpp
void RegisterUiCommands();                 // UiCommands.cpp
void RegisterCameraCommands();             // CameraCommands.cpp
void RegisterNpcCommands();                // NpcCommands.cpp (creation, removal, control)
void RegisterAiSwitchCommands();           // AiSwitchCommands.cpp
void RegisterAttributeCommands();          // AttributeCommands.cpp
void RegisterObjCommands();                // ObjCommands.cpp
void RegisterPlayerselfCommands();         // PlayerselfCommands.cpp
void RegisterClientStoryValues();          // ClientStoryValues.cpp
void RegisterGmCommands();                 // GmCommands.cpp (ClientGmStorySystem::Init)

// Registers the command type T under its keyword.
template <class T>
void RegisterStoryCommand(const char* keyword)
{
    StoryCommandManager::Instance().RegisterCommandFactory(keyword, std::make_unique<StoryCommandFactoryHelper<T>>());
}

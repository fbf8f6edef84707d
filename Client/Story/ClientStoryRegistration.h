#pragma once
// The registration functions of the client's story vocabulary, one per
// family file; ClientStorySystem::Init calls them, commands before values.
// Each registers its keywords with the shared registries.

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

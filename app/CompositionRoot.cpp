#include "app/CompositionRoot.h"

#include <string>

#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/WorldRoomClient.h"
#include "Client/Story/ClientStoryCommands.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Scene/SceneWorld.h"
#include "StorySystem/StoryConfigManager.h"
#include "frontend/Interfaces/IBattlePlayerUpdater.h"
#include "frontend/LaunchMng.h"
#include "frontend/hallui/WalkState.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/resupdate/ResUpdateService.h"

namespace {
// The story engine's store of story prototypes, as the scene loader asks it.
class StoryStore final : public IStoryConfigStore {
public:
    bool ExistStory(int storyId, int sceneId) override
    {
        return StoryConfigManager::Instance().ExistStory(storyId, sceneId);
    }
    void LoadStoryText(const std::string& text, int sceneId) override
    {
        StoryConfigManager::Instance().LoadStoryText(text, sceneId);
    }
};

// The current scene, as the scene components on the main thread ask of it.
class SceneWorldEntry final : public ISceneWorld {
public:
    bool IsPureClientScene() const override { return WorldSystem::Instance().IsPureClientScene(); }
    bool IsFieldScene() const override { return WorldSystem::Instance().IsFieldScene(); }
    std::int32_t NowSceneId() const override { return WorldSystem::Instance().LoadedSceneId(); }
    const CellManager* CellMap() const override { return &WorldSystem::Instance().GetSpatialSystem().GetCellManager(); }
};

// The launch sequence's progress, for the scene components that watch it.
class LaunchProgressEntry final : public ILaunchProgress {
public:
    bool Launched() const override { return LaunchMng::Launched(); }
    bool ListenPercent(const MyAction<std::int32_t>& listener) override
    {
        LaunchMng::Instance().LaunchedPercent += listener;
        return true;
    }
};

// The mecha battle's driver of the mechas' scene objects, on the root object.
class BattlePlayerUpdaterEntry final : public IBattlePlayerUpdater {
public:
    void AddBattlePlayerUpdate(Engine::GameObject& root) override
    {
        WalkState::Register();
        BattlePlayerUpdate::AddBattlePlayerUpdate(root);
    }
};
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    static SceneWorldEntry s_SceneWorld;
    env.SceneWorld.Wire(&s_SceneWorld);
    static LaunchProgressEntry s_LaunchProgress;
    env.LaunchProgress.Wire(&s_LaunchProgress);
    env.WorldViews.Wire(&WorldViews::Instance());
    env.PlayerControl.Wire(&PlayerControl::Instance());
    env.RoomClient.Wire(&NetworkSystem::Instance());
    env.WorldRoomClient.Wire(&WorldRoomClient::Instance());
    env.LobbyClient.Wire(&LobbyNetworkSystem::Instance());
    env.StoryCommands.Wire(&ClientStoryCommands::Instance());
    static BattlePlayerUpdaterEntry s_BattlePlayerUpdater;
    env.BattlePlayerUpdater.Wire(&s_BattlePlayerUpdater);
    env.ResourceUpdate.Wire(&ResUpdateService::Instance());
}

void CompositionRoot::Unwire() { Environment::Instance().UnwireAll(); }

#include "app/CompositionRoot.h"

#include <string>

#include "Client/Interfaces/IGfxImpactSystem.h"
#include "Client/Interfaces/IGfxSkillSystem.h"
#include "Client/Interfaces/ISkillConfig.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/WorldRoomClient.h"
#include "Client/Story/ClientStoryCommands.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/EntityViews.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "GfxModule/Scene/SceneWorld.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "SkillSystem/SkillConfigManager.h"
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

// The skill script store, as the root object's script reset empties it.
class SkillStore final : public ISkillConfig {
public:
    void Clear() override { SkillConfigManager::Instance().Clear(); }
};

// The graphic skill system, as the logic facade and the root object drive it.
class GfxSkills final : public IGfxSkillSystem {
public:
    void Init() override { GfxSkillSystem::Instance().Init(); }
    void Tick() override { GfxSkillSystem::Instance().Tick(); }
    void ClearSkillInstancePool() override { GfxSkillSystem::Instance().ClearSkillInstancePool(); }
};

// The graphic hit reactions, as start-up and the root object's frame call them.
class GfxImpacts final : public IGfxImpactSystem {
public:
    void Init() override { GfxImpactSystem::Instance().Init(); }
    void Tick() override { GfxImpactSystem::Instance().Tick(); }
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
    static SkillStore s_SkillStore;
    static GfxSkills s_GfxSkills;
    static GfxImpacts s_GfxImpacts;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    env.SkillConfig.Wire(&s_SkillStore);
    env.GfxSkillSystem.Wire(&s_GfxSkills);
    static SceneWorldEntry s_SceneWorld;
    env.SceneWorld.Wire(&s_SceneWorld);
    static LaunchProgressEntry s_LaunchProgress;
    env.LaunchProgress.Wire(&s_LaunchProgress);
    env.EntityViews.Wire(&EntityViews::Instance());
    env.WorldViews.Wire(&WorldViews::Instance());
    env.GfxImpactSystem.Wire(&s_GfxImpacts);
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

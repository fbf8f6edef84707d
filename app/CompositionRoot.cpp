#include "app/CompositionRoot.h"

#include <string>

#include "Client/Interfaces/IGfxImpactSystem.h"
#include "Client/Interfaces/ISkillConfig.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/EntityViews.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "SkillSystem/SkillConfigManager.h"
#include "StorySystem/StoryConfigManager.h"
#include "frontend/InitData.h"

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

// The graphic hit reactions, as start-up and the root object's frame call them.
class GfxImpacts final : public IGfxImpactSystem {
public:
    void Init() override { GfxImpactSystem::Instance().Init(); }
    void Tick() override { GfxImpactSystem::Instance().Tick(); }
};

// The scroll messages go to the world once their table has loaded.
void HandScrollMessagesToWorld()
{
    std::vector<const ScrollMessageConfig*> rows;
    for (const auto& row : ScrollMessageConfigProvider::Instance().ScrollMessageConfigMgr().GetData())
        rows.push_back(row.get());
    WorldSystem::Instance().InitScrollMessageInfos(rows);
}
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    static SkillStore s_SkillStore;
    static GfxImpacts s_GfxImpacts;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    env.SkillConfig.Wire(&s_SkillStore);
    InitData::SetScrollMessageSink(MyAction<>(&HandScrollMessagesToWorld));
    env.EntityViews.Wire(&EntityViews::Instance());
    env.GfxImpactSystem.Wire(&s_GfxImpacts);
    env.PlayerControl.Wire(&PlayerControl::Instance());
}

void CompositionRoot::Unwire()
{
    Environment::Instance().UnwireAll();
    InitData::SetScrollMessageSink({});
}

#include "app/CompositionRoot.h"

#include <string>

#include "Client/Interfaces/IGfxImpactSystem.h"
#include "Client/Interfaces/ISkillConfig.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "SkillSystem/SkillConfigManager.h"
#include "StorySystem/StoryConfigManager.h"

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
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    static SkillStore s_SkillStore;
    static GfxImpacts s_GfxImpacts;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    env.SkillConfig.Wire(&s_SkillStore);
    env.GfxImpactSystem.Wire(&s_GfxImpacts);
}

void CompositionRoot::Unwire() { Environment::Instance().UnwireAll(); }

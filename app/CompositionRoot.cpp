#include "app/CompositionRoot.h"

#include <string>

#include "Client/Interfaces/IGfxSkillSystem.h"
#include "Client/Interfaces/ISkillConfig.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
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

// The graphic skill system, as the logic facade and the root object drive it.
class GfxSkills final : public IGfxSkillSystem {
public:
    void Init() override { GfxSkillSystem::Instance().Init(); }
    void Tick() override { GfxSkillSystem::Instance().Tick(); }
    void ClearSkillInstancePool() override { GfxSkillSystem::Instance().ClearSkillInstancePool(); }
};
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    static SkillStore s_SkillStore;
    static GfxSkills s_GfxSkills;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    env.SkillConfig.Wire(&s_SkillStore);
    env.GfxSkillSystem.Wire(&s_GfxSkills);
}

void CompositionRoot::Unwire() { Environment::Instance().UnwireAll(); }

#include "app/CompositionRoot.h"

#include <string>

#include "Client/Interfaces/ISkillConfig.h"
#include "Client/Network/NetworkSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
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
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    static SkillStore s_SkillStore;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    env.SkillConfig.Wire(&s_SkillStore);
    env.RoomClient.Wire(&NetworkSystem::Instance());
}

void CompositionRoot::Unwire() { Environment::Instance().UnwireAll(); }

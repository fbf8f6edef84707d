#include "app/CompositionRoot.h"

#include <string>

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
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
}

void CompositionRoot::Wire()
{
    static StoryStore s_StoryStore;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
}

void CompositionRoot::Unwire() { Environment::Instance().UnwireAll(); }

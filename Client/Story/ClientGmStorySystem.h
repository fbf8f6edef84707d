#pragma once
// The runner of GM scripts: its own story store (GM prototypes under scene
// 0), pool, running list and globals, sharing no story with the scene's.
// Its stories use the same command and value registries as scene stories.
// Logic thread only, except Init.

#include <cstdint>
#include <memory>
#include <string>

#include "Client/Story/StoryRunnerCore.h"

class StoryConfigManager;

class ClientGmStorySystem final : public StoryRunnerCore {
public:
    static ClientGmStorySystem& Instance();

    // Registers the GM commands.
    void Init();
    // Forget the pool, empty the own store, load the file or text.
    void LoadStory(const std::string& file);
    void LoadStoryText(const std::string& text);
    void StartStory(std::int32_t storyId) { StartStoryInstance(storyId); }

private:
    ClientGmStorySystem();
    std::unique_ptr<StoryInstance> LoadStoryInstance(std::int32_t storyId, bool logMiss) override;

    std::unique_ptr<StoryConfigManager> m_ConfigManager;
};

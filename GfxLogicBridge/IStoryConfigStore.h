#pragma once
// The store of story prototypes (the story engine's StoryConfigManager), as
// the scene loader sees it: asked whether a scene's stories are loaded, and
// handed their texts.

#include <string>

class IStoryConfigStore {
public:
    virtual ~IStoryConfigStore() = default;
    virtual bool ExistStory(int storyId, int sceneId) = 0;
    virtual void LoadStoryText(const std::string& text, int sceneId) = 0;

    static IStoryConfigStore& Null();
};

// No story engine: every scene counts as loaded, so no story text is read.
class NullStoryConfigStore : public IStoryConfigStore {
public:
    bool ExistStory(int, int) override { return true; }
    void LoadStoryText(const std::string&, int) override { }
};

inline IStoryConfigStore& IStoryConfigStore::Null()
{
    static NullStoryConfigStore s_Null;
    return s_Null;
}

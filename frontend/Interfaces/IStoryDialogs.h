#pragma once
// What the root object calls of the battle HUD's story dialogs
// (StoryDlgManager, StoryDlgPanel).  Main thread.

#include <cstdint>
#include <optional>

namespace Engine {
class GameObject;
}

enum class StoryDlgType : std::int32_t { Small = 0, Big = 1 };

// What the root object needs of a story dialog entry.
struct StoryDlgInfo {
    std::int32_t StoryId = 0;
    StoryDlgType DlgType = StoryDlgType::Small;
};

class IStoryDialogs {
public:
    virtual ~IStoryDialogs() = default;
    // StoryDlgManager.GetStoryInfoByID: none for an unknown story.
    virtual std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t storyId) = 0;
    // StoryDlgPanel.OnTriggerStory on the panel of a window object; false
    // when the object carries no story panel.
    virtual bool TriggerStoryOnPanel(Engine::GameObject& window, const StoryDlgInfo& info) = 0;
    // StoryDlgPanel.KillStoryDlgWithoutOverEvent on the panel of a window
    // object; false when the object carries no story panel.
    virtual bool KillStoryDlgWithoutOverEvent(Engine::GameObject& window) = 0;

    static IStoryDialogs& Null();
};

// No story dialogs: every story is unknown, and no window carries a panel.
class NullStoryDialogs : public IStoryDialogs {
public:
    std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t) override { return std::nullopt; }
    bool TriggerStoryOnPanel(Engine::GameObject&, const StoryDlgInfo&) override { return false; }
    bool KillStoryDlgWithoutOverEvent(Engine::GameObject&) override { return false; }
};

inline IStoryDialogs& IStoryDialogs::Null()
{
    static NullStoryDialogs s_Null;
    return s_Null;
}

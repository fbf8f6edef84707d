#pragma once
// What the root object calls of the battle HUD's story dialogs
// (StoryDlgManager, StoryDlgPanel).  Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

enum class StoryDlgType : std::int32_t { Small = 0, Big = 1 };

// One step of a dialog: one row of its item table (frontend/hud's
// StoryDlgManager reads them).  Texts empty and floats 0 unless set.
struct StoryDlgItem {
    std::int32_t Number = 0;
    float IntervalTime = 1.0f;
    // 20001: the player's own character; -1: none.
    std::int32_t UnitId = -1;
    std::string SpeakerName;
    std::string ImageLeftAtlas;
    std::string ImageLeft;
    std::string ImageLeftBig;
    std::string ImageLeftSmall;
    std::string ImageRightAtlas;
    std::string ImageRight;
    std::string ImageRightBig;
    std::string ImageRightSmall;
    // "[\n]" inside marks a line break.
    std::string Words;
    std::string TextureAnimationPath;
    float FromOffsetLeft = 0.0f;
    float FromOffsetBottom = 0.0f;
    float ToOffsetLeft = 0.0f;
    float ToOffsetBottom = 0.0f;
    float TweenPosDelay = 0.0f;
    float TweenPosDuration = 0.0f;
    float FromScale = 0.0f;
    float ToScale = 0.0f;
    float TweenScaleDelay = 0.0f;
    float TweenScaleDuration = 0.0f;
    float FromAlpha = 0.0f;
    float ToAlpha = 0.0f;
    float TweenAlphaDelay = 0.0f;
    float TweenAlphaDuration = 0.0f;
    float WordDuration = 0.0f;
};

// A story dialog entry: one row of the dialog configuration table.
struct StoryDlgInfo {
    StoryDlgInfo() = default;
    StoryDlgInfo(std::int32_t storyId, StoryDlgType dlgType)
        : StoryId(storyId)
        , DlgType(dlgType)
    { }

    // The dialog id (the table's Id column).
    std::int32_t StoryId = 0;
    StoryDlgType DlgType = StoryDlgType::Small;
    std::string StoryName;
    // Read and kept; the panel times its steps by the items' own.
    float IntervalTime = 1.0f;
    // The steps in row order; none when the item table was missing or its
    // name refused.
    std::optional<std::vector<StoryDlgItem>> StoryItems = std::vector<StoryDlgItem>();

    // False for a dialog with no steps to play (no items, or no item table):
    // the panel ends such a dialog at once with its over event.
    bool HasSteps() const { return StoryItems && !StoryItems->empty(); }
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

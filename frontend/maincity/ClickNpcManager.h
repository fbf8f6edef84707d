#pragma once
// What a tap on a character in the main city does.  Within reach (the walk
// target, 2 units short of the character, less than 3 units from the
// player) the character's row of "Client/ClickNpcConfig.txt" plays a story
// dialog and opens a window when that story ends, or opens a window at once
// (switching a loaded store window to a currency first).  Farther away the
// player is sent walking ("playermovetopos") unless a mission naming the
// character hands it to the task guide; Tick, each frame in the main city,
// runs the action once the walk has arrived.  The windows hidden for a story
// come back however it goes: a story without a dialog hides nothing, and one
// stopped without its end event gives them back at the next Tick.  Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/Interfaces/IClickNpcManager.h"

class DBC;
class MissionConfig;
class StoryDlgPanel;

struct ClickNpcInfo {
    std::int32_t LinkId = 0;
    std::int32_t StoryId = 0;
    std::string UIName;
    std::int32_t Currency = 0;
    std::string CurrencySprite;
};

class ClickNpcManager final : public IClickNpcManager {
public:
    static constexpr const char* c_ConfigTable = "Client/ClickNpcConfig.txt";
    static constexpr const char* c_WalkMessage = "playermovetopos";
    static constexpr float c_StopShort = 2.0f;
    static constexpr float c_Reach = 3.0f;

    static ClickNpcManager& Instance();

    // Reloads the table and listens for story ends (once).
    void Init() override;
    // Loads the rows of a table text (what Init reads from the file); false
    // when it has no header.
    bool LoadTable(std::string_view text);
    void Execute(std::int32_t actorId) override;
    void Tick() override;

    void TriggerLogic(std::int32_t linkId);
    void OnStoryEnd(std::int32_t storyId);
    Engine::Vector3 CaclEndPos(const Engine::Vector3& target) const;
    bool IsFadeIn(const Engine::Vector3& pos) const;
    // The mission that names the character in the current scene; none when
    // no role, no mission state or no match.
    const MissionConfig* FindClickNpcMission(std::int32_t npcId) const;

    const ClickNpcInfo* Find(std::int32_t linkId) const;
    // The first row (by link id) that opens the window on a currency: the
    // storekeeper's store, which the city's shop button opens as well.
    const ClickNpcInfo* FindStore(std::string_view windowName) const;
    std::size_t RowCount() const { return m_NpcInfos.size(); }
    std::int32_t CurNpcActorId() const { return m_CurNpcActorId; }
    std::int32_t LastTriggerNpcLinkId() const { return m_LastTriggerNpcLinkId; }
    // Back to a fresh manager (tests).
    void Reset();

private:
    ClickNpcManager() = default;
    static bool InClickScene();
    void ReadRows(const DBC& table);
    void OpenRowWindow(const ClickNpcInfo& row);
    // A pending story whose dialog stopped playing without its end event
    // (a silent stop, its window gone) gives the windows back.
    void WatchPendingStory();
    // The windows and touch back on, nothing pending; why (when given) is logged.
    void RestoreAfterStory(std::string_view why);
    void ForgetPendingStory();

    std::map<std::int32_t, ClickNpcInfo> m_NpcInfos;
    std::int32_t m_CurNpcActorId = 0;
    std::int32_t m_LastTriggerNpcLinkId = 0;
    // The story the pending NPC started: only its end reopens the window.
    std::int32_t m_LastTriggerStoryId = 0;
    // The panel playing that story.
    Engine::ObjectRef<StoryDlgPanel> m_StoryPanel;
};

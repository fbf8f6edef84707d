#pragma once
// The arena records, the window "Record": one cell per past challenge of the
// player (won or lost, the places it moved the player, the opponent), the
// most recent first.  A click on a cell opens "PPVPRecordData" on that
// challenge.  The first showing in a run asks the arena for the history
// ("query_history"); the answer, and every later showing, lists what the
// run's record store holds (ArenaRecordStore).  Main thread.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Client/Lobby/ChallengeInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

// One cell of the records ("UI/PartnerPvp/RecordCell"): paints a challenge
// from the player's side and tells the window of a click.
class RecordCell final : public Engine::Component {
public:
    // The cell's children, as the template holds them.
    static constexpr const char* c_Win = "Win";
    static constexpr const char* c_WinLabel = "Win/Num";
    static constexpr const char* c_Fail = "Fail";
    static constexpr const char* c_FailNum = "Fail/Num";
    static constexpr const char* c_PlayerName = "Name";
    static constexpr const char* c_PlayerLevel = "Level";
    static constexpr const char* c_PlayerScore = "Score";
    static constexpr const char* c_HeroHead = "Head";

    RecordCell() = default;
    RecordCell(const RecordCell&) = default;

    void InitItemInfo(const ChallengeInfo& info);
    void OnClickData();

    // The places a challenge moved the player: won as the challenger, lost
    // as the target.
    static int PlacesWon(int challengerRank, int targetRank);
    static int PlacesLost(int challengerRank, int targetRank);

protected:
    void OnStart() override;
};

class RecordPvP : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Record";
    static constexpr const char* c_CellTemplate = "UI/PartnerPvp/RecordCell";
    static constexpr const char* c_DetailWindow = "PPVPRecordData";

    RecordPvP()
        : WindowBase(WindowFamily::Toolkit)
    { }
    RecordPvP(const RecordPvP& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ClosePanel();
    void RecordInfoHandler();
    void ClickItemHandler(Engine::GameObject* cell);
    void ClearItem();
    void GridSort();
    void AddItem(const ChallengeInfo* info);
    // 1 when info1 ended before info2, -1 when after, 0 at the same time:
    // sorted by it, the most recent comes first.
    static int ChallengeSort(const ChallengeInfo& info1, const ChallengeInfo& info2);

    std::size_t CellCount() const { return recordDic.size(); }

    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    // Cell object id to its record; the cells in the order they were made.
    std::map<std::int32_t, ChallengeInfo> recordDic;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Cells;
    bool m_ShowPending = false;
};

#pragma once
// The rank list window ("RankingList"): three leaderboards the lobby keeps
// (fighting score, level, corps), one tab each with its own scroll view and
// table, fetched page by page: the first page when a tab is first chosen,
// the next one after a finished drag, at most one every 5 s.  The first
// entry of every answer is the player's own (on the corps board the
// player's corps): it fills the two "myself" bars instead of a row, which
// show while the player's own row is scrolled out of view.  A row's button
// asks for that player's details and opens the property window with them.
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "frontend/windows/WindowBase.h"

enum class RankListType : int;
class MechaInfo;
class CharacterProperty;

// A tab's button and paging state.
class RankButton : public Engine::Component {
public:
    void Init();
    void ReadFields(Engine::FieldReader& fields) override;

    RankListType rankListType{1};
    int start = 1;
    int end = 1;
    bool isInit = false;
    int tableIndex = -1;
    bool canDrag = true;
    float dragCD = 5.0f;
    std::vector<std::string> strs;
    float timer = 0.0f;

protected:
    void OnUpdate() override;
};

// A row of a board, or one of the two "myself" bars.
class RankItem : public Engine::Component {
public:
    void UpdateItem(const std::vector<std::string>& texts, RankListType rowType, int rank, std::uint64_t rowId,
                    const std::string& name);
    void UpdateStrs(const std::vector<std::string>& texts);

    RankListType type{1};
    std::uint64_t id = 0;
    bool isMe = false;
    std::string nickname;
    Engine::ObjectRef<Engine::GameObject> topMyselfGo;
    Engine::ObjectRef<Engine::GameObject> bottomMyselfGo;

    std::vector<Ui::UILabel*> Labels();
    std::vector<Ui::UISprite*> Flags();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Bind();
    bool m_Bound = false;
    Engine::ObjectRef<Ui::UIButton> m_LookInfo;
    std::vector<Engine::ObjectRef<Ui::UILabel>> m_Labels;
    std::vector<Engine::ObjectRef<Ui::UISprite>> m_Flags;
};

class RankingListManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "RankingList";
    static constexpr const char* c_RowTemplate = "UI/Rank/PowerRankItem";
    static constexpr const char* c_PropertyWindow = "ShowRoleProperty";
    static constexpr int c_FirstPage = 10;
    static constexpr int c_NextPage = 20;
    // How long a details request may wait for its answer before the hint
    // comes down.
    static constexpr float c_DetailsTimeout = 10.0f;
    static constexpr std::size_t c_Boards = 3;

    RankingListManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    RankingListManager(const RankingListManager& other) = default;

    static RankingListManager* Instance();

    void SendRequestByTypeAndIndex(RankListType type, int start, int end);
    void OnToggleChange(Engine::GameObject& button);
    void InitAll();
    void OnLookInfoClick(RankItem& row);
    void HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& mecha,
                               const CharacterProperty& property);
    void RefreshBoard(RankListType board);
    void SetPressed(bool pressed);

    RankButton* CurrentButton() const { return currRankButton.Get(); }
    Engine::GameObject* TopMyself() { return Bar(topMyself); }
    Engine::GameObject* BottomMyself() { return Bar(bottomMyself); }
    bool WaitingForDetails() const { return m_DetailsAskedAt >= 0.0f; }

    std::span<const WidgetPath> WidgetPaths() const override;

    // One scroll view, table and tab button per board (scrolls, tables and
    // buttons in the template's order).
    Ui::WidgetRef<Ui::UIScrollView> scroll0, scroll1, scroll2;
    Ui::WidgetRef<Ui::UITable> table0, table1, table2;
    Ui::WidgetRef<RankButton> button0, button1, button2;
    Ui::UIScrollView* Scroll(std::size_t i);
    Ui::UITable* Table(int i);
    RankButton* Button(std::size_t i);
    Ui::WidgetRef<RankItem> bottomMyself;
    Ui::WidgetRef<RankItem> topMyself;
    Ui::WidgetRef<Ui::UISprite> shuaxin;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;

private:
    struct Entry {
        std::vector<std::string> Texts;
        int Rank = 0;
        std::uint64_t Id = 0;
        // The name as the lobby sent it (the texts hold it escaped).
        std::string Name;
    };
    Engine::GameObject* Bar(Ui::WidgetRef<RankItem>& bar);
    void onDragFinished();
    void ClearTable(Ui::UITable* table);
    void addRankItem(Ui::UITable* table, const std::vector<Entry>& list, RankListType type, std::uint64_t ownGuid,
                     bool inCorps);
    void UpdateTopBottomItem(const std::vector<std::string>& texts);
    void WaitHint(bool shown);

    Engine::ObjectRef<RankButton> currRankButton;
    float m_DetailsAskedAt = -1.0f;
};

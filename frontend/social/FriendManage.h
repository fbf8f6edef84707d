#pragma once
// The older friend window "FriendManage": one list of every entry of the
// player's friend table (whatever its type), online friends first and then
// by fighting score, counted against 40.  Online rows offer chat and a team
// invitation; a swipe to the left reveals a row's delete button (asked
// through the shared message dialog), a tap on any row hides them again.
// The add button opens the corps windows' typed confirmation as the
// add-friend question.  Rows publish their own topics with their object and
// the window finds them in its row table; it never writes the player model,
// only asks the lobby and rebuilds from the table the lobby hands back.
// Subscribed from its first showing until "ge_ui_unsubscribe", and again
// when shown after it.  Names reach the labels and tips escaped.  Main
// thread.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

// A row of the older friend window ("UI/Friend/Friend").
class FriendItem : public Engine::Component {
public:
    // A swipe: further left than this, with less vertical drift than the other.
    static constexpr float c_SwipeLeft = -15.0f;
    static constexpr float c_SwipeDrift = 6.0f;

    void Init(const FriendInfo& info) { friendInfo = info; }
    void OnClickChat();
    void OnClickTeam();
    void OnClickDelete();
    void onClickItem();
    void onDragItem(Engine::GameObject* go, Engine::Vector2 delta);
    void OnClickCorpsInvite();
    // The row's buttons and its drag, bound once (before its first frame or
    // when the window fills it, whichever comes first).
    void Bind();

    FriendInfo friendInfo;

protected:
    void OnStart() override { Bind(); }

private:
    bool m_Bound = false;
};

class FriendManage : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FriendManage";
    static constexpr const char* c_RowTemplate = "UI/Friend/Friend";
    static constexpr const char* c_Verification = "Verification";
    static constexpr int c_TextDeleteQuestion = 559;
    static constexpr int c_TextCancel = 9;
    static constexpr int c_TextConfirm = 4;
    static constexpr std::int32_t c_ConfirmButton = 2;

    FriendManage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FriendManage(const FriendManage& other)
        : WindowBase(other)
        , Grid(other.Grid)
        , Counter(other.Counter)
        , AddResultGrid(other.AddResultGrid)
        , CloseButton(other.CloseButton)
        , AddButton(other.AddButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // Buttons of the window.
    void CloseFriend();
    void SearcherFriend();

    // Handlers (public for the rows' topics and the tests).
    void RequestFriends(const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends);
    void NewFriend(std::uint64_t guid, const std::string& nickname, AddFriendResult result);
    void DeleteFriend(std::uint64_t guid, std::int32_t result);
    void DragItem(Engine::GameObject* row);
    void ClickItem(Engine::GameObject* row);
    void ClickDelete(Engine::GameObject* row);
    void HandleDialog(std::int32_t button);
    void Team(Engine::GameObject* row);
    void FriendChat(Engine::GameObject* row);

    // The records in row order: online first, then the higher fighting score.
    static std::vector<FriendInfo> SortFriend(const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends);
    bool HaveThisFriend(std::uint64_t guid) const;
    // The rows shown, in order.
    std::vector<Engine::GameObject*> Rows() const;

    Ui::WidgetRef<Ui::UIGrid> Grid;
    Ui::WidgetRef<Ui::UILabel> Counter;
    Ui::WidgetRef<Ui::UIGrid> AddResultGrid;
    Ui::WidgetRef<Ui::UIButton> CloseButton;
    Ui::WidgetRef<Ui::UIButton> AddButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnUnsubscribe() override;

private:
    using Row = std::pair<Engine::ObjectRef<Engine::GameObject>, FriendInfo>;

    void AddFriendSubscribe();
    void AddFriend(const FriendInfo& info);
    void ClearItem();
    void RefreshFriendNum();
    void RepositionGrid();
    const FriendInfo* RecordOf(Engine::GameObject* row) const;

    std::vector<Row> friendDic;
    Engine::ObjectRef<Engine::GameObject> currentDeleteFriend;
};

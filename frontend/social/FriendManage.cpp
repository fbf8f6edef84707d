/*
 * Keeps the friend window's rows in step with the client's friend table. A row's FriendItem
 * publishes its clicks and swipes as events that carry the row object, and FriendManage receives
 * them, finds the record through friendDic and acts on it. friendDic pairs each row with a copy of
 * its friend's record and is what the counter and all lookups rely on. List syncs, successful
 * additions and online changes do not patch rows: they ask for the table again, and RequestFriends
 * rebuilds the list from the answer.
 */
#include "frontend/social/FriendManage.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IVerificationDialog.h"
#include "frontend/social/PlayerNameClickInfoUI.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The row travels as a raw pointer, so a receiver should look it up, as RecordOf does, before it
// touches the object.
void PublishRow(const GfxTopic<Engine::GameObject*>& topic, Engine::GameObject& row)
{
    LogicSystem::EventChannelForGfx().Publish(topic, &row);
}

}

// ---- the row

void FriendItem::Bind()
{
    // Without this guard a second Bind would add every handler again, and one click would publish
    // twice.
    if (m_Bound)
        return;
    m_Bound = true;
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::OnChildClick(row, "liaotian", [this] { OnClickChat(); });
    TeamWidgets::OnChildClick(row, "zudui", [this] { OnClickTeam(); });
    // The child named "AddFriend" works as the row's delete button: its click asks for a deletion.
    TeamWidgets::OnChildClick(row, "AddFriend", [this] { OnClickDelete(); });
    TeamWidgets::OnChildClick(row, "CorpsInvite", [this] { OnClickCorpsInvite(); });
    if (auto* button = row.GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { onClickItem(); });
    if (Ui::UIEventListener* listener = Ui::UIEventListener::Get(row))
        listener->onDrag.Add([this](Engine::GameObject* go, Engine::Vector2 delta) { onDragItem(go, delta); });
}

void FriendItem::OnClickChat() { PublishRow(GfxTopics::GeClickChatFriend, GetGameObject()); }
void FriendItem::OnClickTeam() { PublishRow(GfxTopics::GeClickTeamFriend, GetGameObject()); }
void FriendItem::OnClickDelete() { PublishRow(GfxTopics::GeClickDeleteFriend, GetGameObject()); }
void FriendItem::onClickItem() { PublishRow(GfxTopics::GeClickItemFriend, GetGameObject()); }

void FriendItem::onDragItem(Engine::GameObject*, Engine::Vector2 delta)
{
    // Only a step to the left beyond c_SwipeLeft with little vertical drift counts as a swipe. The
    // test looks at the delta of one event; nothing is summed over several.
    if (delta.x >= c_SwipeLeft || std::fabs(delta.y) >= c_SwipeDrift)
        return;
    TeamWidgets::SetChildActive(GetGameObject(), "zudui", true);
    PublishRow(GfxTopics::GeDragItemFriend, GetGameObject());
}

void FriendItem::OnClickCorpsInvite()
{
    // This goes straight to the logic side with the guid, so unlike the row's other clicks it
    // needs no entry in friendDic.
    LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsInviteOthers, friendInfo.Guid);
}

// ---- the window

std::span<const WidgetPath> FriendManage::WidgetPaths() const
{
    using W = FriendManage;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::Grid>("sp_heikuang/ScrollView/Grid", R),
        Widget<&W::Counter>("shangxian/Label", R),
        Widget<&W::AddResultGrid>("MetalFrame/Container/ScrollView/Grid", O),
        Widget<&W::CloseButton>("CloseButton", O),
        Widget<&W::AddButton>("AddButton", O),
    };
    return s_Widgets;
}

void FriendManage::OnInit()
{
    if (Ui::UIButton* close = CloseButton.Resolve(*this))
        close->onClick.Add([this] { Guarded("CloseFriend", [this] { CloseFriend(); }); });
    if (Ui::UIButton* add = AddButton.Resolve(*this))
        add->onClick.Add([this] { Guarded("SearcherFriend", [this] { SearcherFriend(); }); });
    friendDic.clear();
    // The handlers must be in place before the request goes out, or an answer given at once would
    // be lost.
    AddFriendSubscribe();
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestFriends);
    // Writes the counter without waiting: it reads 0 of the maximum unless the list has already
    // come.
    RefreshFriendNum();
}

void FriendManage::OnShow()
{
    // After "ge_ui_unsubscribe" the window listens again from its next
    // showing; else a window shown again would stay empty for good.
    if (IsInited() && ReceiptCount() == 0)
        AddFriendSubscribe();
}

void FriendManage::OnUnsubscribe()
{
    // The rows stay on screen but no longer belong to the window.
    friendDic.clear();
}

void FriendManage::AddFriendSubscribe()
{
    // The answer to this request is GeClientFriends, which rebuilds all rows. Sync, online and
    // offline events share it because a change of online state alters both a row's look and its
    // place in the order.
    auto requestClientFriends = [] { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestClientFriends); };
    Subscribe(GfxTopics::GeSyncFriendList, requestClientFriends);
    Subscribe(GfxTopics::GeClientFriends,
              [this](const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends) { RequestFriends(friends); });
    Subscribe(GfxTopics::GeAddFriend, [this](std::uint64_t guid, const std::string& nickname, AddFriendResult result) {
        NewFriend(guid, nickname, result);
    });
    Subscribe(GfxTopics::GeDelFriend, [this](std::uint64_t guid, std::int32_t result) { DeleteFriend(guid, result); });
    Subscribe(GfxTopics::GeDragItemFriend, [this](Engine::GameObject* row) { DragItem(row); });
    Subscribe(GfxTopics::GeClickItemFriend, [this](Engine::GameObject* row) { ClickItem(row); });
    Subscribe(GfxTopics::GeClickDeleteFriend, [this](Engine::GameObject* row) { ClickDelete(row); });
    Subscribe(GfxTopics::GeFriendOnline, [requestClientFriends](std::uint64_t) { requestClientFriends(); });
    Subscribe(GfxTopics::GeFriendOffline, [requestClientFriends](std::uint64_t) { requestClientFriends(); });
    Subscribe(GfxTopics::GeClickTeamFriend, [this](Engine::GameObject* row) { Team(row); });
    Subscribe(GfxTopics::GeClickChatFriend, [this](Engine::GameObject* row) { FriendChat(row); });
}

void FriendManage::CloseFriend()
{
    // The rows go when the window closes and are made anew by the next GeClientFriends.
    ClearItem();
    UIManager::Instance().HideWindowByName(WindowName());
}

void FriendManage::SearcherFriend()
{
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName(c_Verification);
    Engine::GameObject* dialog = windows.GetWindowGoByName(c_Verification);
    if (!dialog)
        return;
    // The dialog is shared, so it has to be switched to asking for a friend's name; a refusal is
    // only logged and the dialog stays open.
    if (!Environment::Instance().VerificationDialog->InitAddFriend(*dialog))
        LogicSystem::LogicErrorLog("FriendManage: the window \"Verification\" cannot ask for a friend's name");
}

std::vector<FriendInfo> FriendManage::SortFriend(const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends)
{
    std::vector<FriendInfo> list;
    list.reserve(friends.Size());
    for (const auto& [guid, info] : friends)
        list.push_back(info);
    // Online friends come first, then the higher score; equal ones keep the table's order because
    // the sort is stable. Offline 900, online 300 and online 500 come out as 500, 300, 900.
    std::stable_sort(list.begin(), list.end(), [](const FriendInfo& a, const FriendInfo& b) {
        if (a.IsOnline != b.IsOnline)
            return a.IsOnline;
        return a.FightingScore > b.FightingScore;
    });
    return list;
}

bool FriendManage::HaveThisFriend(std::uint64_t guid) const
{
    // An entry whose row object is gone does not count as a friend shown.
    return std::any_of(friendDic.begin(), friendDic.end(),
                       [guid](const Row& row) { return row.first && row.second.Guid == guid; });
}

std::vector<Engine::GameObject*> FriendManage::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    for (const Row& row : friendDic)
        if (Engine::GameObject* go = row.first.Get())
            rows.push_back(go);
    return rows;
}

const FriendInfo* FriendManage::RecordOf(Engine::GameObject* row) const
{
    // Null has to be turned away before the search: an entry whose object is gone also yields null
    // from Get and would match. The pointer returned below points into friendDic and holds only
    // until the table changes.
    if (!row)
        return nullptr;
    for (const Row& entry : friendDic)
        if (entry.first.Get() == row)
            return &entry.second;
    return nullptr;
}

void FriendManage::ClearItem()
{
    std::vector<Row> rows;
    // The table is emptied before any row is destroyed, so code that runs during the destruction
    // finds no entry for a dying row.
    rows.swap(friendDic);
    for (Row& row : rows)
        if (Engine::GameObject* go = row.first.Get())
            Engine::DestroyNow(go);
}

void FriendManage::RefreshFriendNum()
{
    // Counts the entries of friendDic, so it has to be called after the table has changed, not
    // before.
    if (Ui::UILabel* label = Counter.Resolve(*this))
        label->SetText(std::to_string(friendDic.size()) + "/" + std::to_string(FriendInfo::c_Friend_Max));
}

void FriendManage::RepositionGrid()
{
    if (Ui::UIGrid* grid = Grid.Resolve(*this))
        grid->Reposition();
}

void FriendManage::RequestFriends(const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends)
{
    // Old rows must go first, or each answer would append a second copy of every friend.
    ClearItem();
    for (const FriendInfo& info : SortFriend(friends))
        AddFriend(info);
    RefreshFriendNum();
    // One layout pass after the last row is enough for the whole list.
    RepositionGrid();
}

void FriendManage::AddFriend(const FriendInfo& info)
{
    Ui::UIGrid* grid = Grid.Resolve(*this);
    if (!grid)
        return;
    Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_RowTemplate, grid->GetTransform());
    if (!row)
        return;
    // The entry is made only once both the grid and the row exist, so the counter includes no
    // friend whose row could not be created.
    friendDic.emplace_back(row, info);
    TeamWidgets::SetChildText(*row, "name", Ui::Markup::Escape(info.Nickname));
    TeamWidgets::SetChildText(*row, "lv", "Lv." + std::to_string(info.Level));
    TeamWidgets::SetChildSprite(*row, "head", TeamWidgets::PortraitForCell(info.HeroId));
    TeamWidgets::SetChildText(*row, "zhanli", std::to_string(info.FightingScore));
    // A row without a FriendItem is still filled and listed, but its clicks publish nothing.
    if (FriendItem* item = row->GetComponent<FriendItem>()) {
        item->Bind();
        item->Init(info);
    }
    // Chat and team buttons are raised only for online friends, and ClickItem keeps to the same
    // rule when it restores the rows. The offline branch leaves those two as the template has
    // them.
    if (info.IsOnline) {
        TeamWidgets::SetChildSprite(*row, "DI2", "backgroud");
        TeamWidgets::SetChildActive(*row, "liaotian", true);
        TeamWidgets::SetChildActive(*row, "zudui", true);
    } else {
        TeamWidgets::SetChildSprite(*row, "DI2", "bg_2");
        TeamWidgets::SetChildActive(*row, "AddFriend", false);
    }
}

void FriendManage::NewFriend(std::uint64_t, const std::string&, AddFriendResult result)
{
    // No row is added here. Success asks for the whole table, and its answer puts the new friend
    // in the right place of the order.
    if (result == AddFriendResult::ADD_SUCCESS)
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestClientFriends);
    RefreshFriendNum();
    if (Ui::UIGrid* grid = AddResultGrid.Resolve(*this))
        grid->Reposition();
}

void FriendManage::DragItem(Engine::GameObject* row)
{
    // This turns away null and rows that left the table, such as those still on screen after
    // OnUnsubscribe, before the row is dereferenced.
    if (!RecordOf(row))
        return;
    TeamWidgets::SetChildActive(*row, "liaotian", false);
    TeamWidgets::SetChildActive(*row, "zudui", false);
    TeamWidgets::SetChildActive(*row, "AddFriend", true);
}

void FriendManage::ClickItem(Engine::GameObject*)
{
    // Which row was clicked does not matter: a click on any of them undoes the swipe on all, so no
    // delete button stays open.
    for (const Row& entry : friendDic) {
        Engine::GameObject* go = entry.first.Get();
        if (!go)
            continue;
        if (entry.second.IsOnline) {
            TeamWidgets::SetChildActive(*go, "liaotian", true);
            TeamWidgets::SetChildActive(*go, "zudui", true);
        }
        TeamWidgets::SetChildActive(*go, "AddFriend", false);
    }
}

void FriendManage::ClickDelete(Engine::GameObject* row)
{
    if (!RecordOf(row))
        return;
    // Only one question is remembered; asking about another row replaces it.
    currentDeleteFriend = row;
    // The dialog can outlast this window, so the answer holds an object reference instead of this.
    // It finds the component again when the button is pressed and does nothing if the window has
    // gone.
    Engine::ObjectRef<Engine::GameObject> window(&GetGameObject());
    MyAction<std::int32_t> answer([window](std::int32_t button) {
        Engine::GameObject* go = window.Get();
        if (FriendManage* self = go ? go->GetComponent<FriendManage>() : nullptr)
            self->Guarded("HandleDialog", [self, button] { self->HandleDialog(button); });
    });
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(c_TextDeleteQuestion), std::string(),
                                              std::any(Dict::Get(c_TextCancel)), std::any(Dict::Get(c_TextConfirm)),
                                              answer, false);
}

void FriendManage::HandleDialog(std::int32_t button)
{
    if (button != c_ConfirmButton)
        return;
    // The record is looked up now, not at the click, because the list may have been rebuilt while
    // the dialog was open; the old row is then gone and nothing is sent. The row itself stays
    // until DeleteFriend receives a result of 0.
    if (const FriendInfo* info = RecordOf(currentDeleteFriend.Get()))
        LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteFriend, info->Guid);
}

void FriendManage::DeleteFriend(std::uint64_t guid, std::int32_t result)
{
    if (result != 0)
        return;
    // The row of the friend the result names goes, whichever row was asked
    // about last: a deletion made elsewhere (the friend window's pop-up)
    // would otherwise take away the row of a friend still in the table.
    auto it = std::find_if(friendDic.begin(), friendDic.end(),
                           [guid](const Row& row) { return row.first && row.second.Guid == guid; });
    if (it == friendDic.end())
        return;
    // The pointer is taken before the erase, which invalidates the iterator. The entry leaves the
    // table before the object is destroyed, so the recount and the layout below work on the
    // remaining rows.
    Engine::GameObject* go = it->first.Get();
    friendDic.erase(it);
    Engine::DestroyNow(go);
    RefreshFriendNum();
    RepositionGrid();
}

void FriendManage::Team(Engine::GameObject* row)
{
    // The nickname is passed on raw, not in the escaped form the row's label shows.
    if (const FriendInfo* info = RecordOf(row))
        PlayerNameClickInfoUI::InviteToTeam(info->Nickname, info->Guid);
}

void FriendManage::FriendChat(Engine::GameObject* row)
{
    // Opening a chat from this window shows nothing yet: the record is read
    // and the click ends there.
    (void)RecordOf(row);
}

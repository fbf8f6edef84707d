/*
 * Runs the friends window: four tabs of rows built from the role's social data, a private chat
 * pane, a recommendation list and a search. Clicks on tabs, buttons and rows become logic events,
 * and the answers come back through the gfx topics subscribed in OnInit, whose handlers redraw
 * lists or show a tip. No list is kept here: each redraw takes a fresh RoleCopy, clears the table
 * and adds its rows anew. Rows reach the window through Instance(), so OnInit has to run before
 * their buttons can do anything with it. The chosen partner, curPrivateTarget, ties the chat
 * history, sending and the filter on incoming messages together.
 */
#include "frontend/social/NewFriendUI.h"

#include <algorithm>
#include <string_view>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/PlayerNameClickInfoUI2.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Set by OnInit and cleared by the destructor. Other code should go through Instance(), which also
// filters out a destroyed window.
NewFriendUI* s_Instance = nullptr;

using W = NewFriendUI;
// The member tables here are indexed by tab number, so entry k of each one must belong to the same
// tab. They let OnInit, TableOf and ChangeCurrTab loop or index instead of naming each widget.
constexpr Ui::WidgetRef<Ui::UIButton> W::*c_Tabs[] = {&W::Tab0, &W::Tab1, &W::Tab2, &W::Tab3};
constexpr Ui::WidgetRef<Engine::Transform> W::*c_Selected[] = {&W::Selected0, &W::Selected1, &W::Selected2,
                                                               &W::Selected3};
constexpr Ui::WidgetRef<Ui::UIPanel> W::*c_Panels[] = {&W::Panel0, &W::Panel1, &W::Panel2, &W::Panel3};
// Held as plain panels because only their depth is changed here.
constexpr Ui::WidgetRef<Ui::UIPanel> W::*c_Scrolls[] = {&W::Scroll0, &W::Scroll1, &W::Scroll2, &W::Scroll3};
constexpr Ui::WidgetRef<Ui::UITable> W::*c_Tables[] = {&W::Table0, &W::Table1, &W::Table2, &W::Table3};
// The order is the index that OnGeZhongButtonsClick switches on: 1 presents to all, 2 receives
// from all, 3 searches, 4 refreshes the recommendations, and 0 falls to its default branch. Moving
// an entry means changing that switch too.
constexpr Ui::WidgetRef<Ui::UIButton> W::*c_Actions[] = {&W::ClearButton, &W::PresentAllButton, &W::ReceiveAllButton,
                                                         &W::SearchButton, &W::RefreshButton};

// The channel type sent with GeSendChat and the only one ChatCallBack lets through.
constexpr int c_PrivateChat = 2;
// The guid the all-at-once present and receive requests carry.
constexpr std::uint64_t c_AllFriends = 1;

// Strips blanks at both ends and keeps those inside. For two spaces, "Bob", a space and a tab,
// first is 2 and last is 4, so three characters from position 2 are kept.
std::string TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to keep; going on with npos would make substr
    // throw.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The map also holds requests and blacklisted players, so its size is not the number of friends.
// The role's own guid is left out, as InitFriendList does, which keeps the number equal to the
// rows shown.
int FriendCount(const InsertionOrderedMap<std::uint64_t, FriendInfo>& friends, std::uint64_t own)
{
    int count = 0;
    for (const auto& [guid, info] : friends)
        if (info.FriendType == FriendType::FRIEND && guid != own)
            ++count;
    return count;
}

}

// ---- the row

void NewFriendItem::Bind()
{
    // SetProperts calls this on every fill, and the search result row is filled again for each
    // result. Without the flag each fill would add the handlers once more and one click would act
    // several times.
    if (m_Bound)
        return;
    m_Bound = true;
    Engine::GameObject& row = GetGameObject();
    // The index i handed to OnButtonsClick is the position in c_ButtonPaths, so that array and the
    // switch there must keep the same order.
    for (int i = 0; i < c_ButtonCount; ++i)
        TeamWidgets::OnChildClick(row, c_ButtonPaths[i], [this, i] { OnButtonsClick(i); });
    if (auto* button = row.GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { OnClick(); });
}

// Fills the row from a copy of the record, so the caller's FriendInfo need not outlive the call.
// The copy has to be stored before ChangeState, because type 1 goes on to SetVigorButton, which
// reads currFriendInfo.
void NewFriendItem::SetProperts(const FriendInfo& fi, int type)
{
    Bind();
    currFriendInfo = fi;
    currType = type;
    ChangeState(type);
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::SetChildText(row, "Level", std::to_string(fi.Level));
    // Nicknames come from players; escaping keeps markup typed into a name from being interpreted
    // by the label.
    TeamWidgets::SetChildText(row, "Name", Ui::Markup::Escape(fi.Nickname));
    TeamWidgets::SetChildText(row, "FightScore", std::to_string(fi.FightingScore));
    TeamWidgets::SetChildActive(row, "OnLine", !fi.IsOnline);
}

// Turns all buttons and marks off, then switches on those of the given type. Clearing first
// matters for a reused row: a search result going from type 3 to type 4 must lose its add button
// before the already-added mark appears.
void NewFriendItem::ChangeState(int type)
{
    Engine::GameObject& row = GetGameObject();
    for (const char* path : c_ButtonPaths)
        TeamWidgets::SetChildActive(row, path, false);
    TeamWidgets::SetChildActive(row, "YiTianJiaLabel", false);
    TeamWidgets::SetChildActive(row, "MoShengRenLabel", false);
    switch (type) {
    case 0:
        TeamWidgets::SetChildActive(row, "CaoZuoButton", true);
        TeamWidgets::SetChildActive(row, "MoShengRenLabel", true);
        break;
    case 1:
        TeamWidgets::SetChildActive(row, "CaoZuoButton", true);
        TeamWidgets::SetChildActive(row, "GotButton", true);
        SetVigorButton();
        break;
    case 2:
        TeamWidgets::SetChildActive(row, "TongYiButton", true);
        TeamWidgets::SetChildActive(row, "JuJueButton", true);
        break;
    // A player who can be added. The row borrows the two request buttons and relabels them, and
    // OnButtonsClick tells the cases apart by currType.
    case 3:
        TeamWidgets::SetChildActive(row, "TongYiButton", true);
        TeamWidgets::SetChildActive(row, "JuJueButton", true);
        TeamWidgets::SetChildText(row, "TongYiButton/Label", "添加");
        TeamWidgets::SetChildText(row, "JuJueButton/Label", "查看");
        break;
    // The role already has a record of this player, so only the mark is shown and nothing can be
    // pressed.
    case 4:
        TeamWidgets::SetChildActive(row, "YiTianJiaLabel", true);
        break;
    case 5:
        TeamWidgets::SetChildActive(row, "YichuButton", true);
        break;
    default:
        break;
    }
}

// Picks the caption of the vigor button and records in isLingqu what a click on it does. A gift
// waiting to be taken goes first: with PresentVigor and TodayPresentState both set, the row offers
// to receive.
void NewFriendItem::SetVigorButton()
{
    std::string label = "赠送";
    if (currFriendInfo.PresentVigor) {
        label = "领取";
        isLingqu = true;
    } else if (currFriendInfo.TodayPresentState) {
        label = "已赠送";
    } else {
        isLingqu = false;
    }
    TeamWidgets::SetChildText(GetGameObject(), "GotButton/Label", label);
}

// Tests the record copied at the last SetProperts, so the answer is as old as the row. Shows the
// offline tip itself, which lets callers simply return on false.
bool NewFriendItem::CheckOnline()
{
    if (currFriendInfo.IsOnline)
        return true;
    NewFriendUI::Dialog(NewFriendUI::c_TipOffline);
    return false;
}

void NewFriendItem::OnButtonsClick(int index)
{
    NewFriendUI* window = NewFriendUI::Instance();
    switch (index) {
    case 0:
        if (!CheckOnline())
            return;
        if (PlayerNameClickInfoUI2* popup = PlayerNameClickInfoUI2::Instance())
            popup->ShowMe(currFriendInfo.Guid, currFriendInfo.Nickname, static_cast<int>(currFriendInfo.FriendType));
        return;
    case 1:
        if (!window)
            return;
        // Receiving needs no online friend, so it is decided before the online check; only
        // presenting goes through CheckOnline.
        if (isLingqu) {
            window->Lingqu(currFriendInfo.Guid);
            return;
        }
        if (CheckOnline())
            window->ZengSong(currFriendInfo.Guid);
        return;
    case 2:
        if (!window)
            return;
        // Type 3 rows show players without a request to answer, so the button sends a friend
        // request by name. On other rows it accepts the pending request by guid.
        if (currType == 3)
            window->AddFriendByName(currFriendInfo.Nickname);
        else
            window->JuJueOrTongYi(currFriendInfo.Guid, true);
        return;
    case 3:
        if (window && currType != 3)
            window->JuJueOrTongYi(currFriendInfo.Guid, false);
        return;
    default:
        return;
    }
}

void NewFriendItem::OnClick()
{
    // Only these row types open a conversation. The recent and friends tabs both fill their rows
    // with type 1, so a click on either loads the chat history.
    if (currType != 0 && currType != 1)
        return;
    if (NewFriendUI* window = NewFriendUI::Instance())
        window->ChatHistoryList(currFriendInfo.Guid);
}

// ---- the window

NewFriendUI::~NewFriendUI()
{
    // OnInit of a later window overwrites the pointer; the test keeps the end of an older window
    // from clearing the newer one's entry.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// A window can be destroyed while its object still exists, so the pointer alone is not enough.
// Callers must still test the result for null.
NewFriendUI* NewFriendUI::Instance() { return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr; }

std::span<const WidgetPath> NewFriendUI::WidgetPaths() const
{
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static, because the returned span only points at the table and would dangle over a local
    // one. The paths must match the window's template. Widgets marked O may be absent, and code
    // using them has to cope with null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::Tab0>("Tabs/Tab0", R),
        Widget<&W::Tab1>("Tabs/Tab1", R),
        Widget<&W::Tab2>("Tabs/Tab2", R),
        Widget<&W::Tab3>("Tabs/Tab3", R),
        Widget<&W::Selected0>("Tabs/Tab0/Selected", O),
        Widget<&W::Selected1>("Tabs/Tab1/Selected", O),
        Widget<&W::Selected2>("Tabs/Tab2/Selected", O),
        Widget<&W::Selected3>("Tabs/Tab3/Selected", O),
        Widget<&W::Panel0>("Panels/Recent", R),
        Widget<&W::Panel1>("Panels/Friends", R),
        Widget<&W::Panel2>("Panels/Requests", R),
        Widget<&W::Panel3>("Panels/Black", R),
        Widget<&W::Scroll0>("Panels/Recent/Scroll", R),
        Widget<&W::Scroll1>("Panels/Friends/Scroll", R),
        Widget<&W::Scroll2>("Panels/Requests/Scroll", R),
        Widget<&W::Scroll3>("Panels/Black/Scroll", R),
        Widget<&W::Table0>("Panels/Recent/Scroll/Table", R),
        Widget<&W::Table1>("Panels/Friends/Scroll/Table", R),
        Widget<&W::Table2>("Panels/Requests/Scroll/Table", R),
        Widget<&W::Table3>("Panels/Black/Scroll/Table", R),
        Widget<&W::ChatPanel>("ChatPanel", R),
        Widget<&W::ChatScroll>("ChatPanel/Scroll", R),
        Widget<&W::ChatTable>("ChatPanel/Scroll/Table", O),
        Widget<&W::ChatInput>("ChatPanel/Input", R),
        Widget<&W::ChatButton>("ChatPanel/Send", R),
        Widget<&W::TuiJianScroll>("Panels/Requests/TuiJian", R),
        Widget<&W::TuiJianTable>("Panels/Requests/TuiJian/Table", O),
        Widget<&W::SearchInput>("Panels/Requests/Search", R),
        Widget<&W::SearchResultGo>("Panels/Requests/SearchResult", R),
        Widget<&W::ClearButton>("Actions/Clear", R),
        Widget<&W::PresentAllButton>("Actions/PresentAll", R),
        Widget<&W::ReceiveAllButton>("Actions/ReceiveAll", R),
        Widget<&W::SearchButton>("Actions/Search", R),
        Widget<&W::RefreshButton>("Actions/Refresh", R),
        Widget<&W::FriendNumber>("FriendNumber", R),
        Widget<&W::PresentNumber>("PresentNumber", R),
        Widget<&W::CloseButton>("CloseButton", O),
    };
    return s_Widgets;
}

// Copies what the lists need while ReadRole has the role at hand, so rows can be built afterwards
// without touching the role. Pointers found in Friends belong to this copy and end with it.
NewFriendUI::RoleCopy NewFriendUI::ReadRoleCopy()
{
    RoleCopy copy;
    copy.HasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        copy.Guid = role.m_Guid;
        copy.Nickname = role.m_Nickname;
        copy.TodayReceiveVigorTimes = role.m_TodayReceiveVigorTimes;
        copy.Friends = role.Social().m_Friends;
        copy.RecentChatGuid.assign(role.Social().m_RecentChatGuid.begin(), role.Social().m_RecentChatGuid.end());
    });
    return copy;
}

// Connects buttons and topics and fills the first tab. The instance is set before anything else,
// so rows made from here on can find their window.
void NewFriendUI::OnInit()
{
    s_Instance = this;
    for (int k = 0; k < c_TabCount; ++k)
        if (Ui::UIButton* tab = (this->*c_Tabs[k]).Resolve(*this))
            tab->onClick.Add([this, k] { Guarded("OnTabButtonClick", [this, k] { OnTabButtonClick(k); }); });
    if (Ui::UIButton* send = ChatButton.Resolve(*this))
        send->onClick.Add([this] { Guarded("OnChatButtonClick", [this] { OnChatButtonClick(); }); });
    for (int i = 0; i < c_ActionCount; ++i)
        if (Ui::UIButton* action = (this->*c_Actions[i]).Resolve(*this))
            action->onClick.Add(
                [this, i] { Guarded("OnGeZhongButtonsClick", [this, i] { OnGeZhongButtonsClick(i); }); });
    if (Ui::UIButton* close = CloseButton.Resolve(*this))
        close->onClick.Add([this] { Guarded("CloseMe", [this] { CloseMe(); }); });
    OnTabButtonClick(0);
    SubscribeWhileShown(GfxTopics::GeChatAddMsg,
                        [this](std::int32_t type, std::uint64_t sender, std::uint64_t target, const std::string& text,
                               const std::string& name) { ChatCallBack(type, sender, target, text, name); });
    // Redraws the list without going through OnTabButtonClick(1), which would send another
    // GeRequestFriends for every list that arrives.
    SubscribeWhileShown(GfxTopics::GeSyncFriendList, [this] { InitFriendList(); });
    SubscribeWhileShown(GfxTopics::GePresentFriendVigorResult,
                        [this](std::int32_t result, PresentOrReceiveVigorType, std::uint64_t) {
                            // Zero means success. Other results leave the list and the tips as
                            // they are.
                            if (result != 0)
                                return;
                            Dialog(c_TipPresented);
                            // Opening the tab again both redraws the rows from the role and asks
                            // for a new friend list, so the vigor buttons and counters follow the
                            // change.
                            OnTabButtonClick(1);
                        });
    SubscribeWhileShown(GfxTopics::GeReceiveFriendVigorResult,
                        [this](std::int32_t result, PresentOrReceiveVigorType, std::uint64_t) {
                            if (result != 0)
                                return;
                            Dialog(c_TipReceived);
                            OnTabButtonClick(1);
                        });
    SubscribeWhileShown(GfxTopics::GeSyncRecommendFriendList,
                        [this](const std::vector<FriendInfo>& list) { IniTuiJianList(list); });
    SubscribeWhileShown(GfxTopics::GeSearchFriendResult, [this](const FriendInfo& fi) { SearchFriendCallBack(fi); });
    SubscribeWhileShown(GfxTopics::GeAddFriend,
                        [this](std::uint64_t, const std::string&, AddFriendResult) { OnTabButtonClick(2); });
    SubscribeWhileShown(GfxTopics::GeRejectFriendRequest, [this](std::int32_t) { OnTabButtonClick(2); });
    SubscribeWhileShown(GfxTopics::GeDelFriend, [this](std::uint64_t, std::int32_t) { OnTabButtonClick(1); });
}

void NewFriendUI::CloseMe() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Asks for the list at each showing; the rows are redrawn when GeSyncFriendList is published, not
// here.
void NewFriendUI::OnShow() { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestFriends); }

void NewFriendUI::Dialog(int strID)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(strID),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Shows the tip for a request under way. The outcome arrives as GeAddFriend, whose handler redraws
// the requests tab.
void NewFriendUI::AddFriendByName(const std::string& name)
{
    Dialog(c_TipAdding);
    LogicSystem::PublishLogicEvent(LogicTopics::GeAddFriend, name);
}

void NewFriendUI::DeleteFriend(std::uint64_t guid)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteFriend, guid);
}

void NewFriendUI::Lingqu(std::uint64_t guid)
{
    // At or over the day's bound: a count past it (a lobby that counted one
    // more) would otherwise send a request sure to be refused, with no tip.
    if (ReadRoleCopy().TodayReceiveVigorTimes >= c_MaxReceiveTimes) {
        Dialog(c_TipReceiveLimit);
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveFriendVigor, guid, PresentOrReceiveVigorType::SINGLE);
}

// Does not look at whether the friend is online; the row's button handler does that before
// calling. The outcome comes back as GePresentFriendVigorResult.
void NewFriendUI::ZengSong(std::uint64_t guid)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GePresentFriendVigor, guid, PresentOrReceiveVigorType::SINGLE);
}

// One event carries both answers: true accepts the request, false refuses it.
void NewFriendUI::JuJueOrTongYi(std::uint64_t guid, bool isAgreed)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeConfirmFriend, guid, isAgreed);
}

Ui::UITable* NewFriendUI::TableOf(int tab)
{
    // An index out of range gives null, as a missing table does; ClearList and RowsOf both accept
    // that.
    return tab >= 0 && tab < c_TabCount ? (this->*c_Tables[tab]).Resolve(*this) : nullptr;
}

// Refreshes the counters, rebuilds the tab's list and brings it to the front. Tabs 1 and 2 also
// ask for new data, but are drawn at once from what the role holds now, so the player need not
// wait for the answer.
void NewFriendUI::OnTabButtonClick(int tab)
{
    ChangeFriendNumber();
    // ChangeCurrTab indexes the member tables without a check of its own, so the range has to be
    // settled here.
    if (tab < 0 || tab >= c_TabCount)
        return;
    ClearList(TableOf(tab));
    switch (tab) {
    case 0:
        InitRecentChat();
        break;
    case 1:
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestFriends);
        InitFriendList();
        break;
    case 2:
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestFriends);
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRecommendFriends);
        IniShenQingList();
        break;
    default:
        InitBlackList();
        break;
    }
    ChangeCurrTab(tab);
}

// Shows a tab by depth, not by activity: every panel is first lowered to the window's base, then
// those of the chosen tab are raised. Only the selection marks are switched on and off. The tab
// must be from 0 to c_TabCount - 1.
void NewFriendUI::ChangeCurrTab(int tab)
{
    // The template's depths, moved with the window's layer.
    auto setDepth = [this](Ui::UIPanel* panel, int depth) {
        if (panel)
            panel->SetDepth(depth + DepthOffset());
    };
    for (int k = 0; k < c_TabCount; ++k) {
        if (Engine::Transform* mark = (this->*c_Selected[k]).Resolve(*this))
            mark->GetGameObject().SetActive(false);
        setDepth((this->*c_Panels[k]).Resolve(*this), 0);
        setDepth((this->*c_Scrolls[k]).Resolve(*this), 0);
    }
    setDepth(ChatPanel.Resolve(*this), 0);
    setDepth(ChatScroll.Resolve(*this), 0);
    setDepth(TuiJianScroll.Resolve(*this), 0);
    if (Engine::Transform* mark = (this->*c_Selected[tab]).Resolve(*this))
        mark->GetGameObject().SetActive(true);
    setDepth((this->*c_Panels[tab]).Resolve(*this), c_ShownDepth);
    setDepth((this->*c_Scrolls[tab]).Resolve(*this), c_ShownDepth);
    // Recent partners and friends share the chat pane, while the requests tab raises the
    // recommendations instead. For tab 2 the chat panels therefore stay at the base depth and
    // TuiJianScroll gets c_ListDepth.
    if (tab == 0 || tab == 1) {
        setDepth(ChatPanel.Resolve(*this), c_ShownDepth);
        setDepth(ChatScroll.Resolve(*this), c_ListDepth);
    } else if (tab == 2) {
        setDepth(TuiJianScroll.Resolve(*this), c_ListDepth);
    }
}

// Writes both counters as current/maximum. A role with 12 friends shows "12/" followed by
// c_ShownFriendMax.
void NewFriendUI::ChangeFriendNumber()
{
    const RoleCopy role = ReadRoleCopy();
    if (Ui::UILabel* label = FriendNumber.Resolve(*this))
        label->SetText(std::to_string(FriendCount(role.Friends, role.Guid)) + "/" + std::to_string(c_ShownFriendMax));
    if (Ui::UILabel* label = PresentNumber.Resolve(*this))
        label->SetText(std::to_string(role.TodayReceiveVigorTimes) + "/" + std::to_string(c_MaxReceiveTimes));
}

void NewFriendUI::ClearList(Ui::UITable* table)
{
    if (!table)
        return;
    Engine::Transform& rows = table->GetTransform();
    // The loop ends because DestroyNow takes the child out at once. With a destruction put off to
    // later, ChildCount would never fall.
    while (rows.ChildCount() > 0)
        Engine::DestroyNow(&rows.GetChild(0)->GetGameObject());
}

// Adds one row without laying out the table; callers call Reposition once after their last row. A
// row that cannot be made is skipped.
void NewFriendUI::AddFriendItem(Ui::UITable& table, const FriendInfo& info, int type)
{
    Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_ItemPath, table.GetTransform());
    if (!row)
        return;
    if (NewFriendItem* item = row->GetComponent<NewFriendItem>())
        item->SetProperts(info, type);
}

void NewFriendUI::InitRecentChat()
{
    Ui::UITable* table = TableOf(0);
    if (!table)
        return;
    ClearList(table);
    const RoleCopy role = ReadRoleCopy();
    // Keeps the order of the recent list. A partner no longer in the social map is left out, as
    // there is no record to fill a row from.
    for (std::uint64_t guid : role.RecentChatGuid)
        if (const FriendInfo* info = role.Friends.Find(guid))
            AddFriendItem(*table, *info, 1);
    table->Reposition();
}

void NewFriendUI::InitFriendList()
{
    Ui::UITable* table = TableOf(1);
    if (table) {
        ClearList(table);
        const RoleCopy role = ReadRoleCopy();
        for (const auto& [guid, info] : role.Friends)
            if (info.FriendType == FriendType::FRIEND && guid != role.Guid)
                AddFriendItem(*table, info, 1);
        table->Reposition();
    }
    // Outside the table check, so the counters are brought up to date even when the list cannot be
    // drawn.
    ChangeFriendNumber();
}

void NewFriendUI::IniShenQingList()
{
    Ui::UITable* table = TableOf(2);
    if (table) {
        ClearList(table);
        const RoleCopy role = ReadRoleCopy();
        // Requests sit in the same map as friends and are told apart by FriendType. Type 2 gives
        // their rows the accept and refuse buttons.
        for (const auto& [guid, info] : role.Friends)
            if (info.FriendType == FriendType::REQUEST && guid != role.Guid)
                AddFriendItem(*table, info, 2);
        table->Reposition();
    }
    ChangeFriendNumber();
}

void NewFriendUI::InitBlackList()
{
    Ui::UITable* table = TableOf(3);
    if (!table)
        return;
    ClearList(table);
    const RoleCopy role = ReadRoleCopy();
    for (const auto& [guid, info] : role.Friends)
        if (info.FriendType == FriendType::BLACK)
            AddFriendItem(*table, info, 6);
    table->Reposition();
}

void NewFriendUI::OnGeZhongButtonsClick(int index)
{
    ChangeFriendNumber();
    switch (index) {
    case 1:
        LogicSystem::PublishLogicEvent(LogicTopics::GePresentFriendVigor, c_AllFriends, PresentOrReceiveVigorType::ALL);
        break;
    case 2:
        LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveFriendVigor, c_AllFriends, PresentOrReceiveVigorType::ALL);
        break;
    case 3: {
        Ui::UIInput* input = SearchInput.Resolve(*this);
        // Trimmed first, so a search field with nothing but blanks sends no request.
        const std::string text = input ? TrimSpaces(input->Value()) : std::string();
        if (!text.empty())
            LogicSystem::PublishLogicEvent(LogicTopics::GeSearchFriends, text);
        break;
    }
    case 4:
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRecommendFriends);
        break;
    default:
        ClearList(TableOf(0));
        break;
    }
}

// Puts the recommendations in front and hides the search result, the reverse of
// SearchFriendCallBack, since both share the requests tab. An empty list still clears the old
// rows.
void NewFriendUI::IniTuiJianList(const std::vector<FriendInfo>& list)
{
    Ui::UITable* table = TuiJianTable.Resolve(*this);
    ClearList(table);
    if (Ui::UIPanel* scroll = TuiJianScroll.Resolve(*this))
        scroll->SetDepth(c_ListDepth + DepthOffset());
    if (NewFriendItem* result = SearchResultGo.Resolve(*this))
        result->GetGameObject().SetActive(false);
    if (!table || list.empty())
        return;
    const RoleCopy role = ReadRoleCopy();
    // A player the role has a record of gets type 4, the mark alone; others get type 3 with the
    // add button.
    for (const FriendInfo& info : list)
        AddFriendItem(*table, info, role.Friends.Contains(info.Guid) ? 4 : 3);
    table->Reposition();
}

void NewFriendUI::SearchFriendCallBack(const FriendInfo& fi)
{
    // The lobby tells "nobody" by a record without a guid.
    if (fi.Guid == 0) {
        Dialog(c_TipNotFound);
        return;
    }
    // Lowers the recommendations to the window's base depth so that they do not cover the result.
    // They come back to the front with the next recommendation list or tab change.
    if (Ui::UIPanel* scroll = TuiJianScroll.Resolve(*this))
        scroll->SetDepth(DepthOffset());
    NewFriendItem* result = SearchResultGo.Resolve(*this);
    if (!result)
        return;
    result->GetGameObject().SetActive(true);
    result->SetProperts(fi, ReadRoleCopy().Friends.Contains(fi.Guid) ? 4 : 3);
}

// Makes pid the current partner and rebuilds the chat from the stored record. The partner is set
// before the record is looked up, so a first message can be sent to someone with no history; the
// list is then just empty.
void NewFriendUI::ChatHistoryList(std::uint64_t pid)
{
    curPrivateTarget = pid;
    ClearList(ChatTable.Resolve(*this));
    std::vector<ChatMsg> record;
    std::uint64_t own = 0;
    std::string ownName;
    InsertionOrderedMap<std::uint64_t, FriendInfo> friends;
    bool found = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        own = role.m_Guid;
        ownName = role.m_Nickname;
        friends = role.Social().m_Friends;
        auto it = role.Social().m_ChatRecord.find(pid);
        if (it != role.Social().m_ChatRecord.end()) {
            record = it->second;
            found = true;
        }
    });
    if (!found)
        return;
    // Starts at the newest c_MaxChatRows messages. A record three over the bound starts at index
    // 3; a shorter one starts at 0, and the comparison keeps the unsigned subtraction from
    // wrapping.
    const std::size_t first = record.size() > c_MaxChatRows ? record.size() - c_MaxChatRows : 0;
    for (std::size_t i = first; i < record.size(); ++i) {
        const ChatMsg& msg = record[i];
        if (msg.m_SenderGuid == own) {
            AddChatItem(c_MyChatItemPath, msg.m_Content, ownName);
            continue;
        }
        const FriendInfo* sender = friends.Find(msg.m_SenderGuid);
        // A sender missing from the social map still has the message shown, with an empty name.
        AddChatItem(c_ChatItemPath, msg.m_Content, sender ? sender->Nickname : std::string());
    }
}

void NewFriendUI::AddChatItem(const char* templatePath, const std::string& text, const std::string& name)
{
    Ui::UITable* table = ChatTable.Resolve(*this);
    if (!table)
        return;
    // The lambda captures locals by reference, so it may only run within this call.
    Guarded("AddChatItem", [&] {
        Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), templatePath, table->GetTransform());
        if (!row)
            return;
        Engine::Transform& rowTransform = row->GetTransform();
        Ui::UILabel* nameLabel = nullptr;
        Ui::UILabel* textLabel = nullptr;
        // Labels are found by position: the first child is the name, the second the text.
        // Reordering the children of either chat template would swap or lose them.
        if (rowTransform.ChildCount() > 0)
            nameLabel = rowTransform.GetChild(0)->GetGameObject().GetComponent<Ui::UILabel>();
        if (rowTransform.ChildCount() > 1)
            textLabel = rowTransform.GetChild(1)->GetGameObject().GetComponent<Ui::UILabel>();
        if (nameLabel)
            nameLabel->SetText(Ui::Markup::Escape(name));
        if (textLabel) {
            textLabel->SetText(Ui::Markup::Escape(text));
            // The row follows the height of its text, which is known only after SetText: a label
            // 34 high gives a row of 44. Reposition comes last, so it works with the new height.
            if (Ui::UIWidget* widget = row->GetComponent<Ui::UIWidget>())
                widget->SetHeight(textLabel->Height() + 10);
        }
        Engine::Transform& rows = table->GetTransform();
        // Drops rows from the front, the oldest, so the list stays within c_MaxChatRows however
        // long the conversation goes on.
        while (static_cast<std::size_t>(rows.ChildCount()) > c_MaxChatRows)
            Engine::DestroyNow(&rows.GetChild(0)->GetGameObject());
        table->Reposition();
    });
}

void NewFriendUI::OnChatButtonClick()
{
    Ui::UIInput* input = ChatInput.Resolve(*this);
    if (!input || input->Value().empty())
        return;
    const std::string text = input->Value();
    // Tells the chat system who the partner is before the message goes out.
    ChatSystem::Instance().SetCurPrivateTarget(curPrivateTarget);
    LogicSystem::PublishLogicEvent(LogicTopics::GeSendChat, c_PrivateChat, curPrivateTarget, text);
    // Shows the player's line at once instead of waiting for its echo. ChatCallBack drops messages
    // from the player's own guid, so the two must be changed together.
    AddChatItem(c_MyChatItemPath, text, ReadRoleCopy().Nickname);
}

void NewFriendUI::ChatCallBack(std::int32_t type, std::uint64_t sender, std::uint64_t target, const std::string& text,
                               const std::string& senderName)
{
    if (type != c_PrivateChat)
        return;
    // The send added the player's own row already: its echo would show the
    // line twice, the second time as another's.  Another partner's line would
    // be shown as part of this conversation, a message put under the wrong
    // partner.
    const std::uint64_t own = ReadRoleCopy().Guid;
    if (sender == own)
        return;
    if (sender != curPrivateTarget && target != curPrivateTarget)
        return;
    AddChatItem(c_ChatItemPath, text, senderName);
}

// Lists the rows still alive, none for a null table. The pointers are borrowed: the next ClearList
// or redraw destroys the rows, so callers must not keep them.
std::vector<Engine::GameObject*> NewFriendUI::RowsOf(Ui::UITable* table)
{
    std::vector<Engine::GameObject*> rows;
    if (!table)
        return rows;
    for (Engine::Transform* child : table->GetTransform().Children())
        if (child && !child->GetGameObject().IsDestroyed())
            rows.push_back(&child->GetGameObject());
    return rows;
}

std::vector<Engine::GameObject*> NewFriendUI::ListRows(int tab) { return RowsOf(TableOf(tab)); }
std::vector<Engine::GameObject*> NewFriendUI::TuiJianRows() { return RowsOf(TuiJianTable.Resolve(*this)); }
std::vector<Engine::GameObject*> NewFriendUI::ChatRows() { return RowsOf(ChatTable.Resolve(*this)); }

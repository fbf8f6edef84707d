/*
 * Fills two tabs of people who can be asked into the team and publishes an invitation when an
 * entry's button is pressed. Friends are read straight from the role data, while corps members
 * arrive later as the answer to a published query, so the two lists are rebuilt at different
 * moments. A rebuild destroys the old entries and adds new ones from the template. Each entry
 * holds its own guid and cool-down.
 */
#include "frontend/social/InviteToPartyUI.h"

#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/social/TeamWidgets.h"

void InviteTeamItem::OnStart()
{
    // Keeps a second start from adding the click handler again.
    if (m_Bound)
        return;
    m_Bound = true;
    TeamWidgets::OnChildClick(GetGameObject(), "InviteButton", [this] { InvitedMe(); });
}

void InviteTeamItem::SetProperty(int heroType, int level, const std::string& pname, int power, std::uint64_t pid)
{
    Engine::GameObject& entry = GetGameObject();
    Engine::GameObject* icon = TeamWidgets::Child(entry, "Icon");
    if (Ui::UISprite* sprite = icon ? icon->GetComponent<Ui::UISprite>() : nullptr) {
        if (heroType == 1)
            sprite->SetSpriteName("guan-qia-biao-1");
        else if (heroType == 2 || heroType == 3)
            sprite->SetSpriteName(std::string());
    }
    TeamWidgets::SetChildText(entry, "Level", std::to_string(level));
    // The name comes from another player's record, so it is escaped to show as plain text instead
    // of being read as label markup.
    TeamWidgets::SetChildText(entry, "Name", Ui::Markup::Escape(pname));
    TeamWidgets::SetChildText(entry, "PowerNumber", std::to_string(power));
    playerID = pid;
}

// Sends the request and then begins the cool-down; while isInvited is set, further presses do
// nothing.
void InviteTeamItem::InvitedMe()
{
    if (isInvited)
        return;
    InviteToPartyUI::InviteOthers(playerID);
    StartOrStopCD(true);
}

// Starts or clears the countdown. Starting writes the label at once, so the button changes without
// waiting for the next frame; clearing leaves the label as it is.
void InviteTeamItem::StartOrStopCD(bool start)
{
    isInvited = start;
    currTime = start ? c_CD : 0.0f;
    timer = 0.0f;
    if (start)
        ShowLabel("已邀请\n(" + std::to_string(static_cast<int>(currTime)) + ")");
}

void InviteTeamItem::ShowLabel(const std::string& text)
{
    TeamWidgets::SetChildText(GetGameObject(), "InviteButton/Label", text);
}

// Counts down in steps: once timer passes 1.0, currTime drops by one and the excess is discarded,
// so frames of 0.3 s need four frames (1.2 s) per step. The label runs from 30 down to 1; with
// currTime at 0 the next update restores the invite text and lets the button work again.
void InviteTeamItem::OnUpdate()
{
    if (!isInvited)
        return;
    if (currTime > 0.0f) {
        ShowLabel("已邀请\n(" + std::to_string(static_cast<int>(currTime)) + ")");
        timer += Engine::Time::DeltaTime();
        if (timer > 1.0f) {
            timer = 0.0f;
            currTime -= 1.0f;
        }
        return;
    }
    ShowLabel("邀请");
    isInvited = false;
}

InviteToPartyUI::InviteToPartyUI(const InviteToPartyUI& other)
    : WindowBase(other)
    , friendTab(other.friendTab)
    , corpsTab(other.corpsTab)
    , friendSelected(other.friendSelected)
    , corpsSelected(other.corpsSelected)
    , friendPanel(other.friendPanel)
    , corpsPanel(other.corpsPanel)
    , friendGrid(other.friendGrid)
    , corpsGrid(other.corpsGrid)
{ }

InviteToPartyUI::~InviteToPartyUI()
{
    // A newer window may have taken over s_Instance in its OnInit, and the older one going away
    // must not clear it.
    if (s_Instance == this)
        s_Instance = nullptr;
}

std::span<const WidgetPath> InviteToPartyUI::WidgetPaths() const
{
    using W = InviteToPartyUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::friendTab>("Tabs/FriendTab", O),
        Widget<&W::corpsTab>("Tabs/CorpsTab", O),
        Widget<&W::friendSelected>("Tabs/FriendTab/Selected", O),
        Widget<&W::corpsSelected>("Tabs/CorpsTab/Selected", O),
        Widget<&W::friendPanel>("FriendPanel", R),
        Widget<&W::corpsPanel>("CorpsPanel", R),
        Widget<&W::friendGrid>("FriendPanel/Table", R),
        Widget<&W::corpsGrid>("CorpsPanel/Table", R),
    };
    return s_Widgets;
}

void InviteToPartyUI::OnInit()
{
    s_Instance = this;
    if (Ui::UIButton* tab = friendTab.Resolve(*this))
        tab->onClick.Add([this] { Guarded("TabButtonClick", [this] { TabButtonClick(InviteTab::Friend); }); });
    if (Ui::UIButton* tab = corpsTab.Resolve(*this))
        tab->onClick.Add([this] { Guarded("TabButtonClick", [this] { TabButtonClick(InviteTab::Corps); }); });
    // Builds the friend list at once; the corps list stays unfilled until its tab or RefleshList
    // sends the query.
    TabButtonClick(InviteTab::Friend);
    SubscribeWhileShown(GfxTopics::GeSyncCorpsMemberInfoTeam,
                        [this](const CorpsInfo& corps) { AddCorpsListdItem(corps); });
}

void InviteToPartyUI::OnShow()
{
    // A friend made or gone online since the list was built is listed when
    // the window shows again; an unchanged list keeps its rows and their
    // cool-downs.
    if (OnlineFriends() != m_ListedFriends)
        AddFriendListdItem();
}

// Must filter and order friends as AddFriendListdItem does, since OnShow compares the two lists
// element by element and a changed order alone counts as a difference.
std::vector<std::uint64_t> InviteToPartyUI::OnlineFriends()
{
    std::vector<std::uint64_t> online;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& [guid, info] : role.Social().m_Friends)
            if (info.IsOnline)
                online.push_back(guid);
    });
    return online;
}

void InviteToPartyUI::InviteOthers(std::uint64_t pid)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GePinviteTeamByGuid, pid);
}

void InviteToPartyUI::RefleshList()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsMemberInfo, 1);
    AddFriendListdItem();
}

void InviteToPartyUI::TabButtonClick(InviteTab tab)
{
    _inviteTab = tab;
    ChangeState(tab);
    if (tab == InviteTab::Friend)
        AddFriendListdItem();
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsMemberInfo, 1);
}

// Neither panel is deactivated here; they only swap depth. With an offset of 100 the chosen one
// gets 114 and the other 99. The selection marks, by contrast, are switched on and off.
void InviteToPartyUI::ChangeState(InviteTab tab)
{
    const bool friends = tab == InviteTab::Friend;
    // The template's depths, moved with the window's layer.
    if (Ui::UIPanel* panel = friendPanel.Resolve(*this))
        panel->SetDepth((friends ? 14 : -1) + DepthOffset());
    if (Ui::UIPanel* panel = corpsPanel.Resolve(*this))
        panel->SetDepth((friends ? -1 : 14) + DepthOffset());
    if (Engine::Transform* mark = friendSelected.Resolve(*this))
        mark->GetGameObject().SetActive(friends);
    if (Engine::Transform* mark = corpsSelected.Resolve(*this))
        mark->GetGameObject().SetActive(!friends);
}

Engine::Transform* InviteToPartyUI::Grid(InviteTab tab)
{
    Ui::UITable* table = tab == InviteTab::Friend ? friendGrid.Resolve(*this) : corpsGrid.Resolve(*this);
    return table ? &table->GetTransform() : nullptr;
}

void InviteToPartyUI::ClearList(InviteTab tab)
{
    Engine::Transform* grid = Grid(tab);
    if (!grid)
        return;
    // The children are gathered first because destroying one while walking by index would shift
    // the rest and skip entries.
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < grid->ChildCount(); ++i)
        children.push_back(&grid->GetChild(i)->GetGameObject());
    for (Engine::GameObject* child : children)
        Engine::DestroyNow(child);
}

void InviteToPartyUI::AddItem(InviteTab tab, int heroId, int level, const std::string& name, int power,
                              std::uint64_t guid)
{
    Engine::Transform* grid = Grid(tab);
    Engine::GameObject* entry = grid ? TeamWidgets::AddRow(WindowName(), c_ItemTemplate, *grid) : nullptr;
    if (InviteTeamItem* item = entry ? entry->GetComponent<InviteTeamItem>() : nullptr)
        item->SetProperty(heroId, level, name, power, guid);
}

// Copies the online records out inside the callback and builds the rows after it returns. An empty
// friend table changes nothing, while a table with friends but nobody online does clear the list.
// New entries carry no cool-down, which is why OnShow compares before calling this.
void InviteToPartyUI::AddFriendListdItem()
{
    std::vector<FriendInfo> online;
    bool any = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        any = !role.Social().m_Friends.Empty();
        for (const auto& [guid, info] : role.Social().m_Friends)
            if (info.IsOnline)
                online.push_back(info);
    });
    if (!any)
        return;
    m_ListedFriends.clear();
    for (const FriendInfo& info : online)
        m_ListedFriends.push_back(info.Guid);
    ClearList(InviteTab::Friend);
    for (const FriendInfo& info : online)
        AddItem(InviteTab::Friend, info.HeroId, info.Level, info.Nickname, info.FightingScore, info.Guid);
    if (Ui::UITable* table = friendGrid.Resolve(*this))
        table->Reposition();
}

// An answer without members leaves the present entries alone; otherwise the whole corps list is
// replaced, whichever tab is in front.
void InviteToPartyUI::AddCorpsListdItem(const CorpsInfo& corps)
{
    if (corps.Members.Empty())
        return;
    ClearList(InviteTab::Corps);
    for (const auto& [guid, member] : corps.Members)
        AddItem(InviteTab::Corps, member.HeroId, member.Level, member.Nickname, member.FightScore, guid);
    if (Ui::UITable* table = corpsGrid.Resolve(*this))
        table->Reposition();
}

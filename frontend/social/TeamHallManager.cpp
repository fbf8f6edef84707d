/*
 * Keeps the team hall in step with the current role: it reads a snapshot of the role, switches the
 * panels between having a team and having none, and rebuilds the rows of listed teams. RefreshUI
 * sets hadTeam, which RefreshTeamList uses to pick the grid it fills, so a change of team must go
 * through RefreshUI. Type and refresh clicks only publish a request carrying currentSearchType;
 * the rows change when the group-list topic arrives. Handlers that depend on the role read it
 * again at click time, then publish a logic event, open a pop-up or show a tip.
 */
#include "frontend/social/TeamHallManager.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/DynamicFriend.h"
#include "frontend/social/TeamTypes.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_InviteWindow = "InviteTeamUI";
constexpr const char* c_ChangeTypeWindow = "ChangeTeamType";
constexpr const char* c_ApplyListWindow = "TeamApplyList";

// Count alone decides whether there is a team; the Members list is not consulted, so code that
// indexes Members checks its size as well.
bool InTeam(const GroupInfo& group) { return group.Count > 0; }

}

// A group without members, or a missing role, leaves the row as the template made it, with no join
// handler bound.
void HallTeamItemManager::Init(const GroupInfo& info)
{
    if (info.Count <= 0 || !LobbyClient::Instance().HasCurrentRole())
        return;
    // Stored before the m_Bound check, so a second Init on the same row points the handler already
    // bound at the new team.
    m_GroupName = info.GroupName;
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::SetChildSprite(row, "head", TeamWidgets::Portrait(info.CreatorHeroid));
    TeamWidgets::SetChildText(row, "leaderName", Ui::Markup::Escape(info.CreatorName));
    TeamWidgets::SetChildText(row, "leaderLevel", std::to_string(info.CreatorLevel) + "级");
    TeamWidgets::SetChildText(row, "teamName", TeamHallManager::GetTeamTypeName(static_cast<int>(info.GroupType)));
    TeamWidgets::SetChildText(row, "member", std::to_string(info.Count) + "/" + std::to_string(info.MaxCount));
    // The texts may be refreshed by any number of Init calls, but binding again could send several
    // join requests for one click.
    if (m_Bound)
        return;
    m_Bound = true;
    TeamWidgets::OnChildClick(row, "requestButton", [this] { RequestJoin(); });
}

void HallTeamItemManager::RequestJoin()
{
    // Read at the click, since the player may have joined a team after this row was drawn. The
    // event is published after ReadRole returns, from the copied values.
    bool inTeam = false;
    std::uint64_t guid = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            inTeam = InTeam(role.Social().m_Group);
            guid = role.m_Guid;
        }))
        return;
    if (inTeam)
        TeamWidgets::Tip(586);
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestJoinGroup, m_GroupName, guid);
}

// Copies the widget references only. The rows, hadTeam, the search type and the previous captain
// keep their defaults, so a copy never destroys rows that belong to the original.
TeamHallManager::TeamHallManager(const TeamHallManager& other)
    : WindowBase(other)
    , noTeam(other.noTeam)
    , haveTeam(other.haveTeam)
    , quitTeamButton(other.quitTeamButton)
    , refreshButton(other.refreshButton)
    , changeTypeButton(other.changeTypeButton)
    , applyListButton(other.applyListButton)
    , enterButton(other.enterButton)
    , enterButtonLabel(other.enterButtonLabel)
    , autoMatchButton(other.autoMatchButton)
    , autoMatchButtonLabel(other.autoMatchButtonLabel)
    , myTeam(other.myTeam)
    , myTeamName(other.myTeamName)
    , myTeamMember1(other.myTeamMember1)
    , myTeamMember2(other.myTeamMember2)
    , myTeamMember3(other.myTeamMember3)
    , myTeamAddbtn1(other.myTeamAddbtn1)
    , myTeamAddbtn2(other.myTeamAddbtn2)
    , typeGrid(other.typeGrid)
    , typeToggle(other.typeToggle)
    , noTeamGrid(other.noTeamGrid)
    , haveTeamGrid(other.haveTeamGrid)
    , noTeamScrollView(other.noTeamScrollView)
    , haveTeamScrollView(other.haveTeamScrollView)
{ }

std::span<const WidgetPath> TeamHallManager::WidgetPaths() const
{
    using W = TeamHallManager;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static because the returned span only points at the array. The add buttons lie beside the
    // member slots, not under them, so hiding a slot leaves its add button free to be shown.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::noTeam>("NoTeam", R),
        Widget<&W::haveTeam>("HaveTeam", R),
        Widget<&W::noTeamScrollView>("NoTeam/ScrollView", O),
        Widget<&W::noTeamGrid>("NoTeam/ScrollView/Grid", R),
        Widget<&W::haveTeamScrollView>("HaveTeam/ScrollView", O),
        Widget<&W::haveTeamGrid>("HaveTeam/ScrollView/Grid", R),
        Widget<&W::typeGrid>("Types/Grid", R),
        Widget<&W::typeToggle>("Types/Grid/All", R),
        Widget<&W::refreshButton>("Buttons/Refresh", O),
        Widget<&W::enterButton>("Buttons/Enter", R),
        Widget<&W::enterButtonLabel>("Buttons/Enter/Label", R),
        Widget<&W::autoMatchButton>("Buttons/AutoMatch", O),
        Widget<&W::autoMatchButtonLabel>("Buttons/AutoMatch/Label", O),
        Widget<&W::myTeam>("MyTeam", R),
        Widget<&W::myTeamName>("MyTeam/Name", O),
        Widget<&W::quitTeamButton>("MyTeam/Quit", O),
        Widget<&W::changeTypeButton>("MyTeam/ChangeType", O),
        Widget<&W::applyListButton>("MyTeam/ApplyList", O),
        Widget<&W::myTeamMember1>("MyTeam/Members/Member1", R),
        Widget<&W::myTeamMember2>("MyTeam/Members/Member2", R),
        Widget<&W::myTeamMember3>("MyTeam/Members/Member3", R),
        Widget<&W::myTeamAddbtn1>("MyTeam/Members/Add1", O),
        Widget<&W::myTeamAddbtn2>("MyTeam/Members/Add2", O),
    };
    return s_Widgets;
}

// Index i here is also the index into group.Members in RefreshMyTeam and the slotIndex given to
// MemberClick; the three must stay in the same order.
std::array<Ui::WidgetRef<Engine::Transform>*, TeamHallManager::c_SlotCount> TeamHallManager::MemberSlots()
{
    return {&myTeamMember1, &myTeamMember2, &myTeamMember3};
}

std::array<Ui::WidgetRef<Ui::UIButton>*, TeamHallManager::c_SlotCount - 1> TeamHallManager::AddButtons()
{
    return {&myTeamAddbtn1, &myTeamAddbtn2};
}

std::string TeamHallManager::GetTeamTypeName(int type) { return TeamTypes::GetTeamTypeName(type); }

// Returns a copy, so callers can publish events and change widgets outside the ReadRole callback.
// Without a role, HasRole is false and the other fields hold their defaults.
TeamHallManager::RoleView TeamHallManager::ReadRoleView()
{
    RoleView view;
    view.HasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        view.Guid = role.m_Guid;
        view.Nickname = role.m_Nickname;
        view.Group = role.Social().m_Group;
    });
    return view;
}

void TeamHallManager::OnInit()
{
    // Toggles and button handlers are set up only if a role exists at this point; the
    // subscriptions are made either way.
    if (LobbyClient::Instance().HasCurrentRole()) {
        BuildTypeToggles();
        BindButtons();
    }
    SubscribeWhileShown(GfxTopics::GeSyncGroupList, [this](std::int32_t) { RefreshTeamList(); });
    SubscribeWhileShown(GfxTopics::GeLeaveGroupResult, [this](const std::string&, TeamOperateResult) { RefreshUI(); });
    SubscribeWhileShown(GfxTopics::GeSyncGroupInfo, [this](const GroupInfo&) { RefreshUI(); });
}

void TeamHallManager::OnShow()
{
    // Draws from the data already held, then asks for a new list; the answer comes back through
    // the group-list subscription.
    RefreshUI();
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupList, currentSearchType);
}

void TeamHallManager::BuildTypeToggles()
{
    Ui::UIGrid* grid = typeGrid.Resolve(*this);
    Ui::UIToggle* all = typeToggle.Resolve(*this);
    if (!grid || !all)
        return;
    const GroupType ownType = ReadRoleView().Group.GroupType;
    // The copies are made before the template toggle gets its own click.
    for (GroupType value : TeamTypes::c_All) {
        // UNKNOWN stands for no filter and is served by the template toggle itself, so it gets no
        // copy.
        if (value == GroupType::UNKNOWN)
            continue;
        Engine::GameObject* copy = Engine::Instantiate(all->GetGameObject(), &grid->GetTransform());
        if (!copy)
            continue;
        copy->SetName(std::to_string(static_cast<int>(value)));
        const std::string name = GetTeamTypeName(static_cast<int>(value));
        TeamWidgets::SetChildText(*copy, "Name", name);
        // A type without a name gets no handler, so it cannot become the search type.
        if (!name.empty())
            TeamWidgets::OnChildClick(*copy, "",
                                      [this, value] { Guarded("ChooseType", [this, value] { ChooseType(value); }); });
        if (Ui::UIToggle* toggle = copy->GetComponent<Ui::UIToggle>())
            toggle->SetValue(value == ownType);
    }
    TeamWidgets::SetChildText(all->GetGameObject(), "Name", "总览");
    all->SetValue(true);
    TeamWidgets::OnChildClick(all->GetGameObject(), "",
                              [this] { Guarded("ChooseType", [this] { ChooseType(GroupType::UNKNOWN); }); });
    grid->Reposition();
}

// Stores the type before asking, so that later refreshes and showings request the same one. The
// rows on screen stay until the answer arrives.
void TeamHallManager::ChooseType(GroupType type)
{
    currentSearchType = type;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupList, currentSearchType);
}

void TeamHallManager::BindButtons()
{
    // The stored handler outlives this call, so it captures the action by value. The site pointer
    // is kept as it is and must point to text that lives on, such as the literals below.
    const auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, auto action) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, action); });
    };
    bind(refreshButton, "OnRefresh", [this] { OnRefresh(); });
    bind(quitTeamButton, "OnQuit", [this] { OnQuit(); });
    bind(changeTypeButton, "OnChangeType", [] { UIManager::Instance().ShowWindowByName(c_ChangeTypeWindow); });
    bind(applyListButton, "OnApplyList", [] { UIManager::Instance().ShowWindowByName(c_ApplyListWindow); });
    bind(enterButton, "OnEnter", [this] { OnEnter(); });
    bind(autoMatchButton, "OnAutoMatch", [this] { OnAutoMatch(); });
    for (Ui::WidgetRef<Ui::UIButton>* add : AddButtons())
        bind(*add, "OnInvite", [] { UIManager::Instance().ShowWindowByName(c_InviteWindow); });
    const auto slots = MemberSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Engine::Transform* slot = slots[i]->Resolve(*this);
        // The slot's button sits on the slot object itself; a slot without one is simply not
        // clickable.
        if (Ui::UIButton* button = slot ? slot->GetGameObject().GetComponent<Ui::UIButton>() : nullptr)
            button->onClick.Add([this, i] { Guarded("MemberClick", [this, i] { MemberClick(i); }); });
    }
}

void TeamHallManager::MemberClick(std::size_t slotIndex)
{
    const RoleView view = ReadRoleView();
    if (!view.HasRole)
        return;
    const GroupInfo& group = view.Group;
    // A negative Count is raised to 0 first, since the cast would turn it into a huge index limit.
    // Checking Members too covers a Count larger than the list: with Count 3 and two members, slot
    // 2 is ignored.
    if (slotIndex >= static_cast<std::size_t>(std::max(group.Count, 0)) || slotIndex >= group.Members.size())
        return;
    const GroupMemberInfo& member = group.Members[slotIndex];
    // The own-guid test comes first, so a leader clicking their own slot gets TeamMine. A leader
    // clicking a mate gets TeamMember; a plain member clicking anyone else gets Map.
    DynamicFriendType kind = DynamicFriendType::Map;
    if (member.Guid == view.Guid)
        kind = DynamicFriendType::TeamMine;
    else if (group.CreatorGuid == view.Guid)
        kind = DynamicFriendType::TeamMember;
    GfxUserInfo info;
    info.m_HeroId = member.HeroId;
    info.m_Level = member.Level;
    info.m_Nick = member.Nick;
    DynamicFriend::OpenFor(info, member.Guid, kind, member.FightingScore);
}

void TeamHallManager::OnRefresh()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupList, currentSearchType);
}

// The quit event names the player by nickname, not by guid.
void TeamHallManager::OnQuit()
{
    const RoleView role = ReadRoleView();
    if (role.HasRole)
        LogicSystem::PublishLogicEvent(LogicTopics::GeQuitGroup, role.Nickname);
}

void TeamHallManager::OnEnter()
{
    const RoleView role = ReadRoleView();
    if (!role.HasRole)
        return;
    if (!InTeam(role.Group)) {
        // Sized for the team the windows can show (three slots, two mates'
        // heads); a larger one would leave members out of every team view.
        LogicSystem::PublishLogicEvent(LogicTopics::GeCreateGroup, GroupInfo::c_MemberNumMax, GroupType::UNKNOWN, 0, 0,
                                       true);
        return;
    }
    // Starting a battle needs the leader and a chosen type, tested in that order, so a plain
    // member sees tip 587 even when the type is also unset.
    if (role.Guid != role.Group.CreatorGuid)
        TeamWidgets::Tip(587);
    else if (role.Group.GroupType == GroupType::UNKNOWN)
        TeamWidgets::Tip(588);
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeStartMpve, static_cast<std::int32_t>(role.Group.GroupType));
}

void TeamHallManager::OnAutoMatch()
{
    const RoleView role = ReadRoleView();
    if (!role.HasRole)
        return;
    // In a team the team's own type counts, whatever toggle is chosen; alone, the chosen toggle
    // counts, so the overall view ends in the tip.
    const GroupType type = InTeam(role.Group) ? role.Group.GroupType : currentSearchType;
    if (type == GroupType::UNKNOWN) {
        TeamWidgets::Tip(590);
        return;
    }
    // The flag is the state wanted, the opposite of the present one: while AutoMatch is true the
    // button reads as cancel and false is sent.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestAutoMatch, static_cast<std::int32_t>(type),
                                   !role.Group.AutoMatch);
}

void TeamHallManager::SetButtonEnable(bool enable)
{
    for (Ui::WidgetRef<Ui::UIButton>* ref : {&enterButton, &autoMatchButton, &changeTypeButton, &applyListButton})
        if (Ui::UIButton* button = ref->Resolve(*this))
            button->SetIsEnabled(enable);
}

// Without a role the window keeps its last state. Otherwise everything that depends on the team is
// redrawn from one snapshot, except the team list, which reads the role itself.
void TeamHallManager::RefreshUI()
{
    const RoleView role = ReadRoleView();
    if (!role.HasRole)
        return;
    if (Ui::UILabel* label = autoMatchButtonLabel.Resolve(*this))
        label->SetText(role.Group.AutoMatch ? "取消匹配" : "自动匹配");
    const auto show = [this](Ui::WidgetRef<Engine::Transform>& ref, bool shown) {
        if (Engine::Transform* object = ref.Resolve(*this))
            object->GetGameObject().SetActive(shown);
    };
    // Must be set before RefreshTeamList runs below, which picks its grid by this field.
    hadTeam = InTeam(role.Group);
    show(myTeam, hadTeam);
    show(noTeam, !hadTeam);
    show(haveTeam, hadTeam);
    if (Ui::UILabel* label = enterButtonLabel.Resolve(*this))
        label->SetText(hadTeam ? "开始挑战" : "创建队伍");
    // Alone, the player may use these buttons; in a team only the leader may. Refresh and quit are
    // not in the set and stay usable for plain members.
    SetButtonEnable(!hadTeam || role.Guid == role.Group.CreatorGuid);
    if (hadTeam)
        RefreshMyTeam(role);
    RefreshTeamList();
}

void TeamHallManager::RefreshMyTeam(const RoleView& role)
{
    const GroupInfo& group = role.Group;
    if (Ui::UILabel* name = myTeamName.Resolve(*this))
        name->SetText(GetTeamTypeName(static_cast<int>(group.GroupType)));
    const bool leader = role.Guid == group.CreatorGuid;
    // Start from an empty team: each add button visible, each slot hidden. The loop below then
    // fills slots and removes the add buttons they replace.
    for (Ui::WidgetRef<Ui::UIButton>* ref : AddButtons()) {
        if (Ui::UIButton* add = ref->Resolve(*this)) {
            add->GetGameObject().SetActive(true);
            add->SetIsEnabled(leader);
        }
    }
    for (Ui::WidgetRef<Engine::Transform>* ref : MemberSlots())
        if (Engine::Transform* slot = ref->Resolve(*this))
            slot->GetGameObject().SetActive(false);
    // The smaller of the two numbers, so the loop never reads past Members when Count is ahead of
    // the list.
    const int shown = std::min<int>(group.Count, static_cast<int>(group.Members.size()));
    // Also keeps k within the arrays returned by MemberSlots and AddButtons. A team above three
    // members gets its name but no filled slots.
    if (shown > c_SlotCount)
        return;
    for (int k = 0; k < shown; ++k) {
        Engine::Transform* slot = MemberSlots()[static_cast<std::size_t>(k)]->Resolve(*this);
        if (!slot)
            continue;
        Engine::GameObject& object = slot->GetGameObject();
        object.SetActive(true);
        // Slot 0 has no add button, so slot k uses entry k - 1. With two members k = 1 hides the
        // first add button and the second stays for the free place.
        if (k >= 1)
            if (Ui::UIButton* add = AddButtons()[static_cast<std::size_t>(k - 1)]->Resolve(*this))
                add->GetGameObject().SetActive(false);
        const GroupMemberInfo& member = group.Members[static_cast<std::size_t>(k)];
        TeamWidgets::SetChildSprite(object, "Head", TeamWidgets::Portrait(member.HeroId));
        TeamWidgets::SetChildText(object, "Name", Ui::Markup::Escape(member.Nick));
        TeamWidgets::SetChildText(object, "Level", std::to_string(member.Level));
        TeamWidgets::SetChildActive(object, "Leader", member.Guid == group.CreatorGuid);
    }
}

void TeamHallManager::RefreshTeamList()
{
    Ui::UIGrid* target = hadTeam ? haveTeamGrid.Resolve(*this) : noTeamGrid.Resolve(*this);
    std::uint64_t ownGuid = 0;
    std::uint64_t ownCaptain = 0;
    std::vector<GroupInfo> teams;
    // If the grid or the role is missing, it returns before the old rows are destroyed, so the
    // list on screen stays.
    if (!target || !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            ownGuid = role.m_Guid;
            ownCaptain = role.Social().m_Group.CreatorGuid;
            teams = role.Social().m_GroupList;
        }))
        return;
    // Every row is rebuilt from the list, so the old ones must go first or teams would appear
    // twice.
    for (const auto& row : itemList)
        Engine::DestroyNow(row.Get());
    itemList.clear();
    for (const GroupInfo& team : teams) {
        // The player's own team is not offered for joining; a team is recognised by its creator's
        // guid.
        if (team.CreatorGuid == ownCaptain)
            continue;
        // Covers a team the player led at the previous rebuild and has since left: ownCaptain no
        // longer matches it, but the list may still hold it.
        if (team.CreatorGuid == previousTeamGuid && team.CreatorGuid == ownGuid)
            continue;
        Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_RowTemplate, target->GetTransform());
        if (!row)
            continue;
        if (HallTeamItemManager* item = row->GetComponent<HallTeamItemManager>())
            item->Init(team);
        itemList.emplace_back(row);
    }
    // Done once after all rows are in, so the grid lays out the final set.
    target->Reposition();
    for (Ui::WidgetRef<Ui::UIScrollView>* view : {&noTeamScrollView, &haveTeamScrollView})
        if (Ui::UIScrollView* scroll = view->Resolve(*this))
            scroll->ResetPosition();
    // Updated only after the loop, which needs the captain of the previous rebuild.
    previousTeamGuid = ownCaptain;
}

// Skips references whose object is gone, so the result can be shorter than itemList.
std::vector<Engine::GameObject*> TeamHallManager::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : itemList)
        if (Engine::GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}

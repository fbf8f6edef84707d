/*
 * Keeps the panel in step with the role's group record. Group events and shows of the window lead
 * to RefreshTeamUI, which picks the team or the no-team part and has RefreshTeamList rebuild the
 * rows when there are members. CheckConfirms and HideRequestHint share oldConfirms, the requests
 * already seen, to decide on the hint. The team hall opens in two steps: StartOpeningTeamHall runs
 * the city's tween and schedules OpenTeamHall by name.
 */
#include "frontend/social/MainCityTeamUI.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "frontend/social/MainUITeamItemManager.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/QORUtils.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_TeamHall = "TeamHallUI";
constexpr const char* c_ApplyList = "TeamApplyList";

// Looks under the main city window first and under the tavern only when that is not found. Gives
// the first tween among all children, or null when there is no such window or no tween in it, so
// callers must check.
MainCityTopTween* MainCityTween()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* city = windows.GetWindowGoByName("MainCityUI");
    if (!city)
        city = windows.GetWindowGoByName("MainCityTavernUI");
    if (!city)
        return nullptr;
    std::vector<MainCityTopTween*> tweens =
        QORUtils::GetComponentsInAllChildren<MainCityTopTween>(city->GetTransform());
    return tweens.empty() ? nullptr : tweens.front();
}

}

// Copies the base and the widget references alone. The rows, the chosen tab and the seen requests
// start at their defaults, so a copy never destroys the rows of the window it came from in
// RefreshTeamList.
MainCityTeamUI::MainCityTeamUI(const MainCityTeamUI& other)
    : WindowBase(other)
    , createTeamButton(other.createTeamButton)
    , teamHallButton(other.teamHallButton)
    , taskToggle(other.taskToggle)
    , teamToggle(other.teamToggle)
    , noTeam(other.noTeam)
    , hadTeam(other.hadTeam)
    , grid(other.grid)
    , requestHint(other.requestHint)
    , searchTeamHint(other.searchTeamHint)
{ }

std::span<const WidgetPath> MainCityTeamUI::WidgetPaths() const
{
    using W = MainCityTeamUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static, because the returned span points into this table after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::taskToggle>("Tabs/Task", O),
        Widget<&W::teamToggle>("Tabs/Team", O),
        Widget<&W::noTeam>("NoTeam", R),
        Widget<&W::createTeamButton>("NoTeam/CreateTeam", O),
        Widget<&W::teamHallButton>("NoTeam/TeamHall", O),
        Widget<&W::hadTeam>("HadTeam", R),
        Widget<&W::grid>("HadTeam/Grid", R),
        Widget<&W::requestHint>("RequestHint", O),
        Widget<&W::searchTeamHint>("SearchTeamHint", O),
    };
    return s_Widgets;
}

void MainCityTeamUI::DeclareMethods(Engine::MethodTable& methods)
{
    // The name must stay equal to the string StartOpeningTeamHall gives InvokeLater, which finds
    // the method by it.
    methods.Add("OpenTeamHall", &MainCityTeamUI::OpenTeamHall);
}

void MainCityTeamUI::OnInit()
{
    // The events' arguments are ignored: the refresh reads the role's record again, so that record
    // is the one source of what the panel shows.
    Subscribe(GfxTopics::GeLeaveGroupResult, [this](const std::string&, TeamOperateResult) { RefreshTeamUI(); });
    Subscribe(GfxTopics::GeSyncGroupInfo, [this](const GroupInfo&) {
        RefreshTeamUI();
        CheckConfirms();
    });
    Subscribe(GfxTopics::HideRequestHint, [this] { HideRequestHint(); });
    // A button missing from the window is skipped, which the optional widget paths rely on. The
    // handler keeps the method pointer and runs it through Guarded under the site's name.
    const auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (MainCityTeamUI::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    bind(createTeamButton, "OnCreateTeam", &MainCityTeamUI::OnCreateTeam);
    bind(teamHallButton, "OnTeamHallButton", &MainCityTeamUI::OnTeamHallButton);
    bind(taskToggle, "OnTaskToggle", &MainCityTeamUI::OnTaskToggle);
    bind(teamToggle, "OnTeamToggle", &MainCityTeamUI::OnTeamToggle);
    if (Ui::UIButton* hint = requestHint.Resolve(*this); hint && LobbyClient::Instance().HasCurrentRole()) {
        // Hidden before the check, since CheckConfirms leaves the hint as it stands when no
        // request is new. oldConfirms is still empty here, so a single waiting request is enough
        // to show it again.
        hint->GetGameObject().SetActive(false);
        CheckConfirms();
        hint->onClick.Add(
            [this] { Guarded("OpenApplyList", [] { UIManager::Instance().ShowWindowByName(c_ApplyList); }); });
    }
}

void MainCityTeamUI::OnShow() { RefreshTeamUI(); }

void MainCityTeamUI::SetShown(Engine::Transform* object, bool shown)
{
    if (object)
        object->GetGameObject().SetActive(shown);
}

// Without a role to read, the panel keeps its last state. Otherwise the member count alone
// decides: 0 shows the no-team part, 1 or more the team part and its rows.
void MainCityTeamUI::RefreshTeamUI()
{
    bool autoMatch = false;
    int count = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            autoMatch = role.Social().m_Group.AutoMatch;
            count = role.Social().m_Group.Count;
        }))
        return;
    SetShown(searchTeamHint.Resolve(*this), autoMatch);
    SetShown(hadTeam.Resolve(*this), count > 0);
    SetShown(noTeam.Resolve(*this), count <= 0);
    if (count > 0)
        RefreshTeamList();
}

void MainCityTeamUI::RefreshTeamList()
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    // The group is copied out so the rows are made after the read has ended, not inside its
    // callback.
    GroupInfo group;
    std::uint64_t ownGuid = 0;
    if (!rows || !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            group = role.Social().m_Group;
            ownGuid = role.m_Guid;
        }))
        return;
    // The old rows go at once, before new ones are added, so the Reposition at the end does not
    // lay out both sets.
    for (const auto& row : itemList)
        Engine::DestroyNow(row.Get());
    itemList.clear();
    // Bounded by both the count and the list: a Count of 3 with two entries in Members gives two
    // rows and no read past the end.
    for (int i = 0; i < group.Count && i < static_cast<int>(group.Members.size()); ++i) {
        const GroupMemberInfo& member = group.Members[static_cast<std::size_t>(i)];
        Engine::GameObject* row = TeamWidgets::AddRow(WindowName(), c_RowTemplate, rows->GetTransform());
        if (!row)
            continue;
        if (MainUITeamItemManager* item = row->GetComponent<MainUITeamItemManager>())
            item->Init(member, member.Guid == group.CreatorGuid);
        // Picks the pop-up's kind. With leader 7 and mate 9, player 7 gets TeamMine on row 7 and
        // TeamMember on row 9, while player 9 gets Map on row 7 and TeamMine on row 9.
        DynamicFriendType kind = DynamicFriendType::Map;
        if (member.Guid == ownGuid)
            kind = DynamicFriendType::TeamMine;
        else if (group.CreatorGuid == ownGuid)
            kind = DynamicFriendType::TeamMember;
        if (Ui::UIButton* button = row->GetComponent<Ui::UIButton>())
            button->onClick.Add(
                [this, kind, row] { Guarded("TeamItemClick", [this, kind, row] { TeamItemClick(kind, *row); }); });
        // Listed even when it has no button or item component, so the next refresh still destroys
        // it.
        itemList.emplace_back(row);
    }
    rows->Reposition();
}

// The own row reads the role as it is at the click. Any other row uses the member copy its item
// took in Init, so its values date from the last rebuild of the list.
void MainCityTeamUI::TeamItemClick(DynamicFriendType kind, Engine::GameObject& row)
{
    GfxUserInfo info;
    std::uint64_t guid = 0;
    std::int32_t score = 0;
    if (kind == DynamicFriendType::TeamMine) {
        if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
                info.m_HeroId = role.m_HeroId;
                info.m_Level = role.m_Level;
                info.m_Nick = role.m_Nickname;
                guid = role.m_Guid;
                score = static_cast<std::int32_t>(role.m_FightingScore);
            }))
            return;
    } else {
        const MainUITeamItemManager* item = row.GetComponent<MainUITeamItemManager>();
        if (!item)
            return;
        const GroupMemberInfo& member = item->MemberInfo();
        info.m_HeroId = member.HeroId;
        info.m_Level = member.Level;
        info.m_Nick = member.Nick;
        guid = member.Guid;
        score = member.FightingScore;
    }
    DynamicFriend::OpenFor(info, guid, kind, score);
}

std::vector<Engine::GameObject*> MainCityTeamUI::Rows() const
{
    std::vector<Engine::GameObject*> rows;
    // Rows whose object is already gone resolve to null and are left out.
    for (const auto& row : itemList)
        if (Engine::GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}

void MainCityTeamUI::CheckConfirms()
{
    Ui::UIButton* hint = requestHint.Resolve(*this);
    std::vector<GroupMemberInfo> confirms;
    if (!hint ||
        !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { confirms = role.Social().m_Group.Confirms; }))
        return;
    if (confirms.empty()) {
        hint->GetGameObject().SetActive(false);
        return;
    }
    // Compares by position against the requests seen last. Seen 5, 8 and now 5, 8, 9: index 2 lies
    // past the old list, so the hint shows. Seen 5, 8 and now 5: nothing is new and the hint keeps
    // its state.
    for (std::size_t i = 0; i < confirms.size(); ++i) {
        if (i >= oldConfirms.size() || oldConfirms[i].Guid != confirms[i].Guid) {
            hint->GetGameObject().SetActive(true);
            return;
        }
    }
}

void MainCityTeamUI::HideRequestHint()
{
    // Takes the present requests as seen before hiding, so the next CheckConfirms with the same
    // list does not bring the hint back.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { oldConfirms = role.Social().m_Group.Confirms; }))
        return;
    if (Ui::UIButton* hint = requestHint.Resolve(*this))
        hint->GetGameObject().SetActive(false);
}

void MainCityTeamUI::OnCreateTeam()
{
    // Sized for the team the windows can show (three slots, two mates' heads);
    // a larger one would leave members out of every team view.
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateGroup, GroupInfo::c_MemberNumMax, GroupType::UNKNOWN, 0, 0,
                                   true);
}

void MainCityTeamUI::OnTaskToggle() { type = MainCityToggleType::Task; }

void MainCityTeamUI::OnTeamToggle()
{
    // The first click selects the tab; a click while it is already selected opens the hall. Going
    // to the task tab in between resets this.
    if (type == MainCityToggleType::Team) {
        StartOpeningTeamHall();
        return;
    }
    type = MainCityToggleType::Team;
}

void MainCityTeamUI::OnTeamHallButton() { StartOpeningTeamHall(); }

void MainCityTeamUI::StartOpeningTeamHall()
{
    // Without a tween there is no wait time to use, and the hall is not opened.
    MainCityTopTween* tween = MainCityTween();
    if (!tween)
        return;
    tween->Up();
    InvokeLater("OpenTeamHall", tween->closeWaitTime);
}

void MainCityTeamUI::OpenTeamHall()
{
    Guarded("OpenTeamHall", [] {
        // The tween is looked up again instead of being kept over the wait, as the city window may
        // have changed meanwhile. The hall is shown even if none is found now.
        if (MainCityTopTween* tween = MainCityTween())
            tween->Down();
        UIManager::Instance().ShowWindowByName(c_TeamHall);
    });
}

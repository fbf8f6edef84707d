/*
 * Turns team pushes and clicks into rows, tips and requests to the logic side. Group data comes in
 * through BackGroupInfo or, on a tab click, through ReadRoleView. Both routes end in
 * RefreshTeamList or RefreshConfirmList, which compare it with the stored rows and, when it
 * differs, rebuild them with ClearRows and AddItem. s_CurrTable has to be set before a refresh,
 * because AddItem files a row by it. A row click carries the row's object, which FindRow turns
 * back into the stored member.
 */
#include "frontend/social/TeamManager.h"

#include <algorithm>
#include <any>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Compares guids alone; nick, level and score play no part in whether a row counts as present.
bool HasGuid(const auto& rows, std::uint64_t guid)
{
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.Member.Guid == guid; });
}

}

// Copies the widget references only. Rows, queued invitations, the notice mark, the token and the
// pending hide belong to one live panel, so a copy starts without them and makes its own token in
// OnInit.
TeamManager::TeamManager(const TeamManager& other)
    : WindowBase(other)
    , grid(other.grid)
    , point(other.point)
    , teamBtn(other.teamBtn)
    , listBtn(other.listBtn)
    , closeBtn(other.closeBtn)
{ }

std::span<const WidgetPath> TeamManager::WidgetPaths() const
{
    using W = TeamManager;
    // The grid is the one required widget. The code below tests each resolved widget for null
    // before it uses it.
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static, because the returned span still points into this array after the call has ended.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("bc/sp_heikuang/ScrollView/Grid", R),
        Widget<&W::point>("bc/sp_heikuang/point", O),
        Widget<&W::teamBtn>("bc/TeamBtn", O),
        Widget<&W::listBtn>("bc/ListBtn", O),
        Widget<&W::closeBtn>("bc/Close", O),
    };
    return s_Widgets;
}

// Without a role the view keeps its defaults (HasRole false, Guid 0, an empty group), so callers
// test HasRole before they act on the rest.
TeamManager::RoleView TeamManager::ReadRoleView()
{
    RoleView view;
    view.HasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        view.Guid = role.m_Guid;
        view.Nickname = role.m_Nickname;
        view.Group = role.Social().m_Group;
    });
    return view;
}

void TeamManager::OnInit()
{
    // Made before the subscriptions: an invitation push leads to SendDialog, which takes a weak
    // reference to this token. One taken from an empty token could never be locked, and the
    // player's answer would be lost.
    m_Self = std::make_shared<TeamManager*>(this);
    Subscribe(GfxTopics::GeSyncGroupInfo, [this](const GroupInfo& group) { BackGroupInfo(group); });
    Subscribe(GfxTopics::GePinviteTeamMessage,
              [this](const std::string& sponsor, const std::string& leader) { PinviteTeamHandle(sponsor, leader); });
    Subscribe(GfxTopics::GeClickRejectTeam, [this](Engine::GameObject* row) { RejectTeam(row); });
    Subscribe(GfxTopics::GeClickAgreeTeam, [this](Engine::GameObject* row) { AgreeTeam(row); });
    Subscribe(GfxTopics::GeClickLeaveTeam, [this](Engine::GameObject* row) { LeaveTeam(row); });
    Subscribe(GfxTopics::GeConfirmJoinGroupResult,
              [this](const std::string& nick, TeamOperateResult result) { ConfirmJoinResult(nick, result); });
    Subscribe(GfxTopics::GeRequestJoinGroupResult,
              [this](const std::string& nick, TeamOperateResult result) { RequestJoinResult(nick, result); });
    Subscribe(GfxTopics::GeLeaveGroupResult,
              [this](const std::string& nick, TeamOperateResult result) { LeaveTeamResult(nick, result); });
    Subscribe(GfxTopics::GeChangeCaptain, [this] { ChangeCaptain(); });
    if (Ui::UIButton* close = closeBtn.Resolve(*this))
        close->onClick.Add([this] { Guarded("ClosePanel", [this] { ClosePanel(); }); });
    // The references name sprites, so each button is looked up on its sprite's object. A tab that
    // lacks either is skipped, and the other tab is still wired.
    for (auto [tab, site] : {std::pair{&teamBtn, "MemberListBtn"}, std::pair{&listBtn, "ConfirmListBtn"}}) {
        Ui::UISprite* sprite = tab->Resolve(*this);
        Ui::UIButton* button = sprite ? sprite->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (!button)
            continue;
        const bool members = tab == &teamBtn;
        const char* name = site;
        button->onClick.Add([this, members, name] {
            Guarded(name, [this, members] { members ? MemberListBtn() : ConfirmListBtn(); });
        });
    }
    UIManager::Instance().HideWindowByName(c_WindowName);
    // A window the table loads shown is set up while it is being made, before
    // the manager lists it: the hide is then done on the first frame.
    m_HidePending = GetGameObject().ActiveSelf();
    AddNoticeMark();
    // s_CurrTable is static and may already stand on the request tab, so the icons are set from it
    // and not left as the template has them.
    RefrenshTabelIcon();
}

void TeamManager::OnFrame()
{
    if (!m_HidePending)
        return;
    // Cleared before the hide, so the deferred hide is tried on one frame only and cannot close
    // the window when it is opened later.
    m_HidePending = false;
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Creates the mark for open requests as a child of the point sprite. Without the sprite, the path
// or the template there is no mark, and ShowNoticeMark then does nothing.
void TeamManager::AddNoticeMark()
{
    Ui::UISprite* anchor = point.Resolve(*this);
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(c_PointingWindow);
    if (!anchor || !path)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(*path, true);
    if (!original) {
        LogSystem::Error("TeamManager: the notice mark template {0} is missing", *path);
        return;
    }
    Engine::GameObject* mark = Engine::Instantiate(*original, &anchor->GetTransform());
    if (!mark)
        return;
    mark->SetName(c_PointingWindow);
    // The offset is a third of the anchor's size on each axis: a 90 by 60 anchor gives (30, 20,
    // 0). The casts keep fractions, so a width of 50 gives about 16.67 and not 16.
    mark->GetTransform().SetLocalPosition(
        Engine::Vector3(static_cast<float>(anchor->Width()) / 3.0f, static_cast<float>(anchor->Height()) / 3.0f, 0.0f));
    mark->SetActive(false);
    pointing = mark;
}

void TeamManager::ShowNoticeMark(bool shown)
{
    if (Engine::GameObject* mark = pointing.Get())
        mark->SetActive(shown);
}

void TeamManager::ClosePanel() { UIManager::Instance().HideWindowByName(c_WindowName); }

// The refresh of the request tab empties teamDic, so coming back from it the member list counts as
// changed and is rebuilt. Without a role the rows stay as they are and only the icons change.
void TeamManager::MemberListBtn()
{
    s_CurrTable = c_MemberTab;
    const RoleView role = ReadRoleView();
    if (role.HasRole)
        RefreshTeamList(role.Group, role);
    RefrenshTabelIcon();
}

void TeamManager::ConfirmListBtn()
{
    s_CurrTable = c_ConfirmTab;
    // Opening the requests counts as having seen them, so the panel's mark and the published
    // notice both go off.
    ShowNoticeMark(false);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowPointingTeamNotice, false);
    const RoleView role = ReadRoleView();
    if (role.HasRole)
        RefreshConfirmList(role.Group, role);
    RefrenshTabelIcon();
}

void TeamManager::BackGroupInfo(const GroupInfo& group)
{
    const RoleView role = ReadRoleView();
    // This check has to come before the refresh: it looks for requests that have no row in
    // confirmDic, and the refresh would add those rows first. After a rebuild of the member list
    // confirmDic is empty, so any open request then raises the captain's mark.
    if (NeedRefreshNotice(group, role)) {
        ShowNoticeMark(true);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowPointingTeamNotice, true);
    }
    // Only the list on show is refreshed; the other one is brought up to date when its tab is
    // clicked.
    if (s_CurrTable == c_ConfirmTab)
        RefreshConfirmList(group, role);
    else
        RefreshTeamList(group, role);
    RefrenshTabelIcon();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdataMemberInfo);
}

// Returns true when the mark should go on. A false answer leaves the mark as it is, except with an
// empty request list, where it is switched off here; a lit mark therefore stays lit while known
// requests are open.
bool TeamManager::NeedRefreshNotice(const GroupInfo& group, const RoleView& role)
{
    if (role.HasRole && role.Guid != group.CreatorGuid)
        return false;
    if (group.Confirms.empty()) {
        ShowNoticeMark(false);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowPointingTeamNotice, false);
        return false;
    }
    return std::any_of(group.Confirms.begin(), group.Confirms.end(),
                       [&](const GroupMemberInfo& request) { return !HasGuid(confirmDic, request.Guid); });
}

void TeamManager::RefreshTeamList(const GroupInfo& group, const RoleView& role)
{
    // An empty member list always counts as changed, so that leftover rows go. The count catches a
    // member who left, and the guid test catches a swap at equal count: members 1, 2, 3 against
    // rows 1, 2, 4 rebuild because 3 has no row.
    const bool changed = group.Members.empty() || group.Members.size() != teamDic.size() ||
                         std::any_of(group.Members.begin(), group.Members.end(),
                                     [&](const GroupMemberInfo& member) { return !HasGuid(teamDic, member.Guid); });
    if (!changed)
        return;
    ClearRows();
    // The panel's own copy is sorted; the shared record keeps the lobby's order.
    std::vector<GroupMemberInfo> members = group.Members;
    // Captain first, then the player, then the rest, whose order the stable sort keeps. With
    // captain 7, player 5 and members 3, 5, 9, 7 the rows come out as 7, 5, 3, 9.
    const auto rank = [&](const GroupMemberInfo& member) {
        return member.Guid == group.CreatorGuid ? 0 : member.Guid == role.Guid ? 1 : 2;
    };
    std::stable_sort(members.begin(), members.end(),
                     [&](const GroupMemberInfo& a, const GroupMemberInfo& b) { return rank(a) < rank(b); });
    for (const GroupMemberInfo& member : members)
        AddItem(member, group, role);
    RepositionGrid();
}

void TeamManager::RefreshConfirmList(const GroupInfo& group, const RoleView& role)
{
    // Fewer requests than rows mean that one is settled: rows 4 and 8 against a record with only 8
    // rebuild, as 1 < 2. An added request needs no count test, since its guid has no row yet.
    const bool changed = group.Confirms.empty() || group.Confirms.size() < confirmDic.size() ||
                         std::any_of(group.Confirms.begin(), group.Confirms.end(), [&](const GroupMemberInfo& request) {
                             return !HasGuid(confirmDic, request.Guid);
                         });
    if (!changed)
        return;
    ClearRows();
    // Tested after the rows are cleared, so a player who is not the captain gets an empty list and
    // not the rows of an earlier state.
    if (role.Guid != group.CreatorGuid)
        return;
    for (const GroupMemberInfo& request : group.Confirms) {
        if (request.Guid != role.Guid)
            AddItem(request, group, role);
    }
    RepositionGrid();
}

// Builds one row and files it in the list of the current tab. Callers clear the rows beforehand
// and reposition the grid afterwards. If no row can be made, no entry is stored either, so the
// next refresh finds the guid missing and tries again.
void TeamManager::AddItem(const GroupMemberInfo& member, const GroupInfo& group, const RoleView& role)
{
    Ui::UIGrid* rows = grid.Resolve(*this);
    Engine::GameObject* row = rows ? TeamWidgets::AddRow(WindowName(), c_RowTemplate, rows->GetTransform()) : nullptr;
    if (!row)
        return;
    const bool captainRow = member.Guid == group.CreatorGuid;
    const bool ownRow = member.Guid == role.Guid;
    const bool playerIsCaptain = role.Guid == group.CreatorGuid;
    TeamWidgets::SetChildActive(*row, "leader", captainRow);
    if (s_CurrTable == c_ConfirmTab) {
        TeamWidgets::SetChildActive(*row, "No", true);
        TeamWidgets::SetChildActive(*row, "Yes", true);
        TeamWidgets::SetChildActive(*row, "leave", false);
        confirmDic.push_back({row, member});
    } else {
        TeamWidgets::SetChildActive(*row, "No", false);
        TeamWidgets::SetChildActive(*row, "Yes", false);
        // The button serves two cases: on the player's own row it leaves (text 562), and on other
        // rows the captain removes that member (text 563). The own row is tested first, so the
        // captain's own row reads 562.
        const bool leave = ownRow || playerIsCaptain;
        TeamWidgets::SetChildActive(*row, "leave", leave);
        if (leave)
            TeamWidgets::SetChildText(*row, "leave/Label", Dict::Get(ownRow ? 562 : 563));
        teamDic.push_back({row, member});
    }
    // A nick is a player's own text, so markup in it is escaped and shown as typed.
    TeamWidgets::SetChildText(*row, "name", Ui::Markup::Escape(member.Nick));
    TeamWidgets::SetChildText(*row, "lv", "LV " + std::to_string(member.Level));
    TeamWidgets::SetChildSprite(*row, "Sprite", TeamWidgets::PortraitForCell(member.HeroId));
    TeamWidgets::SetChildText(*row, "zhanli", std::to_string(member.FightingScore));
}

void TeamManager::RefrenshTabelIcon()
{
    for (auto [tab, table] : {std::pair{&teamBtn, c_MemberTab}, std::pair{&listBtn, c_ConfirmTab}}) {
        Ui::UISprite* sprite = tab->Resolve(*this);
        if (!sprite)
            continue;
        const char* name = s_CurrTable == table ? c_ActiveTab : c_InactiveTab;
        sprite->SetSpriteName(name);
        if (Ui::UIButton* button = sprite->GetGameObject().GetComponent<Ui::UIButton>())
            button->SetNormalSprite(name);
    }
}

// Both lists put their rows in the same grid, so a rebuild of one tab has to drop the rows of the
// other as well. Pointers from FindRow are invalid after this.
void TeamManager::ClearRows()
{
    for (std::vector<Row>* rows : {&teamDic, &confirmDic}) {
        for (const Row& row : *rows)
            Engine::DestroyNow(row.Object.Get());
        rows->clear();
    }
}

void TeamManager::RepositionGrid()
{
    if (Ui::UIGrid* rows = grid.Resolve(*this))
        rows->Reposition();
}

// Both refreshes empty the two lists before they add rows, so at most one is filled. Rows whose
// object is gone are left out, so the result can be shorter than the row counts.
std::vector<Engine::GameObject*> TeamManager::Rows() const
{
    std::vector<Engine::GameObject*> objects;
    for (const std::vector<Row>* rows : {&teamDic, &confirmDic})
        for (const Row& row : *rows)
            if (Engine::GameObject* object = row.Object.Get())
                objects.push_back(object);
    return objects;
}

// The result points into the vector and is valid only until that vector changes.
const TeamManager::Row* TeamManager::FindRow(const std::vector<Row>& rows, const Engine::GameObject* object)
{
    // A null object would otherwise match a stored row whose own object is gone, because that
    // reference reads as null too.
    if (!object)
        return nullptr;
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.Object.Get() == object; });
    return found == rows.end() ? nullptr : &*found;
}

void TeamManager::AgreeTeam(Engine::GameObject* object)
{
    const Row* row = FindRow(confirmDic, object);
    const RoleView role = ReadRoleView();
    if (!row || !role.HasRole)
        return;
    // Asks for room for one more: at c_MemberNumMax - 1 members the request still goes out, at the
    // maximum only the tip is shown. The row stays until a later refresh finds the request gone.
    if (role.Group.Count <= GroupInfo::c_MemberNumMax - 1)
        LogicSystem::PublishLogicEvent(LogicTopics::GeConfirmJoinGroup, role.Nickname, row->Member.Guid);
    else
        TeamWidgets::Tip(567);
}

void TeamManager::RejectTeam(Engine::GameObject* object)
{
    const Row* row = FindRow(confirmDic, object);
    if (!row)
        return;
    // The row is not removed here. The refusal is sent first and the group info is asked for after
    // it; the row goes once BackGroupInfo brings fewer requests than there are rows.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRefuseRequest, row->Member.Guid);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupInfo);
}

void TeamManager::LeaveTeam(Engine::GameObject* object)
{
    const Row* row = FindRow(teamDic, object);
    const RoleView role = ReadRoleView();
    if (!row || !role.HasRole)
        return;
    // A copy, because the erase below ends the entry that row points to while the member is still
    // needed.
    const GroupMemberInfo member = row->Member;
    const std::int32_t waiting = WorldSystem::Instance().Scenes().WaitMatchSceneId();
    // A pending wait for a match is cancelled before the quit is sent; zero or less sends no
    // cancel.
    if (waiting > 0)
        LogicSystem::PublishLogicEvent(LogicTopics::GeCancelMatch, static_cast<MatchSceneEnum>(waiting));
    LogicSystem::PublishLogicEvent(LogicTopics::GeQuitGroup, member.Nick);
    Engine::DestroyNow(row->Object.Get());
    // Besides the member's own entry this sweeps out entries whose object is already gone.
    std::erase_if(teamDic, [&](const Row& r) { return r.Object.Get() == nullptr || r.Member.Guid == member.Guid; });
    // The team record is the logic thread's: the lobby's leave push empties
    // it, so a window writing it here would race that thread.
    if (member.Guid == role.Guid)
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdataMemberInfo);
    RepositionGrid();
}

// The queued name is the sponsor's in both cases; byLeader only picks the text. Only the first
// entry opens a dialog, later ones wait, and a name already waiting is not added again:
// invitations from A, B and A leave A, B in the queue and one dialog for A.
void TeamManager::PinviteTeamHandle(const std::string& sponsor, const std::string& leader)
{
    const bool byLeader = sponsor == leader;
    const std::string& name = byLeader ? leader : sponsor;
    if (inviteName.empty()) {
        inviteName.push_back(name);
        SendDialog(byLeader ? 561 : 579, name);
        return;
    }
    if (std::find(inviteName.begin(), inviteName.end(), name) == inviteName.end())
        inviteName.push_back(name);
}

void TeamManager::SendDialog(int textId, const std::string& name)
{
    std::weak_ptr<TeamManager*> self = m_Self;
    MyAction<std::int32_t> answer([self](std::int32_t action) {
        if (std::shared_ptr<TeamManager*> panel = self.lock())
            (*panel)->Guarded("HandleDialog", [&] { (*panel)->HandleDialog(action); });
    });
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, TeamWidgets::FormatWithName(textId, name),
                                              std::string(), std::any(Dict::Get(4)), std::any(Dict::Get(9)), answer,
                                              false);
}

void TeamManager::HandleDialog(std::int32_t action)
{
    if (inviteName.empty())
        return;
    if (action == 1) {
        const RoleView role = ReadRoleView();
        // Copied before the clear destroys it. Accepting one invitation drops all the others.
        const std::string name = inviteName.front();
        inviteName.clear();
        // The same event as in AgreeTeam, seen from the other side: there it carries the player's
        // nickname and the applicant's guid, here the inviter's name and the player's own guid.
        if (role.HasRole)
            LogicSystem::PublishLogicEvent(LogicTopics::GeConfirmJoinGroup, name, role.Guid);
    } else if (action == 2) {
        // A refusal removes only the front entry: with A and B waiting, B's dialog follows.
        inviteName.erase(inviteName.begin());
        if (!inviteName.empty())
            SendDialog(561, inviteName.front());
    }
}

void TeamManager::ConfirmJoinResult(const std::string& nick, TeamOperateResult result)
{
    switch (result) {
    case TeamOperateResult::OR_Succeed: {
        // The role is read at this moment to choose the text: the captain gets 570, anyone else
        // 565, both with the nick.
        const RoleView role = ReadRoleView();
        const bool captain = role.HasRole && role.Guid == role.Group.CreatorGuid;
        TeamWidgets::TipWithName(captain ? 570 : 565, nick);
        break;
    }
    case TeamOperateResult::OR_Overflow:
        TeamWidgets::Tip(567);
        break;
    case TeamOperateResult::OR_Exists:
        TeamWidgets::Tip(583);
        break;
    case TeamOperateResult::OR_Busyness:
        TeamWidgets::Tip(564);
        break;
    case TeamOperateResult::OR_Notice:
        TeamWidgets::TipWithName(581, nick);
        break;
    case TeamOperateResult::OR_HasTeam:
        TeamWidgets::Tip(569);
        break;
    case TeamOperateResult::OR_OutDate:
        TeamWidgets::Tip(582);
        break;
    case TeamOperateResult::OR_Unknown:
        TeamWidgets::Tip(568);
        break;
    default:
        break;
    }
}

// None of these tips carries a name, so the nick is unused. A result without a case, success among
// them, shows nothing.
void TeamManager::RequestJoinResult(const std::string&, TeamOperateResult result)
{
    switch (result) {
    case TeamOperateResult::OR_Overflow:
        TeamWidgets::Tip(567);
        break;
    case TeamOperateResult::OR_Exists:
        TeamWidgets::Tip(576);
        break;
    case TeamOperateResult::OR_Busyness:
        TeamWidgets::Tip(564);
        break;
    case TeamOperateResult::OR_HasTeam:
        TeamWidgets::Tip(569);
        break;
    case TeamOperateResult::OR_Unknown:
        TeamWidgets::Tip(568);
        break;
    default:
        break;
    }
}

void TeamManager::LeaveTeamResult(const std::string& nick, TeamOperateResult result)
{
    switch (result) {
    case TeamOperateResult::OR_Succeed:
        TeamWidgets::Tip(571);
        break;
    case TeamOperateResult::OR_Kickout:
        TeamWidgets::Tip(572);
        break;
    case TeamOperateResult::OR_Dismiss:
        TeamWidgets::Tip(578);
        break;
    // Returns where the three cases above break: another member's leaving must not reach
    // EndMembership, which would clear this player's rows and close the window.
    case TeamOperateResult::OR_Notice:
        TeamWidgets::TipWithName(580, nick);
        return;
    default:
        return;
    }
    EndMembership();
}

// Clears the rows at once, without waiting for a group push. The team record itself is not
// touched.
void TeamManager::EndMembership()
{
    ClearRows();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdataMemberInfo);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void TeamManager::ChangeCaptain() { TeamWidgets::Tip(584); }

/*
 * Two sources drive the heads here: group data, which arrives by event or is read from the role,
 * decides who is shown, and shared battle data, polled each frame, moves the health bars. OnInit
 * builds the heads, and from then on any accepted group goes through SetMemberShow, which gives
 * mates to heads and resets a head whose mate changed. A head's Shared pointer links the two
 * halves: while it is null, OnFrame keeps looking for the mate's battle user, and once it is set
 * the bar follows it.
 */
#include "frontend/social/BattleTeamUI.h"

#include <algorithm>
#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/social/TeamManager.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

const Engine::Vector3 c_HeadPositions[BattleTeamUI::c_HeadCount] = {{70.0f, -203.0f, 0.0f}, {70.0f, -303.0f, 0.0f}};

// Gives null for a null head, a missing bar child or a child without the component, so callers
// test only the result.
Ui::UIProgressBar* BarOf(Engine::GameObject* head)
{
    Engine::GameObject* bar = head ? TeamWidgets::Child(*head, "HeroView-HpBar") : nullptr;
    return bar ? bar->GetComponent<Ui::UIProgressBar>() : nullptr;
}

}

// m_Heads is left out on purpose of the copied members: a copy starts with empty heads and makes
// its own in OnInit.
BattleTeamUI::BattleTeamUI(const BattleTeamUI& other)
    : WindowBase(other)
    , anchor(other.anchor)
    , flag(other.flag)
    , color1(other.color1)
    , color2(other.color2)
{ }

std::span<const WidgetPath> BattleTeamUI::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&BattleTeamUI::anchor>("UIPanel_1/UIAnchor-TopLeft", WidgetNeed::Required),
        Widget<&BattleTeamUI::flag>("UIPanel_1/UIAnchor-TopLeft/flag", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void BattleTeamUI::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("color1", color1);
    fields.Read("color2", color2);
}

void BattleTeamUI::OnInit()
{
    Subscribe(GfxTopics::GeLeaveGroupResult,
              [this](const std::string& nick, TeamOperateResult result) { LeaveTeamResult(nick, result); });
    Subscribe(GfxTopics::GeSyncGroupInfo, [this](const GroupInfo& group) { BackGroupInfo(group); });
    // Without the anchor no head is made; the later steps then find Object empty and skip the
    // widgets.
    Engine::Transform* parent = anchor.Resolve(*this);
    for (int i = 0; parent && i < c_HeadCount; ++i) {
        Engine::GameObject* head = TeamWidgets::AddRow(WindowName(), c_HeadTemplate, *parent);
        if (!head)
            break;
        // A new head stays hidden and full until SetMemberShow has a group to decide by.
        head->GetTransform().SetLocalPosition(c_HeadPositions[i]);
        head->SetActive(false);
        if (Ui::UIProgressBar* bar = BarOf(head))
            bar->SetValue(1.0f);
        m_Heads[static_cast<std::size_t>(i)].Object = head;
    }
    // A team may exist before the subscriptions above, so the first display reads the role instead
    // of waiting for an event.
    GroupInfo group;
    std::uint64_t ownGuid = 0;
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            group = role.Social().m_Group;
            ownGuid = role.m_Guid;
        }))
        SetMemberShow(group, ownGuid);
}

void BattleTeamUI::BackGroupInfo(const GroupInfo& group)
{
    std::uint64_t ownGuid = 0;
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { ownGuid = role.m_Guid; }))
        SetMemberShow(group, ownGuid);
}

void BattleTeamUI::LeaveTeamResult(const std::string& nick, TeamOperateResult result)
{
    if (result != TeamOperateResult::OR_Notice)
        return;
    // The team panel tells of a mate leaving where it is loaded; one tip a leave.
    if (!UIManager::Instance().GetWindowGoByName(TeamManager::c_WindowName))
        TeamWidgets::TipWithName(580, nick);
    // The event carries only a nickname, so the remaining members are read again from the role.
    GroupInfo group;
    std::uint64_t ownGuid = 0;
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            group = role.Social().m_Group;
            ownGuid = role.m_Guid;
        }))
        SetMemberShow(group, ownGuid);
}

void BattleTeamUI::SetMemberShow(const GroupInfo& group, std::uint64_t ownGuid)
{
    if (Ui::UISprite* captainFlag = flag.Resolve(*this)) {
        // The flag sits at y -30 when the player created the group, otherwise at y -170, a little
        // above head 1 at y -203. It is hidden while the group is empty.
        const bool captain = ownGuid == group.CreatorGuid;
        captainFlag->GetTransform().SetLocalPosition(captain ? Engine::Vector3(15.0f, -30.0f, 0.0f)
                                                             : Engine::Vector3(30.0f, -170.0f, 0.0f));
        captainFlag->GetGameObject().SetActive(group.Count > 0);
    }
    // Count includes the player: 2 shows one head, 3 shows both, and any other count shows none.
    const int shown = group.Count == 2 ? 1 : group.Count == 3 ? 2 : 0;
    // One head per mate, in member order: choosing head 1 by the first mate
    // already in the battle would draw one mate on both heads (the other
    // missing) while a mate is still loading, and a head that kept the
    // record of a mate it no longer shows would follow the wrong health.
    std::vector<const GroupMemberInfo*> mates;
    // The pointers refer into group.Members, so they must not outlive this call; the heads keep
    // copies instead.
    for (const GroupMemberInfo& member : group.Members)
        if (member.Guid != ownGuid)
            mates.push_back(&member);
    for (int i = 0; i < c_HeadCount; ++i) {
        HeadState& head = m_Heads[static_cast<std::size_t>(i)];
        const GroupMemberInfo* mate = i < static_cast<int>(mates.size()) ? mates[static_cast<std::size_t>(i)] : nullptr;
        if (Engine::GameObject* object = head.Object.Get())
            object->SetActive(i < shown);
        // This must be compared before head.Mate is overwritten. The same Guid keeps User, Shared
        // and the bar value, so a sync that only changes a level or status does not throw the bar
        // back to full.
        const bool sameMate = mate && mate->Guid == head.Mate.Guid;
        head.Mate = mate ? *mate : GroupMemberInfo();
        if (!sameMate) {
            // Another mate: full until its own battle user appears.
            head.User = GfxUserInfo();
            head.Shared.reset();
            if (Ui::UIProgressBar* bar = BarOf(head.Object.Get()))
                bar->SetValue(1.0f);
        }
        if (mate) {
            SetMemberInfo(head);
            FindUser(head);
        }
    }
}

void BattleTeamUI::SetMemberInfo(HeadState& head)
{
    Engine::GameObject* object = head.Object.Get();
    if (!object)
        return;
    TeamWidgets::SetChildText(*object, "name", Ui::Markup::Escape(head.Mate.Nick));
    TeamWidgets::SetChildText(*object, "level_label", "Lv." + std::to_string(head.Mate.Level));
    Engine::GameObject* portrait = TeamWidgets::Child(*object, "portrait");
    if (Ui::UISprite* sprite = portrait ? portrait->GetComponent<Ui::UISprite>() : nullptr) {
        // A mate who dropped or is offline is tinted with color2; an empty portrait name below
        // leaves the sprite as it was.
        sprite->SetColor(head.Mate.Status == UserState::DropOrOffline ? color2 : color1);
        const std::string name = TeamWidgets::Portrait(head.Mate.HeroId);
        if (!name.empty())
            sprite->SetSpriteName(name);
    }
}

// Takes the first battle user with the mate's nickname and fetches its shared data by actor id.
// Without a match the head is left as it is, and while Shared is null OnFrame tries again on the
// next frame.
void BattleTeamUI::FindUser(HeadState& head)
{
    if (head.Mate.Guid == 0)
        return;
    for (const GfxUserInfo& user : QORUiRoot::GfxUserInfoListForUI) {
        if (user.m_Nick != head.Mate.Nick)
            continue;
        if (head.User.m_ActorId != user.m_ActorId || head.User.m_Nick != user.m_Nick) {
            head.User.m_ActorId = user.m_ActorId;
            head.User.m_Nick = user.m_Nick;
        }
        head.User.m_Level = user.m_Level;
        head.User.m_HeroId = user.m_HeroId;
        head.Shared = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
        return;
    }
}

void BattleTeamUI::UpdateHealthBar(HeadState& head, int current, int maximum)
{
    Ui::UIProgressBar* bar = BarOf(head.Object.Get());
    // Unusable values keep the last bar value, and a maximum of at least 1 rules out division by
    // zero. Health 0 passes and empties the bar; 450 of 600 sets 0.75.
    if (current < 0 || maximum < 1 || !bar)
        return;
    bar->SetValue(static_cast<float>(current) / static_cast<float>(maximum));
}

void BattleTeamUI::OnFrame()
{
    for (HeadState& head : m_Heads) {
        if (!head.Shared)
            FindUser(head);
        if (!head.Shared)
            continue;
        const float blood = head.Shared->Blood.load();
        const float maximum = head.Shared->MaxBlood.load();
        // Truncated to whole points, as the bar counts them.
        const auto whole = [](float value) {
            // Casting a NaN or an out-of-range float to int is undefined, so finite values are
            // clamped to what an int holds and others become -1, which UpdateHealthBar rejects. A
            // maximum of 0.5 truncates to 0 and is rejected too.
            return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f)) : -1;
        };
        UpdateHealthBar(head, whole(blood), whole(maximum));
    }
}

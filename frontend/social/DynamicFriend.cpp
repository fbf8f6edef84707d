/*
 * Fills the player pop-up, shows one of its three button groups and turns button clicks into logic
 * events. OpenFor or DynamicFriendEntry supplies the player through InitPanel and SetScoreInfo,
 * and the buttons later read userInfo, userGuid and shownName from there. CheckProperty is the one
 * request with an answer handled here: m_WaitingUserInfo marks it as pending, and
 * HandleRequestUserInfo then opens the property window.
 */
#include "frontend/social/DynamicFriend.h"

#include <string_view>
#include <utility>
#include <vector>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IShowRoleProperty.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// The buttons of the three groups, each bound to the operation of its name.
struct ButtonRow {
    const char* Path;
    // The name passed to Guarded along with the action.
    const char* Site;
    void (DynamicFriend::*Action)();
};

// An operation may stand in several groups, as AddFriend and QuitTeam do, because each group has a
// button object of its own.
constexpr ButtonRow c_Buttons[] = {
    {"CloseButton", "CloseBtn", &DynamicFriend::CloseBtn},
    {"MapButtons/AddFriend", "AddFriend", &DynamicFriend::AddFriend},
    {"MapButtons/Dare", "Dare", &DynamicFriend::Dare},
    {"MapButtons/Team", "Team", &DynamicFriend::Team},
    {"MapButtons/CorpsInvite", "CorpsInvite", &DynamicFriend::CorpsInvite},
    {"MapButtons/CheckProperty", "CheckProperty", &DynamicFriend::CheckProperty},
    {"TeamMemberButtons/AddFriend", "AddFriend", &DynamicFriend::AddFriend},
    {"TeamMemberButtons/TransferLeader", "TransferLeader", &DynamicFriend::TransferLeader},
    {"TeamMemberButtons/QuitTeam", "QuitTeam", &DynamicFriend::QuitTeam},
    {"TeamMemberButtons/CheckProperty", "CheckProperty", &DynamicFriend::CheckProperty},
    {"TeamMineButtons/QuitTeam", "QuitTeam", &DynamicFriend::QuitTeam},
};

void ScreenTip(const std::string& text)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text, UIScreenTipPosEnum::AlignCenter,
                                              ScriptRuntime::Vector3());
}

}

std::span<const WidgetPath> DynamicFriend::WidgetPaths() const
{
    using W = DynamicFriend;
    // The template may lack any of these, so code that uses one must test the resolved pointer
    // first.
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::mapContainer>("MapButtons", O),
        Widget<&W::teamMemberContainer>("TeamMemberButtons", O),
        Widget<&W::teamMineContainer>("TeamMineButtons", O),
        Widget<&W::head>("HeadInfo/Head", O),
        Widget<&W::nameLabel>("HeadInfo/Name", O),
        Widget<&W::combatLabel>("HeadInfo/Combat", O),
        Widget<&W::levelLabel>("HeadInfo/Level", O),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

std::span<const char* const> DynamicFriend::ButtonPaths()
{
    // Built once and kept static, so the returned span stays valid after the call.
    static const std::vector<const char*> s_Paths = [] {
        std::vector<const char*> paths;
        for (const ButtonRow& row : c_Buttons)
            paths.push_back(row.Path);
        return paths;
    }();
    return s_Paths;
}

void DynamicFriend::OnInit()
{
    for (const ButtonRow& row : c_Buttons) {
        Engine::Transform* found = GetGameObject().GetTransform().Find(row.Path);
        // A path that is missing or carries no UIButton is passed over, so a template may hold
        // just some of the groups.
        Ui::UIButton* button = found ? found->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (!button)
            continue;
        const char* site = row.Site;
        auto action = row.Action;
        button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    }
    Subscribe(GfxTopics::GeRequestUserInfoResult,
              [this](std::int32_t result, const std::shared_ptr<const MechaInfo>& info,
                     const CharacterProperty& property) { HandleRequestUserInfo(result, info, property); });
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
        // Failures of other requests pass by, and a failed user info request counts only while
        // this pop-up is waiting for one.
        if (m_WaitingUserInfo && request == static_cast<std::int32_t>(JsonMessageID::RequestUserInfo))
            WaitForUserInfo(false);
    });
}

void DynamicFriend::OnHide()
{
    // Closed while it waits: the hint goes, and a late answer opens nothing.
    if (m_WaitingUserInfo)
        WaitForUserInfo(false);
}

void DynamicFriend::WaitForUserInfo(bool waiting)
{
    // The flag and the hint change together here. Setting the flag alone elsewhere would leave the
    // hint on screen or take it down too early.
    m_WaitingUserInfo = waiting;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, waiting);
}

void DynamicFriend::InitPanel(const GfxUserInfo& info, std::uint64_t guid, const ScriptRuntime::Vector3& position,
                              DynamicFriendType type)
{
    (void)position;
    // The record is copied because the buttons read it long after this call: QuitTeam and
    // CheckProperty use its m_Nick, TransferLeader and CheckProperty the guid.
    userInfo = info;
    userGuid = guid;
    SetHeadInfo();
    SetUIType(type);
}

void DynamicFriend::SetHeadInfo()
{
    Ui::UISprite* portrait = head.Resolve(*this);
    if (!portrait)
        return;
    const std::string sprite = TeamWidgets::Portrait(userInfo.m_HeroId);
    // An empty name leaves the sprite that was set before.
    if (!sprite.empty())
        portrait->SetSpriteName(sprite);
}

void DynamicFriend::SetUIType(DynamicFriendType type)
{
    Engine::Transform* map = mapContainer.Resolve(*this);
    Engine::Transform* member = teamMemberContainer.Resolve(*this);
    Engine::Transform* mine = teamMineContainer.Resolve(*this);
    // All three groups must resolve before any is touched; otherwise the pop-up could end up with
    // every group hidden.
    if (!map || !member || !mine)
        return;
    map->GetGameObject().SetActive(false);
    member->GetGameObject().SetActive(false);
    mine->GetGameObject().SetActive(false);
    // The map group serves every type other than TeamMine and TeamMember.
    Engine::Transform* shown = map;
    if (type == DynamicFriendType::TeamMine)
        shown = mine;
    else if (type == DynamicFriendType::TeamMember)
        shown = member;
    shown->GetGameObject().SetActive(true);
}

void DynamicFriend::SetScoreInfo(const std::string& name, std::int32_t level, std::int32_t score)
{
    if (Ui::UILabel* label = nameLabel.Resolve(*this)) {
        label->SetText(Ui::Markup::Escape(name));
        // The raw name is kept beside the escaped label text, since reading it back from the label
        // would put escape marks into the requests.
        shownName = name;
    }
    if (Ui::UILabel* label = combatLabel.Resolve(*this))
        label->SetText(std::to_string(score));
    if (Ui::UILabel* label = levelLabel.Resolve(*this))
        label->SetText("LV." + std::to_string(level));
}

std::string DynamicFriend::Nickname() { return nameLabel.Resolve(*this) ? shownName : std::string(); }

void DynamicFriend::CloseBtn() { UIManager::Instance().HideWindowByName(c_WindowName); }

void DynamicFriend::AddFriend() { LogicSystem::PublishLogicEvent(LogicTopics::GeAddFriend, Nickname()); }

void DynamicFriend::Dare() { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestDareByNickname, Nickname()); }

void DynamicFriend::CorpsInvite()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsInviteOthersByName, Nickname());
}

void DynamicFriend::Team()
{
    const std::string name = Nickname();
    int count = 0;
    std::uint64_t own = 0;
    std::uint64_t leader = 0;
    bool member = false;
    std::string ownNickname;
    // Copies out just what the checks below need, so the tips and the request are published after
    // the role has been read, not from inside the callback.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        count = role.Social().m_Group.Count;
        own = role.m_Guid;
        leader = role.Social().m_Group.CreatorGuid;
        ownNickname = role.m_Nickname;
        // Members are matched by nickname against the raw name; the escaped form could miss a
        // player whose name holds markup characters.
        for (const GroupMemberInfo& mate : role.Social().m_Group.Members)
            member = member || mate.Nick == name;
    });
    // Inside a team only its creator may invite. With count 3, own 7 and leader 9 the click ends
    // here with a tip; with count 0 the leader is not looked at.
    if (count != 0 && own != leader) {
        ScreenTip(Dict::Get(c_TipNotLeader));
        return;
    }
    // The escaped form is for the tips alone; the invitation below carries the raw name.
    const std::string shown = Ui::Markup::Escape(name);
    if (member) {
        ScreenTip(Dict::Format(c_TipAlreadyMember, shown));
        return;
    }
    // The tip tells the two cases apart: 560 when a team exists already, 577 when the player has
    // none yet.
    ScreenTip(Dict::Format(count != 0 ? c_TipInvited : c_TipInvitedNewTeam, shown));
    LogicSystem::PublishLogicEvent(LogicTopics::GePinviteTeam, ownNickname, name);
}

void DynamicFriend::QuitTeam()
{
    // The nickname sent is that of the player shown, so one operation serves both another member's
    // entry and the player's own. Without a current role nothing is sent, but the pop-up still
    // closes.
    if (LobbyClient::Instance().HasCurrentRole())
        LogicSystem::PublishLogicEvent(LogicTopics::GeQuitGroup, userInfo.m_Nick);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void DynamicFriend::TransferLeader()
{
    // The new leader is named by guid, not by nickname, so this does not depend on the name label.
    LogicSystem::PublishLogicEvent(LogicTopics::GeChangeGroupLeader, userGuid);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void DynamicFriend::CheckProperty()
{
    // The wait must start before the request goes out: an answer that arrived during the publish
    // would otherwise be dropped as another window's.
    WaitForUserInfo(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestUserInfo, userGuid, userInfo.m_Nick);
}

void DynamicFriend::HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& info,
                                          const CharacterProperty& property)
{
    // Another window's request is that window's to answer.
    if (!m_WaitingUserInfo)
        return;
    // Ending the wait before looking at the result takes the hint down for every outcome, and a
    // second answer to the same request is then ignored.
    WaitForUserInfo(false);
    if (result == c_ResultOffline) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke, Dict::Get(c_TipOffline),
                                                  UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
        return;
    }
    // Result 20 has shown its tip above; any other value but 0 ends here without a message.
    if (result != 0)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject(c_PropertyWindow);
    // Filling comes before showing, so with an info at hand the window does not first appear with
    // the player viewed before.
    if (window && info)
        Environment::Instance().ShowRoleProperty->InitUI(*window, *info, property);
    windows.ShowWindowByName(c_PropertyWindow);
}

bool DynamicFriend::OpenFor(const GfxUserInfo& info, std::uint64_t guid, DynamicFriendType type, std::int32_t score)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject(c_WindowName);
    if (!window)
        return false;
    if (DynamicFriend* popup = window->GetComponent<DynamicFriend>()) {
        // Both calls are needed before showing: InitPanel sets the record and the button group,
        // SetScoreInfo the name that Nickname returns. Without the second, AddFriend, Dare and
        // Team would still act on the player shown earlier.
        popup->InitPanel(info, guid, ScriptRuntime::Vector3(), type);
        popup->SetScoreInfo(info.m_Nick, info.m_Level, score);
    }
    windows.ShowWindowByName(c_WindowName);
    return true;
}

DynamicFriendEntry& DynamicFriendEntry::Instance()
{
    static DynamicFriendEntry s_Entry;
    return s_Entry;
}

bool DynamicFriendEntry::InitPanel(Engine::GameObject& friendWindow, const GfxUserInfo& info, std::uint64_t userGuid,
                                   DynamicFriendType type)
{
    // The window object comes from the caller, so it may carry no DynamicFriend; false then means
    // that nothing was changed.
    DynamicFriend* popup = friendWindow.GetComponent<DynamicFriend>();
    if (!popup)
        return false;
    popup->InitPanel(info, userGuid, ScriptRuntime::Vector3(), type);
    return true;
}

bool DynamicFriendEntry::SetScoreInfo(Engine::GameObject& friendWindow, const std::string& name, std::int32_t level,
                                      std::int32_t score)
{
    // Meant to follow InitPanel on the same object, since it sets the name the requests by
    // nickname use.
    DynamicFriend* popup = friendWindow.GetComponent<DynamicFriend>();
    if (!popup)
        return false;
    popup->SetScoreInfo(name, level, score);
    return true;
}

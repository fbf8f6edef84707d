#pragma once
// The player info pop-up, the window "DynamicFriend": another player's
// portrait, nickname, fight score and level, and the button group that suits
// where the player was clicked (a player met in a scene, another member of a
// team the player leads, the player's own entry).  Openers fetch the window
// object, call InitPanel then SetScoreInfo and show it by name.  Every button
// is a request to the lobby; the one result it follows is the property view's,
// under a waiting hint that its answer, a failure, the request's loss with
// the link or the pop-up's close takes down.  It subscribes once, at set-up,
// so an answer that comes while it is hidden still finds it.
// The nickname comes from a player: the label shows it escaped, the requests
// carry it as it was given.  Main thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/Interfaces/IDynamicFriend.h"
#include "frontend/windows/WindowBase.h"

class MechaInfo;
class CharacterProperty;

using DynamicFriendType = IDynamicFriend::DynamicFriendType;

class DynamicFriend : public WindowBase {
public:
    static constexpr const char* c_WindowName = "DynamicFriend";
    static constexpr const char* c_PropertyWindow = "ShowRoleProperty";
    static constexpr int c_TipInvited = 560;
    static constexpr int c_TipNotLeader = 574;
    static constexpr int c_TipAlreadyMember = 575;
    static constexpr int c_TipInvitedNewTeam = 577;
    static constexpr int c_TipOffline = 6000;
    static constexpr int c_ResultOffline = 20;

    DynamicFriend()
        : WindowBase(WindowFamily::Toolkit)
    { }
    DynamicFriend(const DynamicFriend& other)
        : WindowBase(other)
        , mapContainer(other.mapContainer)
        , teamMemberContainer(other.teamMemberContainer)
        , teamMineContainer(other.teamMineContainer)
        , head(other.head)
        , nameLabel(other.nameLabel)
        , combatLabel(other.combatLabel)
        , levelLabel(other.levelLabel)
        , closeButton(other.closeButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    // The paths of the buttons bound to the operations below.
    static std::span<const char* const> ButtonPaths();

    // What a team window does for a clicked member: fetch the pop-up's
    // object (loaded hidden when needed), fill it and show it.  False, with
    // nothing shown, when the window table gives no pop-up.
    static bool OpenFor(const GfxUserInfo& info, std::uint64_t guid, DynamicFriendType type, std::int32_t score);

    void InitPanel(const GfxUserInfo& info, std::uint64_t guid, const ScriptRuntime::Vector3& position,
                   DynamicFriendType type);
    void SetScoreInfo(const std::string& name, std::int32_t level, std::int32_t score);

    // The buttons.
    void CloseBtn();
    void AddFriend();
    void Dare();
    void CorpsInvite();
    void Team();
    void QuitTeam();
    void TransferLeader();
    void CheckProperty();

    void HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& info,
                               const CharacterProperty& property);

    const GfxUserInfo& UserInfo() const { return userInfo; }
    std::uint64_t UserGuid() const { return userGuid; }

    Ui::WidgetRef<Engine::Transform> mapContainer;
    Ui::WidgetRef<Engine::Transform> teamMemberContainer;
    Ui::WidgetRef<Engine::Transform> teamMineContainer;
    Ui::WidgetRef<Ui::UISprite> head;
    Ui::WidgetRef<Ui::UILabel> nameLabel;
    Ui::WidgetRef<Ui::UILabel> combatLabel;
    Ui::WidgetRef<Ui::UILabel> levelLabel;
    Ui::WidgetRef<Engine::Transform> closeButton;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void SetHeadInfo();
    void SetUIType(DynamicFriendType type);
    // The nickname the requests carry: the one shown on the name label, or
    // "" when the template has no name label.
    std::string Nickname();
    void BindButton(const std::string& path, const char* site, void (DynamicFriend::*action)());
    void WaitForUserInfo(bool waiting);

    GfxUserInfo userInfo;
    std::uint64_t userGuid = 0;
    std::string shownName;
    // The property view was asked for and its answer has not come.
    bool m_WaitingUserInfo = false;
};

// The typed entry other windows reach the pop-up through.
class DynamicFriendEntry final : public IDynamicFriend {
public:
    static DynamicFriendEntry& Instance();

    bool InitPanel(Engine::GameObject& friendWindow, const GfxUserInfo& info, std::uint64_t userGuid,
                   DynamicFriendType type) override;
    bool SetScoreInfo(Engine::GameObject& friendWindow, const std::string& name, std::int32_t level,
                      std::int32_t score) override;
};

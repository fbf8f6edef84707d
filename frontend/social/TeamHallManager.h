#pragma once
// The team hall, the window "TeamHallUI": the type toggles ("总览" and one
// per team type), the other players' teams of the chosen type (a join
// request from each row), and while the player is in a team the own team
// with its slots, the add buttons that open "InviteTeamUI" and the quit,
// change-type and join-request buttons; the enter button creates a team or
// starts its battle, the auto-match button starts or stops matching.
// Subscribed while shown.  Main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/windows/WindowBase.h"

// A listed team ("UI/Team/HallTeamItem").
class HallTeamItemManager : public Engine::Component {
public:
    void Init(const GroupInfo& info);

private:
    void RequestJoin();

    std::string m_GroupName;
    bool m_Bound = false;
};

class TeamHallManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TeamHallUI";
    static constexpr const char* c_RowTemplate = "UI/Team/HallTeamItem";
    static constexpr int c_SlotCount = GroupInfo::c_MemberNumMax;

    TeamHallManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TeamHallManager(const TeamHallManager& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    static std::string GetTeamTypeName(int type);

    void RefreshUI();
    void RefreshTeamList();
    void OnEnter();
    void OnAutoMatch();
    void OnRefresh();
    // A click on an own team slot: the player info pop-up for that member.
    void MemberClick(std::size_t slotIndex);
    void OnQuit();

    GroupType CurrentSearchType() const { return currentSearchType; }
    std::vector<Engine::GameObject*> Rows() const;

    Ui::WidgetRef<Engine::Transform> noTeam;
    Ui::WidgetRef<Engine::Transform> haveTeam;
    Ui::WidgetRef<Ui::UIButton> quitTeamButton;
    Ui::WidgetRef<Ui::UIButton> refreshButton;
    Ui::WidgetRef<Ui::UIButton> changeTypeButton;
    Ui::WidgetRef<Ui::UIButton> applyListButton;
    Ui::WidgetRef<Ui::UIButton> enterButton;
    Ui::WidgetRef<Ui::UILabel> enterButtonLabel;
    Ui::WidgetRef<Ui::UIButton> autoMatchButton;
    Ui::WidgetRef<Ui::UILabel> autoMatchButtonLabel;
    Ui::WidgetRef<Engine::Transform> myTeam;
    Ui::WidgetRef<Ui::UILabel> myTeamName;
    Ui::WidgetRef<Engine::Transform> myTeamMember1;
    Ui::WidgetRef<Engine::Transform> myTeamMember2;
    Ui::WidgetRef<Engine::Transform> myTeamMember3;
    Ui::WidgetRef<Ui::UIButton> myTeamAddbtn1;
    Ui::WidgetRef<Ui::UIButton> myTeamAddbtn2;
    Ui::WidgetRef<Ui::UIGrid> typeGrid;
    Ui::WidgetRef<Ui::UIToggle> typeToggle;
    Ui::WidgetRef<Ui::UIGrid> noTeamGrid;
    Ui::WidgetRef<Ui::UIGrid> haveTeamGrid;
    Ui::WidgetRef<Ui::UIScrollView> noTeamScrollView;
    Ui::WidgetRef<Ui::UIScrollView> haveTeamScrollView;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    struct RoleView {
        bool HasRole = false;
        std::uint64_t Guid = 0;
        std::string Nickname;
        GroupInfo Group;
    };
    static RoleView ReadRoleView();

    void BuildTypeToggles();
    void BindButtons();
    void ChooseType(GroupType type);
    void SetButtonEnable(bool enable);
    void RefreshMyTeam(const RoleView& role);
    // The member slots in order, and the add buttons: entry i on slot i + 1.
    std::array<Ui::WidgetRef<Engine::Transform>*, c_SlotCount> MemberSlots();
    std::array<Ui::WidgetRef<Ui::UIButton>*, c_SlotCount - 1> AddButtons();

    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
    bool hadTeam = false;
    GroupType currentSearchType = GroupType::UNKNOWN;
    std::uint64_t previousTeamGuid = 0;
};

#pragma once
// The team side panel of the main city, the window "MainCityTeamUI": a task
// tab and a team tab; without a team the create and team-hall buttons, in a
// team one row per member; the searching hint while the team auto-matches
// and the request hint while join requests the player has not seen wait
// (a click opens "TeamApplyList").  It only follows the team: the team panel
// ("Team") owns the invitations and the tips of leaving, since two owners
// would put up two dialogs for one invitation (the second acceptance sent
// in vain) and two tips for one leave.  Subscribed from its
// set-up until "ge_ui_unsubscribe", shown or not.  Main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "frontend/social/DynamicFriend.h"
#include "frontend/windows/WindowBase.h"

class MainCityTeamUI : public WindowBase {
public:
    static constexpr const char* c_WindowName = "MainCityTeamUI";
    static constexpr const char* c_RowTemplate = "UI/Team/MainUITeamItem";
    enum class MainCityToggleType : int { Task = 0, Team = 1 };

    MainCityTeamUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MainCityTeamUI(const MainCityTeamUI& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void RefreshTeamUI();
    void RefreshTeamList();
    void CheckConfirms();
    void HideRequestHint();
    void OnCreateTeam();
    void OnTaskToggle();
    void OnTeamToggle();
    void OnTeamHallButton();
    void OpenTeamHall();
    // A member row's click: the player info pop-up for the row's member (for
    // the own row, the role's card), with the row's kind of buttons.
    void TeamItemClick(DynamicFriendType kind, Engine::GameObject& row);

    MainCityToggleType Type() const { return type; }
    std::vector<Engine::GameObject*> Rows() const;

    Ui::WidgetRef<Ui::UIButton> createTeamButton;
    Ui::WidgetRef<Ui::UIButton> teamHallButton;
    Ui::WidgetRef<Ui::UIButton> taskToggle;
    Ui::WidgetRef<Ui::UIButton> teamToggle;
    Ui::WidgetRef<Engine::Transform> noTeam;
    Ui::WidgetRef<Engine::Transform> hadTeam;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIButton> requestHint;
    Ui::WidgetRef<Engine::Transform> searchTeamHint;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void StartOpeningTeamHall();
    static void SetShown(Engine::Transform* object, bool shown);

    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
    MainCityToggleType type = MainCityToggleType::Task;
    std::vector<GroupMemberInfo> oldConfirms;
};

#pragma once
// The team type choice, the window "ChangeTeamType": one entry per team type
// with a scene row, the team's type switched on; the confirm button sends
// the chosen type and hides the window.  Set up once; subscribes to nothing.
// Main thread.

#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "frontend/windows/WindowBase.h"

// An entry ("UI/Team/ChangeTeamTypeItem").
class ChangeTeamTypeItemManager : public Engine::Component {
public:
    void Init(const std::string& title, GroupType value);
    GroupType Type() const { return type; }

private:
    GroupType type = GroupType::UNKNOWN;
};

class ChangeTeamTypeManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ChangeTeamType";
    static constexpr const char* c_ItemTemplate = "UI/Team/ChangeTeamTypeItem";

    ChangeTeamTypeManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ChangeTeamTypeManager(const ChangeTeamTypeManager& other)
        : WindowBase(other)
        , grid(other.grid)
        , okButton(other.okButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    GroupType CurrentType() const { return currentType; }
    void OnConfirm();

    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UIButton> okButton;

protected:
    void OnInit() override;

private:
    void InitList();

    GroupType currentType = GroupType::UNKNOWN;
};

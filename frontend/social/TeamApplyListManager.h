#pragma once
// The join requests of the player's team, the window "TeamApplyList": one
// row per request as they stood when the window object was set up; each row
// accepts or refuses, and goes once answered.  Each showing darkens the
// main-city panel's request hint.  Subscribed until "ge_ui_unsubscribe".
// Main thread.

#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIGrid.h"
#include "frontend/windows/WindowBase.h"

// A request row ("UI/Team/TeamApplyItem").
class TeamApplyItemManager : public Engine::Component {
public:
    void Init(const GroupMemberInfo& info);

private:
    void Answer(bool accept);

    GroupMemberInfo m_Info;
    bool m_Bound = false;
};

class TeamApplyListManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TeamApplyList";
    static constexpr const char* c_RowTemplate = "UI/Team/TeamApplyItem";

    TeamApplyListManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TeamApplyListManager(const TeamApplyListManager& other)
        : WindowBase(other)
        , grid(other.grid)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void TeamApplyHandle(Engine::GameObject* row);
    std::vector<Engine::GameObject*> Rows() const;

    Ui::WidgetRef<Ui::UIGrid> grid;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void RefreshList();

    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
};

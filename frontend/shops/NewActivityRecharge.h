/*
 * Declares a page that fills VIP progress widgets and up to six offer cells when shown, and
 * reports recharge results with a tip. The widget members are references resolved at each use
 * through the paths that WidgetPaths returns, and a resolved widget can be null.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class NewActivityRecharge final : public WindowBase {
public:
    // Fill asks for cells 0 to 5; a child of Items beyond that is not set up by this page.
    static constexpr int c_CellCount = 6;

    NewActivityRecharge()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityRecharge(const NewActivityRecharge& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void Fill();
    // Turns the window's VIP tab toggle on, which shows the VIP page.
    void CheckPrivilege();
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    // Null when Items is missing or the index lies outside its children.
    NewRechargeItem* Cell(int index);

    Ui::WidgetRef<Ui::UILabel> CurrentVipLabel;
    Ui::WidgetRef<Ui::UILabel> CurrentProgressVipLabel;
    Ui::WidgetRef<Ui::UILabel> NextProgressVipLabel;
    Ui::WidgetRef<Ui::UIProgressBar> ProgressBar;
    Ui::WidgetRef<Ui::UILabel> ProgressLabel;
    Ui::WidgetRef<Ui::UILabel> NextVipLevelNeedDiamond;
    Ui::WidgetRef<Ui::UIButton> PrivilegeButton;
    Ui::WidgetRef<Engine::Transform> Items;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    // Also run by itself when new user base info arrives.
    void FillProgress();
};

/*
 * Declares the first-recharge window: a greeting by nickname, a row of reward cells built once at
 * start, and a button leading to the recharge window. The reward list and the layout are
 * compile-time constants, so changing the offer means changing them here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/windows/WindowBase.h"

class FirstPayPanel : public WindowBase {
public:
    static constexpr int c_ButtonText = 1401;
    // The order here is the order of the cells from left to right; a fifth entry would stand at x
    // = 331.
    static constexpr std::array<RechargeInfo, 4> c_Rewards{{{14101, 11}, {43107, 41}, {410001, 51}, {303011, 91}}};
    // Cell i stands at (c_FirstX + c_Step * i, c_Y, 0), local to the panel.
    static constexpr float c_FirstX = -69.0f;
    static constexpr float c_Step = 100.0f;
    static constexpr float c_Y = -72.0f;

    FirstPayPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FirstPayPanel(const FirstPayPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    // Turns the recharge window to its offers tab.
    void RechargeButton();
    static Engine::Vector3 CellPosition(int index);
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Cells() const { return m_Cells; }

    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> playerName;
    Ui::WidgetRef<Ui::UILabel> btnName;
    Ui::WidgetRef<Ui::UIButton> recharge;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    bool m_HasRole = false;
    std::string m_Nickname;
    // Holds only the cells that were really created, so it can be shorter than c_Rewards and its
    // indexes need not match.
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Cells;
};

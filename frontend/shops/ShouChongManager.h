#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// The first-recharge tab: the first recharge's reward for the role's hero,
// and one button that goes to the recharge window before any recharge,
// claims (9, 0) after one, and stays disabled once the reward is taken.
// The role's new base values (a recharge) rebuild it while it is shown.
class ShouChongManager final : public WindowBase {
public:
    static constexpr int c_HintText = 1175;
    static constexpr int c_GoRechargeText = 1401;
    static constexpr int c_ClaimText = 1402;
    static constexpr int c_TakenText = 1419;
    static constexpr int c_IconCount = 3;

    ShouChongManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ShouChongManager(const ShouChongManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    void InitUI();
    void HandleFirstRecharge(std::int32_t result, std::int32_t type, std::int32_t arg);

    Ui::WidgetRef<Ui::UILabel> hint;
    Ui::WidgetRef<Engine::Transform> awardIcons;
    Ui::WidgetRef<Ui::UIButton> vipButton;
    Ui::WidgetRef<Ui::UILabel> buttonLable;

protected:
    void OnInit() override;
    void OnShow() override;
};

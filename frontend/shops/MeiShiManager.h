/*
 * Declares the daily meal page, which offers two meals by the local hour and lets the player claim
 * each through a single button.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class MeiShiManager final : public WindowBase {
public:
    static constexpr int c_FirstMealText = 1172;
    static constexpr int c_SecondMealText = 1173;
    static constexpr int c_StaminaText = 1174;

    MeiShiManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MeiShiManager(const MeiShiManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitUI();
    // Acts only on result 0 with type 12; arg then picks the stamina amount, 0 for the first meal
    // and any other value for the second.
    void HandleFoodReward(std::int32_t result, std::int32_t type, std::int32_t arg);

    // The local hour (0 to 23); tests set their own (none: the device's clock).
    static void SetHourForTests(std::function<int()> hour);
    // Decides which meal InitUI offers; the page asks for it only when it is filled, so an open
    // page does not follow the clock.
    static int LocalHour();

    Ui::WidgetRef<Ui::UILabel> timeHint1;
    Ui::WidgetRef<Ui::UILabel> timeHint2;
    Ui::WidgetRef<Ui::UIButton> claimButton;

protected:
    void OnInit() override;
    void OnShow() override;
};

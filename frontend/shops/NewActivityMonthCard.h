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

class NewActivityMonthCard final : public WindowBase {
public:
    static constexpr int c_CardCount = 3;
    static constexpr int c_DaysLeftText = 1432;
    static constexpr int c_ClaimedLabelText = 1431;

    NewActivityMonthCard()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityMonthCard(const NewActivityMonthCard& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Fill();
    // Card 0 week, 1 month, 2 life: "ge_get_activity_reward" (card + 1, 0).
    static void Claim(int card);
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);

    // Per card: "Week", "Month", "Life", each with "Claim" (its label
    // "Claim/Label"), "Cost" holding the purchase button "Cost/Buy", and
    // (week and month) "DaysLeft".
    static constexpr std::array<const char*, c_CardCount> c_CardPaths{"Week", "Month", "Life"};
    Engine::GameObject* CardPart(int card, const char* part) const;

protected:
    void OnInit() override;
    void OnShow() override;
};

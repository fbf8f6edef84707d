#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/ActivityRewardPage.h"
#include "frontend/windows/WindowBase.h"

// A recharge page: one row a table row, rebuilt on the role's base values
// too (a recharge made while it is open shows at once).
template <class Reward>
class RechargeRewardPage final : public ActivityRewardPage {
public:
    static constexpr std::string_view c_RowTemplate = Reward::c_RowTemplate;
    static constexpr std::int32_t c_ClaimType = Reward::c_ClaimType;

    RechargeRewardPage() = default;
    RechargeRewardPage(const RechargeRewardPage& other) = default;
    // HandleTotalRecharge and HandleDailyRecharge: an answer for the page's
    // type rebuilds the row it names.
    void HandleRechargeReward(std::int32_t result, std::int32_t type, std::int32_t argument)
    {
        HandleReward(result, type, argument);
    }

protected:
    std::string_view RowTemplate() const override { return c_RowTemplate; }
    int RowCount() const override { return Reward::RowCount(); }
    std::int32_t ClaimType() const override { return c_ClaimType; }
    bool RebuildsOnBaseInfo() const override { return true; }
};

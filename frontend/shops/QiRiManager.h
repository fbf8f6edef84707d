/*
 * Fits a reward page of seven rows onto ActivityRewardPage. The overrides hand the base its row
 * template, row count and claim type, and a weekly answer goes straight on to the base's
 * HandleReward.
 */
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

class QiRiManager final : public ActivityRewardPage {
public:
    static constexpr std::string_view c_RowTemplate = "UI/News/QiRiItem";
    /* Independent of days, though both are 7: this is the claim type, days is the number of rows. */
    static constexpr std::int32_t c_ClaimType = 7;

    QiRiManager() = default;
    QiRiManager(const QiRiManager& other) = default;
    void HandleWeeklyReward(std::int32_t result, std::int32_t type, std::int32_t argument)
    {
        HandleReward(result, type, argument);
    }

    /* RowCount() reads this on each call, so a new value counts from the next call on. */
    int days = 7;

protected:
    std::string_view RowTemplate() const override { return c_RowTemplate; }
    int RowCount() const override { return days; }
    std::int32_t ClaimType() const override { return c_ClaimType; }
    bool RebuildsOnBaseInfo() const override { return false; }
};

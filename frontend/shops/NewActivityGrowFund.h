/*
 * Declares the growth fund page, whose cells are components found under a list and not fields of
 * the window. The two answer handlers are public and take the raw message values, and both refresh
 * the page through Fill.
 */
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
#include "frontend/shops/BonusPanels.h"
#include "frontend/windows/WindowBase.h"

class NewActivityGrowFund final : public WindowBase {
public:
    NewActivityGrowFund()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityGrowFund(const NewActivityGrowFund& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Can be called at any time after the widgets exist; it reads the role again and redraws the
    // button and every cell.
    void Fill();
    void Buy() const;
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);
    // The level cells under "Items", in list order.
    std::vector<NewActivityGrowFundItem*> Items();

    Ui::WidgetRef<Ui::UIButton> BuyButton;
    // A plain Transform is enough, because only its children are walked.
    Ui::WidgetRef<Engine::Transform> ItemList;

protected:
    void OnInit() override;
    void OnShow() override;
};

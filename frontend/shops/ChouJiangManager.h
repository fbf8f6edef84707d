#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class ChouJiangManager final : public WindowBase {
public:
    static constexpr int MONEY_DATA_ID = 1;
    static constexpr int DIAMOND_DATA_ID = 2;
    static constexpr int MONEY_TYPE = 1;
    static constexpr int DIAMOND_TYPE = 2;
    // Draw types: money single and ten times, diamond single and ten times.
    static constexpr std::int32_t c_MoneyOnce = 1;
    static constexpr std::int32_t c_MoneyTen = 2;
    static constexpr std::int32_t c_DiamondOnce = 3;
    static constexpr std::int32_t c_DiamondTen = 4;
    static constexpr int c_MoneyFreeText = 1176;
    static constexpr int c_DiamondFreeText = 1177;

    ChouJiangManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ChouJiangManager(const ChouJiangManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void RefreshUI();
    void HandleSyncInfo();
    void HandleLuckDraw(std::int32_t result, std::int32_t type, bool isFree, const std::vector<std::int32_t>& ids,
                        const std::vector<std::int32_t>& counts);
    // The count-downs and the free flags, from the due times.
    void Step();

    bool IsMoneyFree() const { return isMoneyFree; }
    bool IsDiamondFree() const { return isDiamondFree; }
    bool HaveMoneyFreeTimes() const { return haveMoneyFreeTimes; }
    bool Synced() const { return m_Synced; }

    Ui::WidgetRef<Ui::UIButton> moneyOnceButton;
    Ui::WidgetRef<Ui::UIButton> moneyTenButton;
    Ui::WidgetRef<Ui::UILabel> moneyOnceFree;
    Ui::WidgetRef<Ui::UILabel> moneyOnceCost;
    Ui::WidgetRef<Ui::UILabel> moneyTenCost;
    Ui::WidgetRef<Ui::UILabel> moneyLeftTime;
    Ui::WidgetRef<Ui::UIButton> diamondOnceButton;
    Ui::WidgetRef<Ui::UIButton> diamondTenButton;
    Ui::WidgetRef<Ui::UILabel> diamondOnceFree;
    Ui::WidgetRef<Ui::UILabel> diamondOnceCost;
    Ui::WidgetRef<Ui::UILabel> diamondTenCost;
    Ui::WidgetRef<Ui::UILabel> diamondLeftTime;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    // Subscribes and asks the lobby for the free-draw state.
    void Activate();

    // The sync answer due times, in client timestamp seconds.
    std::int64_t moneyTimeOfFree = 0;
    std::int64_t diamondTimeOfFree = 0;
    bool isMoneyFree = false;
    bool isDiamondFree = false;
    bool haveMoneyFreeTimes = true;
    // A state answer came since the showing.
    bool m_Synced = false;
    // Shown, the question to the lobby not asked yet.
    bool m_Pending = false;
};

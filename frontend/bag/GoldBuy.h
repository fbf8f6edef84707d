#pragma once
// The gold purchase window ("GoldBuy"): diamonds for coins, once or ten times
// in a row.  The window shows the role's purchase count against its VIP
// limit and the price of the next purchase; the lobby decides and answers
// every "ge_midas_touch" with a result.  A success refills the window and
// floats the coins gained ("GoldBuyDlg"); a failure shows one dialog.  The
// ten-purchase sends ten requests 0.1 s of game time apart, without waiting
// for their results, and shows only its first failure.  Main thread.

#include <span>

#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

enum class GeneralOperationResult : int;

class GoldBuy : public WindowBase {
public:
    static constexpr const char* c_WindowName = "GoldBuy";
    static constexpr const char* c_FloatName = "GoldBuyDlg";
    static constexpr int c_TenBuyCount = 10;
    // Game time between the requests of a ten-purchase.
    static constexpr float c_TenBuyInterval = 0.1f;
    static constexpr float c_FloatRecycleSeconds = 5.0f;

    GoldBuy()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GoldBuy(const GoldBuy& other) = default;

    void SetGoldBuyInfo();
    void BuyOne();
    void BuyTen();
    void CloseWindow();
    void Buyresult(GeneralOperationResult result);
    // The coin-purchase limit of a VIP level: its row's, else 10 per level (10 below 1).
    static int PurchaseLimit(int vipLevel);

    bool SignTenBuy() const { return signtenbuy; }
    // A ten-purchase is still sending its requests.
    bool TenBuyRunning() const { return IsRoutineRunning(m_TenBuy); }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> tip;
    Ui::WidgetRef<Ui::UILabel> moneyMount;
    Ui::WidgetRef<Ui::UILabel> zuanMount;
    Ui::WidgetRef<Ui::UIButton> buyOneButton;
    Ui::WidgetRef<Ui::UIButton> buyTenButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void SendRequest();
    void BuyMoneyTip(int amount);

    bool signtenbuy = false;
    bool signshowtip = false;
    Engine::RoutineHandle m_TenBuy;
};

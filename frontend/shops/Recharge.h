#pragma once
// The recharge window, "Recharge": four tab buttons over four panels, the
// recharge offers (RechargePanel), VIP (VipPanel), first recharge
// (FirstPayPanel) and payment rebate (ActivityRechargePanel).  A tab click
// shows its panel, chosen by the button's object name, and marks its
// button.  The other panels turn the window to its offers tab through
// "firstpay_to_recharge"; the subscription lives from creation to
// destruction or "ge_ui_unsubscribe", so a hidden window still switches.
// No tab is chosen at start: the panels show as the template left them.
// Main thread only.

#include <array>
#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/shops/FirstPayPanel.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/shops/RechargePanel.h"
#include "frontend/shops/VipPanel.h"
#include "frontend/windows/WindowBase.h"

// The tabs OpenType takes.
enum class RechargeOpenType : int { Recharge_t = 0, Vip_t = 1, Activity_t = 2, FirstPay_t = 3 };

class Recharge : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Recharge";
    static constexpr int c_ButtonNumber = 4;
    static constexpr const char* c_TabSelected = "biao-qian-an-niu2";
    static constexpr const char* c_TabNormal = "biao-qian-an-niu1";
    // The button objects' names, which decide the panel a click shows.
    static constexpr const char* c_FirstRechargeTab = "3FirstRecharge";
    static constexpr const char* c_RechargeTab = "1Recharge";
    static constexpr const char* c_VipTab = "2VIP";
    static constexpr const char* c_ActivityTab = "4activity";

    Recharge()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Recharge(const Recharge& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    // Shows the panel the button names and marks it; null does nothing.
    void OnButtonClick(Ui::UIButton* button);
    // The tab of a RechargeOpenType value; any other value does nothing.
    void OpenType(int type);
    void OpenType(RechargeOpenType type) { OpenType(static_cast<int>(type)); }
    // Shows the money purchase window "GoldBuy".
    void AddMoney();
    // Nothing: the diamond purchase is made from the activity panels.
    void AddDiamond() { }
    void CloseBtn();

    // Tab button i in index order (first recharge, offers, VIP, rebate).
    Ui::UIButton* TabButton(int index);

    Ui::WidgetRef<Ui::UIButton> firstRechargeButton;
    Ui::WidgetRef<Ui::UIButton> rechargeButton;
    Ui::WidgetRef<Ui::UIButton> vipButton;
    Ui::WidgetRef<Ui::UIButton> activityButton;
    Ui::WidgetRef<RechargePanel> rechargePanel;
    Ui::WidgetRef<VipPanel> vipPanel;
    Ui::WidgetRef<ActivityRechargePanel> activityRechargePanel;
    Ui::WidgetRef<FirstPayPanel> firstPayPanel;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> addMoneyButton;
    Ui::WidgetRef<Ui::UIButton> addDiamondButton;

    void OnStart() override;

protected:
    void OnInit() override;

private:
    void SetPanelActive(Engine::Component* panel, bool active);
    static void PaintTab(Ui::UIButton& button, bool selected);
};

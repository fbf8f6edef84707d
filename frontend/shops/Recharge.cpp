/*
 * Switches one window between four panels by its tab buttons. A click hooked in OnStart, a call to
 * OpenType and the topic subscribed in OnInit all go through OnButtonClick, which hides the
 * panels, shows the one matching the button's object name and repaints the tabs. No field records
 * the current tab: it shows only in which panel is active and which sprite each button carries.
 * Widgets are resolved again at each use, and a button or panel that does not resolve is skipped.
 */
#include "frontend/shops/Recharge.h"

#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/shops/RechargePanel.h"
#include "frontend/shops/VipPanel.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> Recharge::WidgetPaths() const
{
    using W = Recharge;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static because the returned span refers to this table after the call has ended.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::firstRechargeButton>("Tabs/3FirstRecharge", R, "firstRechargeButton"),
        Widget<&W::rechargeButton>("Tabs/1Recharge", R, "rechargeButton"),
        Widget<&W::vipButton>("Tabs/2VIP", R, "vipButton"),
        Widget<&W::activityButton>("Tabs/4activity", R, "activityButton"),
        Widget<&W::rechargePanel>("RechargePanel", R, "rechargePanel"),
        Widget<&W::vipPanel>("VipPanel", R, "vipPanel"),
        Widget<&W::activityRechargePanel>("ActivityPanel", R, "activityRechargePanel"),
        Widget<&W::firstPayPanel>("FirstPayPanel", R, "firstPayPanel"),
        Widget<&W::closeButton>("Close", O, "closeButton"),
        Widget<&W::addMoneyButton>("Top/AddMoney", O, "addMoneyButton"),
        Widget<&W::addDiamondButton>("Top/AddDiamond", O, "addDiamondButton"),
    };
    return s_Widgets;
}

void Recharge::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("AddMoney", &Recharge::AddMoney);
    methods.Add("AddDiamond", &Recharge::AddDiamond);
    methods.Add("CloseBtn", &Recharge::CloseBtn);
}

void Recharge::OnInit()
{
    Subscribe(GfxTopics::FirstpayToRecharge, [this] { OnButtonClick(TabButton(1)); });
}

void Recharge::OnStart()
{
    Guarded("Start", [this] {
        for (int i = 0; i < c_ButtonNumber; ++i) {
            Ui::UIButton* button = TabButton(i);
            if (!button)
                continue;
            // The handler keeps an ObjectRef and asks it for the button at click time;
            // OnButtonClick accepts a null result.
            Engine::ObjectRef<Ui::UIButton> clicked(button);
            button->onClick.Add([this, clicked] {
                Guarded("OnButtonClick", [this, clicked] { OnButtonClick(clicked.Get()); });
            });
        }
        // The handlers outlive this lambda, so site and click are captured by value and ref is not
        // captured. Only the pointer of site is kept, so pass string literals. Each click gets its
        // own Guarded call because it runs after the one around the start has returned.
        const auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (Recharge::*click)()) {
            if (Ui::UIButton* button = ref.Resolve(*this))
                button->onClick.Add([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
        };
        bind(closeButton, "CloseBtn", &Recharge::CloseBtn);
        bind(addMoneyButton, "AddMoney", &Recharge::AddMoney);
        bind(addDiamondButton, "AddDiamond", &Recharge::AddDiamond);
    });
}

// The index follows neither the digit in the object names nor the values of RechargeOpenType:
// index 0 is "3FirstRecharge", which OpenType reaches with 3.
Ui::UIButton* Recharge::TabButton(int index)
{
    switch (index) {
    case 0:
        return firstRechargeButton.Resolve(*this);
    case 1:
        return rechargeButton.Resolve(*this);
    case 2:
        return vipButton.Resolve(*this);
    case 3:
        return activityButton.Resolve(*this);
    default:
        return nullptr;
    }
}

void Recharge::SetPanelActive(Engine::Component* panel, bool active)
{
    if (panel)
        panel->GetGameObject().SetActive(active);
}

void Recharge::PaintTab(Ui::UIButton& button, bool selected)
{
    auto* sprite = button.GetGameObject().GetComponent<Ui::UISprite>();
    if (!sprite)
        return;
    std::string name = selected ? c_TabSelected : c_TabNormal;
    // The sprite changes at once and the button's normal sprite is set to the same name, so the
    // two agree. The move has to stay last, since name is still read here.
    sprite->SetSpriteName(name);
    button.SetNormalSprite(std::move(name));
}

void Recharge::OnButtonClick(Ui::UIButton* button)
{
    if (!button)
        return;
    // This order is private to the method and differs from the tab index: first recharge is tab 0
    // but panels[2]. Change it together with the name checks below.
    Engine::Component* panels[] = {rechargePanel.Resolve(*this), vipPanel.Resolve(*this),
                                   firstPayPanel.Resolve(*this), activityRechargePanel.Resolve(*this)};
    // Hiding comes before the choice, so a button whose name matches no tab leaves the four panels
    // hidden.
    for (Engine::Component* panel : panels)
        SetPanelActive(panel, false);
    const std::string& name = button->GetGameObject().Name();
    if (name == c_RechargeTab)
        SetPanelActive(panels[0], true);
    else if (name == c_VipTab)
        SetPanelActive(panels[1], true);
    else if (name == c_FirstRechargeTab)
        SetPanelActive(panels[2], true);
    else if (name == c_ActivityTab)
        SetPanelActive(panels[3], true);
    for (int i = 0; i < c_ButtonNumber; ++i)
        if (Ui::UIButton* tab = TabButton(i))
            PaintTab(*tab, tab == button);
    // A button other than the four tabs was not reached by the loop, so it is marked here, after
    // the tabs have been painted normal.
    if (!(button == TabButton(0) || button == TabButton(1) || button == TabButton(2) || button == TabButton(3)))
        PaintTab(*button, true);
}

void Recharge::OpenType(int type)
{
    // Example: 3 is FirstPay_t, which takes TabButton(0), whose object "3FirstRecharge" shows
    // panels[2].
    switch (static_cast<RechargeOpenType>(type)) {
    case RechargeOpenType::Recharge_t:
        OnButtonClick(TabButton(1));
        break;
    case RechargeOpenType::Vip_t:
        OnButtonClick(TabButton(2));
        break;
    case RechargeOpenType::Activity_t:
        OnButtonClick(TabButton(3));
        break;
    case RechargeOpenType::FirstPay_t:
        OnButtonClick(TabButton(0));
        break;
    default:
        break;
    }
}

void Recharge::AddMoney()
{
    UIManager::Instance().ShowWindowByName("GoldBuy");
}

void Recharge::CloseBtn()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
}

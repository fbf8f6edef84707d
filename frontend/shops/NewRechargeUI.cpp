/*
 * Switches a window between a recharge page and a VIP page. The VIP toggle alone holds the state:
 * a showing, a change of either toggle and a call of ShowVipPage all end in ShowPages, which reads
 * that toggle and makes one page active and the other inactive. Closing goes through UIManager by
 * window name.
 */
#include "frontend/shops/NewRechargeUI.h"

#include <any>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/social/MailAward.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewRechargeUI::WidgetPaths() const
{
    using W = NewRechargeUI;
    // Required are the VIP toggle, which decides the page, and the two pages it switches.
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::RechargeToggle>("Tabs/RechargeToggle", O, "RechargeToggle"),
        Widget<&W::VipToggle>("Tabs/VipToggle", R, "VipToggle"),
        Widget<&W::RechargePage>("RechargePage", R, "RechargePage"),
        Widget<&W::VipPage>("VipPage", R, "VipPage"),
        Widget<&W::CloseButton>("Close", O, "CloseButton"),
    };
    return s_Widgets;
}

void NewRechargeUI::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("ShowVipPage", &NewRechargeUI::ShowVipPage);
    methods.Add("OnClose", &NewRechargeUI::OnClose);
}

void NewRechargeUI::OnInit()
{
    if (Ui::UIToggle* toggle = VipToggle.Resolve(*this))
        toggle->onChange.Add([this] { Guarded("VipToggle", [this] { ShowPages(); }); });
    // ShowPages does not read this toggle; its change is only a prompt to look at VipToggle again.
    if (Ui::UIToggle* toggle = RechargeToggle.Resolve(*this))
        toggle->onChange.Add([this] { Guarded("RechargeToggle", [this] { ShowPages(); }); });
    if (Ui::UIButton* button = CloseButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("OnClose", [this] { OnClose(); }); });
}

void NewRechargeUI::OnShow() { ShowPages(); }

void NewRechargeUI::ShowVipPage()
{
    if (Ui::UIToggle* toggle = VipToggle.Resolve(*this))
        toggle->SetValue(true);
    // Called directly, so the pages come out right even if the toggle was already on and SetValue
    // changed nothing.
    ShowPages();
}

void NewRechargeUI::ShowPages()
{
    const Ui::UIToggle* toggle = VipToggle.Resolve(*this);
    // Without a VIP toggle this is false and the recharge page is shown. Both pages follow this
    // one value, so they are set to opposite states.
    const bool vip = toggle && toggle->Value();
    if (Engine::Transform* page = VipPage.Resolve(*this))
        page->GetGameObject().SetActive(vip);
    if (Engine::Transform* page = RechargePage.Resolve(*this))
        page->GetGameObject().SetActive(!vip);
}

void NewRechargeUI::OnClose() { UIManager::Instance().HideWindowByName(c_WindowName); }

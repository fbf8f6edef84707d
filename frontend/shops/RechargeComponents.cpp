/*
 * Registers the component classes of the recharge and bonus windows with the engine's
 * ComponentRegistry, each under a text name equal to its class name. The function keeps no state
 * of its own and does nothing beyond these calls. Each class is a template argument, so its header
 * has to be included above.
 */
#include "frontend/shops/RechargeComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/shops/BonusFoodPanel.h"
#include "frontend/shops/BonusOnlinePanel.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusRechargeTabs.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/ChouJiangManager.h"
#include "frontend/shops/FirstPayPanel.h"
#include "frontend/shops/LuckDrawPanel.h"
#include "frontend/shops/MeiShiManager.h"
#include "frontend/shops/NewActivityGrowFund.h"
#include "frontend/shops/NewActivityMonthCard.h"
#include "frontend/shops/NewActivityRecharge.h"
#include "frontend/shops/NewActivityVip.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/QiRiManager.h"
#include "frontend/shops/QianDaoManager.h"
#include "frontend/shops/Recharge.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargeChargePanel.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/shops/RechargePanel.h"
#include "frontend/shops/ShouChongManager.h"
#include "frontend/shops/SignInPanels.h"
#include "frontend/shops/VipPanel.h"
#include "frontend/shops/ZaiXianManager.h"

// A new component of these windows needs a line here as well as its header. The compiler checks
// the type in the angle brackets but not the text beside it, so a misspelt name still builds. When
// a class is renamed, the text does not follow by itself.
void RegisterRechargeComponents()
{
    // The same text is also Recharge::c_WindowName, by which CloseBtn hides the window. They are
    // separate literals, so changing one leaves the other as it was.
    Engine::ComponentRegistry::Register<Recharge>("Recharge");
    Engine::ComponentRegistry::Register<RechargePanel>("RechargePanel");
    Engine::ComponentRegistry::Register<RechargeItem>("RechargeItem");
    // Component names are independent of the widget paths in Recharge::WidgetPaths. They agree for
    // this panel, but ActivityRechargePanel sits at the path "ActivityPanel".
    Engine::ComponentRegistry::Register<FirstPayPanel>("FirstPayPanel");
    // The panel, the list and the cell are registered one by one because each is a component with
    // its own OnStart and template fields.
    Engine::ComponentRegistry::Register<UIChargePanel>("UIChargePanel");
    Engine::ComponentRegistry::Register<UIChargeMoney>("UIChargeMoney");
    Engine::ComponentRegistry::Register<UIChargeMoneyItem>("UIChargeMoneyItem");
    Engine::ComponentRegistry::Register<VipPanel>("VipPanel");
    Engine::ComponentRegistry::Register<VipItem>("VipItem");
    Engine::ComponentRegistry::Register<ActivityRechargePanel>("ActivityRechargePanel");
    Engine::ComponentRegistry::Register<ActivityItem>("ActivityItem");
    Engine::ComponentRegistry::Register<ActivityButtonEvents>("ActivityButtonEvents");
    Engine::ComponentRegistry::Register<NewRechargeUI>("NewRechargeUI");
    Engine::ComponentRegistry::Register<NewActivityRecharge>("NewActivityRecharge");
    Engine::ComponentRegistry::Register<NewRechargeItem>("NewRechargeItem");
    Engine::ComponentRegistry::Register<NewActivityVip>("NewActivityVip");
    // Needs NewActivityVip on an object above it: the toggle finds its page by that type through
    // GetComponentInParent.
    Engine::ComponentRegistry::Register<NewActivityVipToggle>("NewActivityVipToggle");
    Engine::ComponentRegistry::Register<BonusUI>("BonusUI");
    Engine::ComponentRegistry::Register<NewActivityGrowFund>("NewActivityGrowFund");
    Engine::ComponentRegistry::Register<NewActivityGrowFundItem>("NewActivityGrowFundItem");
    Engine::ComponentRegistry::Register<NewActivityMonthCard>("NewActivityMonthCard");
    Engine::ComponentRegistry::Register<NewRechargeCard>("NewRechargeCard");
    Engine::ComponentRegistry::Register<ShouChongManager>("ShouChongManager");
    Engine::ComponentRegistry::Register<QianDaoManager>("QianDaoManager");
    Engine::ComponentRegistry::Register<QianDaoCellManager>("QianDaoCellManager");
    Engine::ComponentRegistry::Register<QianDaoActivity>("QianDaoActivity");
    Engine::ComponentRegistry::Register<MeiShiManager>("MeiShiManager");
    Engine::ComponentRegistry::Register<LeiJiManager>("LeiJiManager");
    // Names here differ by a single word, as LeiJiManager and LeiJiItemManager do, so check type
    // and text together when editing a line.
    Engine::ComponentRegistry::Register<LeiJiItemManager>("LeiJiItemManager");
    Engine::ComponentRegistry::Register<ChongZhiManager>("ChongZhiManager");
    Engine::ComponentRegistry::Register<ChongZhiItemManager>("ChongZhiItemManager");
    Engine::ComponentRegistry::Register<QiRiManager>("QiRiManager");
    Engine::ComponentRegistry::Register<QiRiItemManager>("QiRiItemManager");
    Engine::ComponentRegistry::Register<ZaiXianManager>("ZaiXianManager");
    Engine::ComponentRegistry::Register<ZaiXianItemManager>("ZaiXianItemManager");
    Engine::ComponentRegistry::Register<ChouJiangManager>("ChouJiangManager");
}

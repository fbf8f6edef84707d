#include "frontend/shops/RechargeComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/shops/Recharge.h"
#include "frontend/shops/RechargeChargePanel.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/shops/RechargePanel.h"
#include "frontend/shops/VipPanel.h"

void RegisterRechargeComponents()
{
    Engine::ComponentRegistry::Register<Recharge>("Recharge");
    Engine::ComponentRegistry::Register<RechargePanel>("RechargePanel");
    Engine::ComponentRegistry::Register<RechargeItem>("RechargeItem");
    Engine::ComponentRegistry::Register<FirstPayPanel>("FirstPayPanel");
    Engine::ComponentRegistry::Register<UIChargePanel>("UIChargePanel");
    Engine::ComponentRegistry::Register<UIChargeMoney>("UIChargeMoney");
    Engine::ComponentRegistry::Register<UIChargeMoneyItem>("UIChargeMoneyItem");
    Engine::ComponentRegistry::Register<VipPanel>("VipPanel");
    Engine::ComponentRegistry::Register<VipItem>("VipItem");
    Engine::ComponentRegistry::Register<ActivityRechargePanel>("ActivityRechargePanel");
    Engine::ComponentRegistry::Register<ActivityItem>("ActivityItem");
    Engine::ComponentRegistry::Register<ActivityButtonEvents>("ActivityButtonEvents");
    Engine::ComponentRegistry::Register<ActivityWindow>("ActivityWindow");
}

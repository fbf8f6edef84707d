/*
 * Lists the tables of this group for whoever loads them. Each entry ties a file path and a table
 * name to the accessor of the provider that holds the rows. The accessor is passed as a function,
 * not as an instance, so this code itself constructs no provider.
 */
#include "Common/DataTable/Recharge/RechargeDataTables.h"

#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"

// The vector is built anew on each call and belongs to the caller. A further table of this group
// needs its own entry here.
std::vector<DataTableEntry> RechargeDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        ProviderTableEntry("Public/VipConfig.txt", "VipConfig", &VipConfigProvider::Instance),
        ProviderTableEntry("Public/Activity/MonthCardConfig.txt", "MonthCardConfig",
                           &MonthCardConfigProvider::Instacne),
        ProviderTableEntry("Public/Activity/RechargeConfig.txt", "RechargeConfig", &RechargeConfigProvider::Instacne),
        ProviderTableEntry("Public/Activity/FirstRechargeRewardConfig.txt", "FirstRechargeRewardConfig",
                           &FirstRechargeRewardConfigProvider::Instacne),
        ProviderTableEntry("Public/Activity/TotalRechargeRewardConfig.txt", "TotalRechargeRewardConfig",
                           &TotalRechargeRewardConfigProvider::Instacne),
        ProviderTableEntry("Public/Activity/DailyRechargeRewardConfig.txt", "DailyRechargeRewardConfig",
                           &DailyRechargeRewardConfigProvider::Instacne),
    };
}

#include "Common/DataTable/Recharge/RechargeDataTables.h"

#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root, Provider& (*instance)())
{
    return {std::move(file), std::move(root), [instance](const std::string& path, const std::string& label) { instance().Load(path, label); },
            [instance] { return instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> RechargeDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        Entry("Public/VipConfig.txt", "VipConfig", &VipConfigProvider::Instance),
        Entry("Public/Activity/MonthCardConfig.txt", "MonthCardConfig", &MonthCardConfigProvider::Instacne),
        Entry("Public/Activity/RechargeConfig.txt", "RechargeConfig", &RechargeConfigProvider::Instacne),
        Entry("Public/Activity/FirstRechargeRewardConfig.txt", "FirstRechargeRewardConfig", &FirstRechargeRewardConfigProvider::Instacne),
        Entry("Public/Activity/TotalRechargeRewardConfig.txt", "TotalRechargeRewardConfig", &TotalRechargeRewardConfigProvider::Instacne),
        Entry("Public/Activity/DailyRechargeRewardConfig.txt", "DailyRechargeRewardConfig", &DailyRechargeRewardConfigProvider::Instacne),
    };
}

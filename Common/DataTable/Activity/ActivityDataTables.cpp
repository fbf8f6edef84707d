#include "Common/DataTable/Activity/ActivityDataTables.h"

#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root)
{
    return {std::move(file), std::move(root),
            [](const std::string& path, const std::string& label) { Provider::Instance().Load(path, label); },
            [] { return Provider::Instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> ActivityDataTables()
{
    using Path = const std::string&;
    // In the launch's relative order; none needs another while loading.
    return {
        Entry<LevelLockProvider>("Public/LevelLock.txt", "LevelLock"),
        Entry<MissionConfigProvider>("Public/MissionConfig.txt", "MissionConfig"),
        Entry<SignInRewardConfigProvider>("Public/Activity/SignInRewardConfig.txt", "SignInRewardConfig"),
        Entry<WeeklyLoginConfigProvider>("Public/Activity/WeeklyLoginConfig.txt", "WeeklyLoginConfig"),
        Entry<OnlineDurationRewardConfigProvider>("Public/Activity/OnlineDurationReward.txt", "OnlineDurationReward"),
        Entry<AchievementConfigProvider>("Public/AchievementConfig.txt", "AchievementConfig"),
        {"Public/Activity/FoodTimeConfig.txt", "FoodTimeConfig", [](Path f, Path r) { FoodTimeConfigProvider::Instacne().Load(f, r); },
         [] { return FoodTimeConfigProvider::Instacne().GetCount(); }},
        Entry<AdvertisementConfigProvider>("Public/Activity/AdvertisementConfig.txt", "AdvertisementConfig"),
    };
}

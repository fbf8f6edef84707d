/*
 * Lists the activity tables for the loader, each entry tying a provider to its text file and its
 * label. The list is built anew on every call and handed over by value, so a caller may change its
 * copy freely.
 */
#include "Common/DataTable/Activity/ActivityDataTables.h"

#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"

// Most entries name just the provider type. FoodTimeConfigProvider has no Instance(), as its
// accessor is spelled Instacne, so its entry passes that function explicitly. A new provider with
// another accessor name can be added in the same way.
std::vector<DataTableEntry> ActivityDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        ProviderTableEntry<LevelLockProvider>("Public/LevelLock.txt", "LevelLock"),
        ProviderTableEntry<MissionConfigProvider>("Public/MissionConfig.txt", "MissionConfig"),
        ProviderTableEntry<SignInRewardConfigProvider>("Public/Activity/SignInRewardConfig.txt", "SignInRewardConfig"),
        ProviderTableEntry<WeeklyLoginConfigProvider>("Public/Activity/WeeklyLoginConfig.txt", "WeeklyLoginConfig"),
        ProviderTableEntry<OnlineDurationRewardConfigProvider>("Public/Activity/OnlineDurationReward.txt",
                                                               "OnlineDurationReward"),
        ProviderTableEntry<AchievementConfigProvider>("Public/AchievementConfig.txt", "AchievementConfig"),
        ProviderTableEntry("Public/Activity/FoodTimeConfig.txt", "FoodTimeConfig", &FoodTimeConfigProvider::Instacne),
        ProviderTableEntry<AdvertisementConfigProvider>("Public/Activity/AdvertisementConfig.txt",
                                                        "AdvertisementConfig"),
    };
}

/*
 * Lists the item family's tables as entries for the joint list of all tables. Building the list
 * loads nothing and touches no provider: each entry only stores callbacks, which reach the
 * singleton when they are called. The order of the entries matters to whoever loads them one after
 * another.
 */
#include "Common/DataTable/Item/ItemDataTables.h"

#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/LotteryConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"

// The provider type is written out where the accessor is the default Instance; the lucky draw
// entry passes its accessor instead, and the type is deduced from it.
std::vector<DataTableEntry> ItemDataTables()
{
    // In the launch's relative order: the gift packs count their bag slots
    // against the item table, so items come first.
    return {
        ProviderTableEntry<ItemConfigProvider>("Public/Item/ItemConfig.txt", "ItemConfig"),
        ProviderTableEntry<GiftConfigProvider>("Public/Activity/GiftConfig.txt", "GiftConfig"),
        ProviderTableEntry<BagLevelConfigProvider>("Public/BagLevelConfig.txt", "BagLevelConfig"),
        ProviderTableEntry("Public/Activity/DailyLuckDrawConfig.txt", "DailyLuckDrawConfig",
                           &DailyLuckDrawConfigProvider::Instacne),
        ProviderTableEntry<RobotConfigProvider>("Public/Item/RobotConfig.txt", "RobotConfig"),
        ProviderTableEntry<EquipConfigProvider>("Public/Item/EquipConfig.txt", "EquipConfig"),
        ProviderTableEntry<LotteryConfigProvider>("Public/Activity/LotteryConfig.txt", "LotteryConfig"),
    };
}

#include "Common/DataTable/Item/ItemDataTables.h"

#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/LotteryConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root)
{
    return {std::move(file), std::move(root),
            [](const std::string& path, const std::string& label) { Provider::Instance().Load(path, label); },
            [] { return Provider::Instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> ItemDataTables()
{
    using Path = const std::string&;
    // In the launch's relative order: the gift packs count their bag slots
    // against the item table, so items come first.
    return {
        Entry<ItemConfigProvider>("Public/Item/ItemConfig.txt", "ItemConfig"),
        Entry<GiftConfigProvider>("Public/Activity/GiftConfig.txt", "GiftConfig"),
        Entry<BagLevelConfigProvider>("Public/BagLevelConfig.txt", "BagLevelConfig"),
        {"Public/Activity/DailyLuckDrawConfig.txt", "DailyLuckDrawConfig",
         [](Path f, Path r) { DailyLuckDrawConfigProvider::Instacne().Load(f, r); },
         [] { return DailyLuckDrawConfigProvider::Instacne().GetCount(); }},
        Entry<RobotConfigProvider>("Public/Item/RobotConfig.txt", "RobotConfig"),
        Entry<EquipConfigProvider>("Public/Item/EquipConfig.txt", "EquipConfig"),
        Entry<LotteryConfigProvider>("Public/Activity/LotteryConfig.txt", "LotteryConfig"),
    };
}

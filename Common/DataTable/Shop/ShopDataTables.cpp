#include "Common/DataTable/Shop/ShopDataTables.h"

#include "Common/DataTable/Shop/BuyMoneyConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/ChangeNameConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/DataTable/Shop/ShopConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Shop/VipShopConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root)
{
    return {std::move(file), std::move(root),
            [](const std::string& path, const std::string& label) { Provider::Instance().Load(path, label); },
            [] { return Provider::Instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> ShopDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        Entry<BuyStaminaConfigProvider>("Public/BuyStaminaConfig.txt", "BuyStaminaConfig"),
        Entry<BuyMoneyConfigProvider>("Public/BuyMoneyConfig.txt", "BuyMoneyConfig"),
        Entry<StoreConfigProvider>("Public/ExchangeShop.txt", "ExchangeShop"),
        Entry<ShopConfigProvider>("Public/Shop/ShopConfig.txt", "ShopConfig"),
        Entry<VipShopConfigProvider>("Public/Shop/VipShop.txt", "VipShop"),
        Entry<SlotShopConfigProvider>("Public/Shop/SlotShop.txt", "SlotShop"),
        Entry<RobotShopConfigProvider>("Public/Shop/RobotShop.txt", "RobotShop"),
        Entry<EquipShopConfigProvider>("Public/Shop/EquipShop.txt", "EquipShop"),
        Entry<ChangeNameConfigProvider>("Public/Shop/ChangeNameConfig.txt", "ChangeNameConfig"),
        Entry<CurrencyShopConfigProvider>("Public/Shop/CurrencyShop.txt", "CurrencyShop"),
    };
}

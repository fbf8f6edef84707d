/*
 * Builds the launch's list of shop tables. Each entry ties a provider type to its file and root
 * label through ProviderTableEntry, so none is written out by hand as some scene entries are.
 */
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

// A file and label need not follow the provider's name: StoreConfigProvider is tied to
// "Public/ExchangeShop.txt" and the label "ExchangeShop". The folder varies too, as the first
// three files lie directly in Public and the rest in Public/Shop. Path and label are separate
// strings, so renaming a table may mean changing both. A further shop table needs its provider's
// header above and an entry here to join this list.
std::vector<DataTableEntry> ShopDataTables()
{
    // In the launch's relative order; none needs another while loading.
    return {
        ProviderTableEntry<BuyStaminaConfigProvider>("Public/BuyStaminaConfig.txt", "BuyStaminaConfig"),
        ProviderTableEntry<BuyMoneyConfigProvider>("Public/BuyMoneyConfig.txt", "BuyMoneyConfig"),
        ProviderTableEntry<StoreConfigProvider>("Public/ExchangeShop.txt", "ExchangeShop"),
        ProviderTableEntry<ShopConfigProvider>("Public/Shop/ShopConfig.txt", "ShopConfig"),
        ProviderTableEntry<VipShopConfigProvider>("Public/Shop/VipShop.txt", "VipShop"),
        ProviderTableEntry<SlotShopConfigProvider>("Public/Shop/SlotShop.txt", "SlotShop"),
        ProviderTableEntry<RobotShopConfigProvider>("Public/Shop/RobotShop.txt", "RobotShop"),
        ProviderTableEntry<EquipShopConfigProvider>("Public/Shop/EquipShop.txt", "EquipShop"),
        ProviderTableEntry<ChangeNameConfigProvider>("Public/Shop/ChangeNameConfig.txt", "ChangeNameConfig"),
        ProviderTableEntry<CurrencyShopConfigProvider>("Public/Shop/CurrencyShop.txt", "CurrencyShop"),
    };
}

/*
 * Holds the one shared equipment-offer provider, made on first use.
 */
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"

EquipShopConfigProvider& EquipShopConfigProvider::Instance()
{
    static EquipShopConfigProvider s_Instance;
    return s_Instance;
}

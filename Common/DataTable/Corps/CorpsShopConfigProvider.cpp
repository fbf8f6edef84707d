/*
 * Creates the shop level provider on first use and returns it afterwards.
 */
#include "Common/DataTable/Corps/CorpsShopConfigProvider.h"

CorpsShopConfigProvider& CorpsShopConfigProvider::Instance()
{
    static CorpsShopConfigProvider s_Instance;
    return s_Instance;
}

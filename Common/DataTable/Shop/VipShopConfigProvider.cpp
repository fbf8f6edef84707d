/*
 * Holds the one shared package provider, built on the first Instance() call.
 */
#include "Common/DataTable/Shop/VipShopConfigProvider.h"

VipShopConfigProvider& VipShopConfigProvider::Instance()
{
    static VipShopConfigProvider s_Instance;
    return s_Instance;
}

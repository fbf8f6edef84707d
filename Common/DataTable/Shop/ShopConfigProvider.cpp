/*
 * Holds the one shared provider of refreshable shops, made on first use.
 */
#include "Common/DataTable/Shop/ShopConfigProvider.h"

ShopConfigProvider& ShopConfigProvider::Instance()
{
    static ShopConfigProvider s_Instance;
    return s_Instance;
}

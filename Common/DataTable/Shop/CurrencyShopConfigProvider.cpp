/*
 * Holds the one shared currency-pack provider, made on first use.
 */
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"

CurrencyShopConfigProvider& CurrencyShopConfigProvider::Instance()
{
    static CurrencyShopConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Holds the one shared money-purchase provider, made on first use.
 */
#include "Common/DataTable/Shop/BuyMoneyConfigProvider.h"

BuyMoneyConfigProvider& BuyMoneyConfigProvider::Instance()
{
    static BuyMoneyConfigProvider s_Instance;
    return s_Instance;
}

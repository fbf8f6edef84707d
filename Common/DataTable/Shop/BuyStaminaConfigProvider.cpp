/*
 * Holds the one shared stamina-purchase provider, made on first use.
 */
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"

BuyStaminaConfigProvider& BuyStaminaConfigProvider::Instance()
{
    static BuyStaminaConfigProvider s_Instance;
    return s_Instance;
}

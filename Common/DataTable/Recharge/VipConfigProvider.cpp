/*
 * Supplies the shared VIP provider, constructed when first asked for.
 */
#include "Common/DataTable/Recharge/VipConfigProvider.h"

VipConfigProvider& VipConfigProvider::Instance()
{
    static VipConfigProvider s_Instance;
    return s_Instance;
}

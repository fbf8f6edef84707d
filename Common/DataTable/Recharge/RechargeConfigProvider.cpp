/*
 * Holds the shared recharge provider as a function-local static, constructed on first use.
 */
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"

RechargeConfigProvider& RechargeConfigProvider::Instacne()
{
    static RechargeConfigProvider s_Instance;
    return s_Instance;
}

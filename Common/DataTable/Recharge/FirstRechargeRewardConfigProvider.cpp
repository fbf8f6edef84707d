/*
 * Creates the shared provider of the first recharge reward on first use.
 */
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"

FirstRechargeRewardConfigProvider& FirstRechargeRewardConfigProvider::Instacne()
{
    static FirstRechargeRewardConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Creates the shared provider of daily recharge steps on first use.
 */
#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"

DailyRechargeRewardConfigProvider& DailyRechargeRewardConfigProvider::Instacne()
{
    static DailyRechargeRewardConfigProvider s_Instance;
    return s_Instance;
}

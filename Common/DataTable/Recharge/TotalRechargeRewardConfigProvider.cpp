/*
 * Keeps the single cumulative-reward provider in a function-local static, constructed on first
 * use.
 */
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"

TotalRechargeRewardConfigProvider& TotalRechargeRewardConfigProvider::Instacne()
{
    static TotalRechargeRewardConfigProvider s_Instance;
    return s_Instance;
}

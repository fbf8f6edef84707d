/*
 * Builds the payment rebate provider on the first call and hands out that same object afterwards.
 */
#include "Common/DataTable/Recharge/PaymentRebateConfigProvider.h"

PaymentRebateConfigProvider& PaymentRebateConfigProvider::Instacne()
{
    static PaymentRebateConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Holds the shared card table and reads two values of row 1.
 */
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"

MonthCardConfigProvider& MonthCardConfigProvider::Instacne()
{
    static MonthCardConfigProvider s_Instance;
    return s_Instance;
}

int MonthCardConfigProvider::GetRewardDiamond() const
{
    const MonthCardConfig* card = GetDataById(1);
    return card ? card->Diamond : 0;
}

int MonthCardConfigProvider::GetDuration() const
{
    const MonthCardConfig* card = GetDataById(1);
    // A row 1 with an empty Duration cell gives 30; only a missing row gives 0.
    return card ? card->Duration : 0;
}

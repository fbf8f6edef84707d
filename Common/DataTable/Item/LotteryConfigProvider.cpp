/*
 * Holds the shared lottery table, made by the first Instance() call.
 */
#include "Common/DataTable/Item/LotteryConfigProvider.h"

LotteryConfigProvider& LotteryConfigProvider::Instance()
{
    static LotteryConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Holds the shared lucky draw table, constructed on the first Instacne() call.
 */
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"

DailyLuckDrawConfigProvider& DailyLuckDrawConfigProvider::Instacne()
{
    static DailyLuckDrawConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Holds the shared bag level table, built when Instance() is first called.
 */
#include "Common/DataTable/Item/BagLevelConfigProvider.h"

BagLevelConfigProvider& BagLevelConfigProvider::Instance()
{
    static BagLevelConfigProvider s_Instance;
    return s_Instance;
}

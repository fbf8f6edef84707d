/*
 * Holds the shared equipment table, created by the first Instance() call.
 */
#include "Common/DataTable/Item/EquipConfigProvider.h"

EquipConfigProvider& EquipConfigProvider::Instance()
{
    static EquipConfigProvider s_Instance;
    return s_Instance;
}

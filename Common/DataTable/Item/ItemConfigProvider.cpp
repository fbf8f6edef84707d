/*
 * Holds the shared item table, set up by the first Instance() call.
 */
#include "Common/DataTable/Item/ItemConfigProvider.h"

ItemConfigProvider& ItemConfigProvider::Instance()
{
    static ItemConfigProvider s_Instance;
    return s_Instance;
}

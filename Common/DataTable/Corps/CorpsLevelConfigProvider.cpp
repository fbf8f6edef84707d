/*
 * Creates the corps level provider once and shares it with later callers.
 */
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"

CorpsLevelConfigProvider& CorpsLevelConfigProvider::Instance()
{
    static CorpsLevelConfigProvider s_Instance;
    return s_Instance;
}

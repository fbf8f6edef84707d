/*
 * Builds the emblem provider on first use and returns the same one afterwards.
 */
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"

CorpsIconConfigProvider& CorpsIconConfigProvider::Instance()
{
    static CorpsIconConfigProvider s_Instance;
    return s_Instance;
}

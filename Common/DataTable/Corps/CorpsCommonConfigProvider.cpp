/*
 * Creates the provider of the corps-wide rules once, when first asked for.
 */
#include "Common/DataTable/Corps/CorpsCommonConfigProvider.h"

CorpsCommonConfigProvider& CorpsCommonConfigProvider::Instance()
{
    static CorpsCommonConfigProvider s_Instance;
    return s_Instance;
}

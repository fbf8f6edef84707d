/*
 * Creates the single growing table provider on the first call.
 */
#include "Common/DataTable/Character/GrowingConfigProvider.h"

GrowingConfigProvider& GrowingConfigProvider::Instacne()
{
    static GrowingConfigProvider s_Instance;
    return s_Instance;
}

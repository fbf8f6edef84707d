/*
 * Builds the shared provider on the first Instance() call and returns that same object afterwards.
 */
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"

PLBPlayerConfigProvider& PLBPlayerConfigProvider::Instance()
{
    static PLBPlayerConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Creates the shared window table on the first Instance() call.
 */
#include "Common/DataTable/Ui/UiConfigProvider.h"

UiConfigProvider& UiConfigProvider::Instance()
{
    static UiConfigProvider s_Instance;
    return s_Instance;
}

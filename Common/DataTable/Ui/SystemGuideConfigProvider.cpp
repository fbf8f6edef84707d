/*
 * Creates the one system guide provider on first use.
 */
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"

SystemGuideConfigProvider& SystemGuideConfigProvider::Instance()
{
    static SystemGuideConfigProvider s_Instance;
    return s_Instance;
}

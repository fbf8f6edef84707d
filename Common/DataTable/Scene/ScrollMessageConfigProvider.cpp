/*
 * Holds the one shared scroll-message provider, made on first use.
 */
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"

ScrollMessageConfigProvider& ScrollMessageConfigProvider::Instance()
{
    static ScrollMessageConfigProvider s_Instance;
    return s_Instance;
}

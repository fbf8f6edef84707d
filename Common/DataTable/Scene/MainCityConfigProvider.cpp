/*
 * Returns the one main-city provider, constructed on first use.
 */
#include "Common/DataTable/Scene/MainCityConfigProvider.h"

MainCityConfigProvider& MainCityConfigProvider::Instance()
{
    static MainCityConfigProvider s_Instance;
    return s_Instance;
}

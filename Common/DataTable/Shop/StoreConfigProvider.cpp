/*
 * Holds the one shared article provider, built on the first Instance() call.
 */
#include "Common/DataTable/Shop/StoreConfigProvider.h"

StoreConfigProvider& StoreConfigProvider::Instance()
{
    static StoreConfigProvider s_Instance;
    return s_Instance;
}

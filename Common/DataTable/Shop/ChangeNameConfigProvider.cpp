/*
 * Holds the one shared rename-price provider, made on first use.
 */
#include "Common/DataTable/Shop/ChangeNameConfigProvider.h"

ChangeNameConfigProvider& ChangeNameConfigProvider::Instance()
{
    static ChangeNameConfigProvider s_Instance;
    return s_Instance;
}

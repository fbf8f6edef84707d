/*
 * Holds the shared magic book provider, constructed when first asked for.
 */
#include "Common/DataTable/Corps/MagicBookConfigProvider.h"

MagicBookConfigProvider& MagicBookConfigProvider::Instance()
{
    static MagicBookConfigProvider s_Instance;
    return s_Instance;
}

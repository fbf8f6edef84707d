/*
 * Creates the one language table provider on first use.
 */
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"

LanguageTypeConfigProvider& LanguageTypeConfigProvider::Instance()
{
    static LanguageTypeConfigProvider s_Instance;
    return s_Instance;
}

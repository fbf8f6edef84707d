/*
 * Creates the shared tavern settings provider on the first Instance call.
 */
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"

CorpsTavernConfigProvider& CorpsTavernConfigProvider::Instance()
{
    static CorpsTavernConfigProvider s_Instance;
    return s_Instance;
}

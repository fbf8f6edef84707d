/*
 * Builds the member title provider once, on the first Instance() call.
 */
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"

CorpsMemberConfigProvider& CorpsMemberConfigProvider::Instance()
{
    static CorpsMemberConfigProvider s_Instance;
    return s_Instance;
}

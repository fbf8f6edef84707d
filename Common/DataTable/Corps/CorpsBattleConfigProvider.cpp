/*
 * Builds the battle settings provider on first use and shares it with later callers.
 */
#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"

CorpsBattleConfigProvider& CorpsBattleConfigProvider::Instance()
{
    static CorpsBattleConfigProvider s_Instance;
    return s_Instance;
}

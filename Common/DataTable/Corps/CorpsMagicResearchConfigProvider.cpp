/*
 * Creates the research kind provider on the first call and keeps it.
 */
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"

CorpsMagicResearchConfigProvider& CorpsMagicResearchConfigProvider::Instance()
{
    static CorpsMagicResearchConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Builds the magic level provider on first use and shares it afterwards.
 */
#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"

CorpsMagicConfigProvider& CorpsMagicConfigProvider::Instance()
{
    static CorpsMagicConfigProvider s_Instance;
    return s_Instance;
}

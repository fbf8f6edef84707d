/*
 * Creates the shared provider of addition level costs on first use.
 */
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"

PartnerLevelUpConfigProvider& PartnerLevelUpConfigProvider::Instance()
{
    static PartnerLevelUpConfigProvider s_Instance;
    return s_Instance;
}

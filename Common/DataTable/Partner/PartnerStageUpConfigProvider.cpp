/*
 * Creates the shared provider of skill stage costs on first use.
 */
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"

PartnerStageUpConfigProvider& PartnerStageUpConfigProvider::Instance()
{
    static PartnerStageUpConfigProvider s_Instance;
    return s_Instance;
}

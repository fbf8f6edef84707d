/*
 * Describes the three partner tables to the table loader. Each entry ties a provider type to its
 * file path and root name, so a new partner table needs its provider included here and one more
 * entry in the list.
 */
#include "Common/DataTable/Partner/PartnerDataTables.h"

#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"

std::vector<DataTableEntry> PartnerDataTables()
{
    return {
        ProviderTableEntry<PartnerConfigProvider>("Public/Partner/PartnerConfig.txt", "PartnerConfig"),
        ProviderTableEntry<PartnerLevelUpConfigProvider>("Public/Partner/PartnerLevelUpConfig.txt",
                                                         "PartnerLevelUpConfig"),
        ProviderTableEntry<PartnerStageUpConfigProvider>("Public/Partner/PartnerStageUpConfig.txt",
                                                         "PartnerStageUpConfig"),
    };
}

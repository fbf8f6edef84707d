#include "Common/DataTable/Partner/PartnerDataTables.h"

#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"

namespace {

template <class Provider>
DataTableEntry Entry(std::string file, std::string root)
{
    return {std::move(file), std::move(root),
            [](const std::string& path, const std::string& label) { Provider::Instance().Load(path, label); },
            [] { return Provider::Instance().GetCount(); }};
}

}  // namespace

std::vector<DataTableEntry> PartnerDataTables()
{
    return {
        Entry<PartnerConfigProvider>("Public/Partner/PartnerConfig.txt", "PartnerConfig"),
        Entry<PartnerLevelUpConfigProvider>("Public/Partner/PartnerLevelUpConfig.txt", "PartnerLevelUpConfig"),
        Entry<PartnerStageUpConfigProvider>("Public/Partner/PartnerStageUpConfig.txt", "PartnerStageUpConfig"),
    };
}

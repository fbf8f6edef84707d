#include "Common/DataTable/Pvp/PvpDataTables.h"

#include "Common/DataTable/Pvp/GowConfigProvider.h"

std::vector<DataTableEntry> PvpDataTables()
{
    using Path = const std::string&;
    return {
        {GowConfigProvider::c_GowPrizeFile, GowConfigProvider::c_GowPrizeRoot,
         [](Path file, Path root) { GowConfigProvider::Instance().LoadGowPrize(file, root); },
         [] { return int(GowConfigProvider::Instance().GowPrizeConfigMgr().GetData().size()); }},
        {GowConfigProvider::c_GowTimeFile, GowConfigProvider::c_GowTimeRoot,
         [](Path file, Path root) { GowConfigProvider::Instance().LoadGowTime(file, root); },
         [] { return int(GowConfigProvider::Instance().GowTimeConfigMgr().GetData().size()); }},
        {GowConfigProvider::c_GowRankFile, GowConfigProvider::c_GowRankRoot,
         [](Path file, Path root) { GowConfigProvider::Instance().LoadGowRank(file, root); },
         [] { return int(GowConfigProvider::Instance().GowRankConfigMgr().GetData().size()); }},
    };
}

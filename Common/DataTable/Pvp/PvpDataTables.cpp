/*
 * Describes the three client-side ladder tables to the table loader. Each entry carries a file, a
 * root name and functions that load from a file, count the rows, load from a stream and reset. The
 * functions fetch the shared provider only when they run, so building the list does not create it.
 */
#include "Common/DataTable/Pvp/PvpDataTables.h"

#include "Common/DataTable/Pvp/GowConfigProvider.h"

std::vector<DataTableEntry> PvpDataTables()
{
    using Path = const std::string&;
    using Gow = GowConfigProvider;
    // One provider holds the three tables; each table's reset empties it.
    auto reset = [] { ResetProvider(Gow::Instance()); };
    // Since the reset is shared, resetting one of these entries also drops the other two tables'
    // rows.
    return {
        {Gow::c_GowPrizeFile,
         Gow::c_GowPrizeRoot,
         [](Path file, Path root) { Gow::Instance().LoadGowPrize(file, root); },
         [] { return int(Gow::Instance().GowPrizeConfigMgr().GetData().size()); },
         [](std::istream* stream) { Gow::Instance().LoadGowPrize(stream); },
         {},
         reset},
        {Gow::c_GowTimeFile,
         Gow::c_GowTimeRoot,
         [](Path file, Path root) { Gow::Instance().LoadGowTime(file, root); },
         [] { return int(Gow::Instance().GowTimeConfigMgr().GetData().size()); },
         [](std::istream* stream) { Gow::Instance().LoadGowTime(stream); },
         {},
         reset},
        {Gow::c_GowRankFile,
         Gow::c_GowRankRoot,
         [](Path file, Path root) { Gow::Instance().LoadGowRank(file, root); },
         [] { return int(Gow::Instance().GowRankConfigMgr().GetData().size()); },
         [](std::istream* stream) { Gow::Instance().LoadGowRank(stream); },
         {},
         reset},
    };
}

/*
 * Builds the launch's list of scene tables. An entry written out here holds a file, a root label
 * and functions that load from the file, count the rows, load from a stream and reset. Those
 * functions capture nothing and reach their provider through Instance() when they run, so listing
 * them loads nothing.
 */
#include "Common/DataTable/Scene/SceneDataTables.h"

#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/MainCityConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"

// Resetting either scene entry empties the other's table too, so both have to be loaded again
// afterwards. The scroll entry ignores the path and label it is called with, so passing it another
// file has no effect; only its stream loader takes its source from the caller.
std::vector<DataTableEntry> SceneDataTables()
{
    using Path = const std::string&;
    using Scene = SceneConfigProvider;
    using Scroll = ScrollMessageConfigProvider;
    // The scene provider's two tables share a reset that empties both and
    // the cache of map data.
    return {
        {"Public/SceneConfig.txt",
         "SceneConfig",
         [](Path f, Path r) { Scene::Instance().Load(f, r); },
         [] { return Scene::Instance().SceneConfigMgr().GetDataCount(); },
         [](std::istream* stream) { Scene::Instance().Load(stream); },
         {},
         [] { Scene::Instance().Reset(); }},
        {"Public/SceneDropOut.txt",
         "SceneDropOut",
         [](Path f, Path r) { Scene::Instance().LoadDropOutConfig(f, r); },
         [] { return Scene::Instance().SceneDropOutMgr().GetDataCount(); },
         [](std::istream* stream) { Scene::Instance().LoadDropOutConfig(stream); },
         {},
         [] { Scene::Instance().Reset(); }},
        ProviderTableEntry<SceneWayPointConfigProvider>("Public/AI/SceneWaypointConfig.txt", "SceneWaypointConfig"),
        ProviderTableEntry<MainCityConfigProvider>("Client/MainCityConfig.txt", "MainCityConfig"),
        ProviderTableEntry<LoadingChangeProvider>("Client/LoadingChange.txt", "LoadingChange"),
        // The scroll-message provider knows its own file and label.
        {Scroll::c_File,
         Scroll::c_RootLabel,
         [](Path, Path) { Scroll::Instance().LoadForClient(); },
         [] { return int(Scroll::Instance().ScrollMessageConfigMgr().GetData().size()); },
         [](std::istream* stream) { Scroll::Instance().LoadForClient(stream); },
         {},
         [] { ResetProvider(Scroll::Instance()); }},
    };
}

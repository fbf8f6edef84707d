#include "Common/DataTable/Scene/SceneDataTables.h"

#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/MainCityConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"

std::vector<DataTableEntry> SceneDataTables()
{
    using Path = const std::string&;
    return {
        {"Public/SceneConfig.txt", "SceneConfig", [](Path f, Path r) { SceneConfigProvider::Instance().Load(f, r); },
         [] { return SceneConfigProvider::Instance().SceneConfigMgr().GetDataCount(); }},
        {"Public/SceneDropOut.txt", "SceneDropOut", [](Path f, Path r) { SceneConfigProvider::Instance().LoadDropOutConfig(f, r); },
         [] { return SceneConfigProvider::Instance().SceneDropOutMgr().GetDataCount(); }},
        {"Public/AI/SceneWaypointConfig.txt", "SceneWaypointConfig",
         [](Path f, Path r) { SceneWayPointConfigProvider::Instance().Load(f, r); },
         [] { return SceneWayPointConfigProvider::Instance().GetCount(); }},
        {"Client/MainCityConfig.txt", "MainCityConfig", [](Path f, Path r) { MainCityConfigProvider::Instance().Load(f, r); },
         [] { return MainCityConfigProvider::Instance().GetCount(); }},
        {"Client/LoadingChange.txt", "LoadingChange", [](Path f, Path r) { LoadingChangeProvider::Instance().Load(f, r); },
         [] { return LoadingChangeProvider::Instance().GetCount(); }},
        // The scroll-message provider knows its own file and label.
        {ScrollMessageConfigProvider::c_File, ScrollMessageConfigProvider::c_RootLabel,
         [](Path, Path) { ScrollMessageConfigProvider::Instance().LoadForClient(); },
         [] { return int(ScrollMessageConfigProvider::Instance().ScrollMessageConfigMgr().GetData().size()); }},
    };
}

#pragma once
// The scene table, the drop-out table and the cache of each scene's own
// tables (MapDataProvider), loaded when the scene is first entered.
//
// The scene and drop-out tables are loaded at launch and only read after.
// Map data is loaded later, on the scene loader's thread, while the logic
// thread may look up the map data of scenes already loaded: loads are
// serialised, and the cache is published under a lock, so a reader never
// sees a half-built entry.  A cached MapDataProvider is never changed.

#include <istream>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/Data_SceneDropOut.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/MyDictionary.h"

class SceneConfigProvider {
public:
    static SceneConfigProvider& Instance();

    void Load(const std::string& file, const std::string& root) { m_SceneConfigMgr.CollectDataFromDBC(file, root); }
    void Load(std::istream* stream) { m_SceneConfigMgr.CollectDataFromDBC(stream); }
    void LoadDropOutConfig(const std::string& file, const std::string& root)
    {
        m_SceneDropOutMgr.CollectDataFromDBC(file, root);
    }
    void LoadDropOutConfig(std::istream* stream) { m_SceneDropOutMgr.CollectDataFromDBC(stream); }

    const Data_SceneConfig* GetSceneConfigById(int id) const { return m_SceneConfigMgr.GetDataById(id); }
    const MyDictionary<int, const Data_SceneConfig*>& GetAllSceneConfig() const { return m_SceneConfigMgr.GetData(); }
    const Data_SceneDropOut* GetSceneDropOutById(int id) const { return m_SceneDropOutMgr.GetDataById(id); }
    // True when the scene exists and is of that kind.
    bool isSceneType(int sceneId, int sceneType) const;

    // The map data of a scene from its table files (rootPath + the scene
    // row's file names), read once and cached.  None for a scene without a
    // row.  A file name that is rooted or climbs out with ".." is refused,
    // and a bad cell or repeated id in the scene's tables fails the load:
    // both raise DataTableError (logged) and cache nothing.
    const MapDataProvider* LoadSceneConfig(int id, const std::string& rootPath);
    // The same from the scene bundle's entries; mapStream is not read, and a
    // stream that is none leaves its table empty.
    const MapDataProvider* LoadSceneConfig(int id, std::istream* mapStream, std::istream* unitStream,
                                           std::istream* logicStream, std::istream* pathStream);
    // The cached map data of a scene, or none when it was never loaded.
    const MapDataProvider* GetMapDataBySceneResId(int resId) const;

    // Whether a file name that a table gives stays under the data root: not
    // rooted, and no ".." among its parts.
    static bool IsFileUnderDataRoot(std::string_view file);
    // Empties both tables and the map-data cache, as a new provider would
    // be (the locks cannot be assigned over).  For tests that load the
    // tables again: map data handed out before is gone.
    void Reset();

    const DataDictionaryMgr<Data_SceneConfig>& SceneConfigMgr() const { return m_SceneConfigMgr; }
    const DataDictionaryMgr<Data_SceneDropOut>& SceneDropOutMgr() const { return m_SceneDropOutMgr; }

private:
    template <class Fill>
    const MapDataProvider* LoadMapData(int id, Fill fill);
    const MapDataProvider* FindMapData(int id) const;

    DataDictionaryMgr<Data_SceneConfig> m_SceneConfigMgr;
    DataDictionaryMgr<Data_SceneDropOut> m_SceneDropOutMgr;

    std::mutex m_MapDataLoadLock;             // one map-data load at a time
    mutable std::shared_mutex m_MapDataLock;  // guards the two members below
    MyDictionary<int, const MapDataProvider*> m_MapDataProviders;
    std::vector<std::unique_ptr<MapDataProvider>> m_MapDataStore;
};

/*
 * Loads a scene's own tables on demand and keeps them for later lookups. Both LoadSceneConfig
 * overloads only supply a fill step; LoadMapData checks the cache, finds the scene's row, builds
 * the tables and publishes them. The scene table must be loaded first, because its row gives the
 * file names. One lock spans a whole load, the other is held only while the cache is read or
 * changed.
 */
#include "Common/DataTable/Scene/SceneConfigProvider.h"

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"

SceneConfigProvider& SceneConfigProvider::Instance()
{
    static SceneConfigProvider s_Instance;
    return s_Instance;
}

bool SceneConfigProvider::isSceneType(int sceneId, int sceneType) const
{
    const Data_SceneConfig* config = GetSceneConfigById(sceneId);
    return config && config->m_Type == sceneType;
}

bool SceneConfigProvider::IsFileUnderDataRoot(std::string_view file)
{
    if (HomePath::IsPathRooted(std::string(file)))
        return false;
    std::size_t start = 0;
    // Start may equal the size, as after the separator in "a/"; the last part is then empty and
    // passes, as an empty name does.
    while (start <= file.size()) {
        // Both separators split the name on every platform, so "a\..\b" is refused like "a/../b".
        // Only a whole part counts: "a..b" passes.
        const std::size_t end = file.find_first_of("/\\", start);
        const std::string_view part =
            file.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

void SceneConfigProvider::Reset()
{
    // Taken in the same order as in LoadMapData, load lock first; the reverse order could deadlock
    // with a running load.
    std::lock_guard loadLock(m_MapDataLoadLock);
    std::unique_lock lock(m_MapDataLock);
    m_SceneConfigMgr = {};
    m_SceneDropOutMgr = {};
    // The dictionary holds bare pointers to objects the store owns, so both are emptied under the
    // one lock.
    m_MapDataProviders.Clear();
    m_MapDataStore.clear();
}

const MapDataProvider* SceneConfigProvider::FindMapData(int id) const
{
    // The lock covers only the lookup. The pointer stays good after it until Reset, since the
    // store owns each provider by unique_ptr and growing the vector does not move the provider
    // itself.
    std::shared_lock lock(m_MapDataLock);
    const MapDataProvider* provider = nullptr;
    return m_MapDataProviders.TryGetValue(id, provider) ? provider : nullptr;
}

const MapDataProvider* SceneConfigProvider::GetMapDataBySceneResId(int resId) const { return FindMapData(resId); }

template <class Fill>
const MapDataProvider* SceneConfigProvider::LoadMapData(int id, Fill fill)
{
    std::lock_guard loadLock(m_MapDataLoadLock);
    // Looked up with the load lock held, so a second caller for the same scene waits and then gets
    // the first one's result. FindMapData takes m_MapDataLock itself, so that lock must not be
    // held here.
    if (const MapDataProvider* cached = FindMapData(id))
        return cached;
    const Data_SceneConfig* config = GetSceneConfigById(id);
    if (!config)
        return nullptr;
    // Built wholly before it is published; a failure leaves nothing cached.
    auto provider = std::make_unique<MapDataProvider>();
    // Runs without m_MapDataLock, so lookups of other scenes go on during a slow read. If it
    // throws, the unique_ptr frees the half-filled provider.
    fill(*config, *provider);
    std::unique_lock lock(m_MapDataLock);
    // Taken before the move below, which leaves provider null.
    const MapDataProvider* published = provider.get();
    m_MapDataStore.push_back(std::move(provider));
    m_MapDataProviders.Add(id, published);
    return published;
}

const MapDataProvider* SceneConfigProvider::LoadSceneConfig(int id, const std::string& rootPath)
{
    return LoadMapData(id, [&](const Data_SceneConfig& config, MapDataProvider& provider) {
        // All three names are checked before any file is read.
        for (const std::string* file : {&config.m_UnitFile, &config.m_SceneLogicFile, &config.m_AiPathFile}) {
            if (IsFileUnderDataRoot(*file))
                continue;
            const std::string message = StringFormat(
                "SceneConfigProvider.LoadSceneConfig scene:{0} file '{1}' is outside the data root; scene data refused",
                id, *file);
            LogSystem::Error("{0}", message);
            throw DataTableError(message);
        }
        provider.CollectData(DataMap_Type::DT_Unit, rootPath + config.m_UnitFile, "UnitInfo");
        provider.CollectData(DataMap_Type::DT_SceneLogic, rootPath + config.m_SceneLogicFile, "SceneLogic");
        provider.CollectData(DataMap_Type::DT_AiPathPoint, rootPath + config.m_AiPathFile, "AiPathPoint");
    });
}

const MapDataProvider* SceneConfigProvider::LoadSceneConfig(int id, std::istream* mapStream, std::istream* unitStream,
                                                            std::istream* logicStream, std::istream* pathStream)
{
    (void)mapStream;
    return LoadMapData(id, [&](const Data_SceneConfig& config, MapDataProvider& provider) {
        // The bundle's streams carry no name: the messages about their rows
        // name the scene's files.
        {
            // The block destroys this scope object before the next one is made, so the names do
            // not overlap.
            DBCSourceScope source(config.m_UnitFile);
            provider.CollectUnitData(unitStream);
        }
        {
            DBCSourceScope source(config.m_SceneLogicFile);
            provider.CollectLogicData(logicStream);
        }
        DBCSourceScope source(config.m_AiPathFile);
        provider.CollectAiPathPoint(pathStream);
    });
}

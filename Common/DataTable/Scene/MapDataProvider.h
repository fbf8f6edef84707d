#pragma once
// The tables of one scene: its units, scene logics and AI path points,
// loaded when the scene is first entered and kept by SceneConfigProvider.

#include <cstdint>
#include <istream>
#include <string>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/Scene/Data_AiPathPoint.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"

enum class DataMap_Type : std::int32_t {
    DT_None = 0,
    DT_Unit = 1,
    DT_SceneLogic = 2,
    DT_AiPathPoint = 3,
    DT_All = 4,
};

class MapDataProvider {
public:
    // Reads the file into the table of that type and returns the manager's
    // result; any other type reads nothing and returns false.  A bad cell or
    // a repeated id raises DataTableError.
    bool CollectData(DataMap_Type type, const std::string& file, const std::string& rootLabel);
    bool CollectUnitData(std::istream* stream) { return m_UnitMgr.CollectDataFromDBC(stream); }
    bool CollectLogicData(std::istream* stream) { return m_SceneLogicMgr.CollectDataFromDBC(stream); }
    bool CollectAiPathPoint(std::istream* stream) { return m_SceneAiPathPointMgr.CollectDataFromDBC(stream); }

    // The row of id in the table of type (a Data_Unit, SceneLogicConfig or
    // Data_AiPathPoint); none for a missing id or another type.
    const IData* ExtractData(DataMap_Type type, int id) const;

    // campId x 1000, the id of the first point of the camp's path.
    static int GetAiFirstPathIdByCampId(int campId);

    const DataDictionaryMgr<Data_Unit>& GetUnitMgr() const { return m_UnitMgr; }
    const DataDictionaryMgr<SceneLogicConfig>& GetSceneLogicMgr() const { return m_SceneLogicMgr; }
    const DataDictionaryMgr<Data_AiPathPoint>& GetSceneAiPathPointMgr() const { return m_SceneAiPathPointMgr; }

private:
    DataDictionaryMgr<Data_Unit> m_UnitMgr;
    DataDictionaryMgr<SceneLogicConfig> m_SceneLogicMgr;
    DataDictionaryMgr<Data_AiPathPoint> m_SceneAiPathPointMgr;
};

/*
 * Routes each load and lookup to one of a scene's three tables by the type passed in. The tables
 * are separate, so the same id may occur in more than one, and a row is found only under the type
 * it was loaded as.
 */
#include "Common/DataTable/Scene/MapDataProvider.h"

#include <cstdint>

bool MapDataProvider::CollectData(DataMap_Type type, const std::string& file, const std::string& rootLabel)
{
    switch (type) {
    case DataMap_Type::DT_Unit:
        return m_UnitMgr.CollectDataFromDBC(file, rootLabel);
    case DataMap_Type::DT_SceneLogic:
        return m_SceneLogicMgr.CollectDataFromDBC(file, rootLabel);
    case DataMap_Type::DT_AiPathPoint:
        return m_SceneAiPathPointMgr.CollectDataFromDBC(file, rootLabel);
    default:
        return false;
    }
}

const IData* MapDataProvider::ExtractData(DataMap_Type type, int id) const
{
    switch (type) {
    case DataMap_Type::DT_Unit:
        return m_UnitMgr.GetDataById(id);
    case DataMap_Type::DT_SceneLogic:
        return m_SceneLogicMgr.GetDataById(id);
    case DataMap_Type::DT_AiPathPoint:
        return m_SceneAiPathPointMgr.GetDataById(id);
    default:
        return nullptr;
    }
}

int MapDataProvider::GetAiFirstPathIdByCampId(int campId)
{
    // Wraps like the 32-bit product it is, without undefined overflow.
    return static_cast<int>(static_cast<std::uint32_t>(campId) * 1000u);
}

/*
 * Reads one route as a flat list of floats; point n, from 0, starts at index 3n.
 */
#include "Common/DataTable/Scene/SceneWayPointConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool SceneWayPointConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    WayPoints = DBCUtil::ExtractNumericList<float>(node, "WayPoints");
    return true;
}

/*
 * Reads one map entry, keyed by the id of its scene.
 */
#include "Common/DataTable/Scene/MainCityConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool MainCityConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_SceneId = DBCUtil::ExtractNumeric<int>(node, "SceneId", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    // The column is named "Dis", unlike the field.
    m_Discribe = DBCUtil::ExtractString(node, "Dis", "");
    m_ChapterName1 = DBCUtil::ExtractString(node, "ChapterName_1", "");
    m_ChapterName2 = DBCUtil::ExtractString(node, "ChapterName_2", "");
    // Defaults to -1, so it differs from a stated level of 0.
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", -1);
    return true;
}

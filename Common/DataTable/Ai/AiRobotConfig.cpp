/*
 * Reads one robot line-up row.
 */
#include "Common/DataTable/Ai/AiRobotConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AiRobotConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    // Not a key: rows may share a level, and AiRobotConfigProvider groups them by it for its
    // random pick.
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_InitRobotIdList = DBCUtil::ExtractNumericList<int>(node, "InitRobotId");
    m_MinCount = DBCUtil::ExtractNumeric<int>(node, "MinCount", 0);
    m_MaxCount = DBCUtil::ExtractNumeric<int>(node, "MaxCount", 0);
    return true;
}

/*
 * Fills one start-up row from its table cells, each read by column name. The result is true
 * whatever the cells hold, so CollectTableRows keeps each row it builds of this type.
 */
#include "Common/DataTable/Character/PLBPlayerConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool PLBPlayerConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_InitLevel = DBCUtil::ExtractNumeric<int>(node, "InitLevel", 0);
    m_InitGold = DBCUtil::ExtractNumeric<int>(node, "InitGold", 0);
    m_InitSilver = DBCUtil::ExtractNumeric<int>(node, "InitSilver", 0);
    // This cell is read twice, as text here and as a number list for m_InitRobotIdList; a renamed
    // column must change in both calls.
    m_InitRobotId = DBCUtil::ExtractString(node, "InitRobotId", "");
    m_InitRobotSlotNum = DBCUtil::ExtractNumeric<int>(node, "InitRobotSlotNum", 0);
    m_InitRobotIdList = DBCUtil::ExtractNumericList<int>(node, "InitRobotId");
    return true;
}

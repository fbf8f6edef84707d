/*
 * Fills one achievement row, with its steps held in two lists.
 */
#include "Common/DataTable/Activity/AchievementConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AchievementConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Description = DBCUtil::ExtractString(node, "Description", "");
    m_StepConditionList = DBCUtil::ExtractNumericList<int>(node, "StepConditionList");
    // The column is "StepDropId", without "List". Its length is not compared with that of the
    // conditions here.
    m_StepDropIdList = DBCUtil::ExtractNumericList<int>(node, "StepDropId");
    return true;
}

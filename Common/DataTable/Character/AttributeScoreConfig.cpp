/*
 * Fills one attribute's weight row from its table cells; both numbers default to 0, and a 0 in
 * either makes the attribute score 0.
 */
#include "Common/DataTable/Character/AttributeScoreConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AttributeScoreConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Score = DBCUtil::ExtractNumeric<float>(node, "Score", 0.0f);
    m_BaseValue = DBCUtil::ExtractNumeric<float>(node, "BaseValue", 0.0f);
    return true;
}

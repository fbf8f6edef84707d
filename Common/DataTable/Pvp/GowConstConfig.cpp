/*
 * Fills the ladder's point total and its two rates from a row; each falls back to zero.
 */
#include "Common/DataTable/Pvp/GowConstConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GowConstConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_TotalPoint = DBCUtil::ExtractNumeric<int>(node, "TotalPoint", 0);
    m_HighRate = DBCUtil::ExtractNumeric<float>(node, "HighRate", 0.0f);
    m_LowRate = DBCUtil::ExtractNumeric<float>(node, "LowRate", 0.0f);
    return true;
}

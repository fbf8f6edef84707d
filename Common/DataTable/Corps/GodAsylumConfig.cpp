/*
 * Reads one row of altar offering options. The list columns are named without the List ending of
 * their fields, so CostMoney fills m_CostMoneyList, and no row is turned down.
 */
#include "Common/DataTable/Corps/GodAsylumConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GodAsylumConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_AsylumCount = DBCUtil::ExtractNumeric<int>(node, "AsylumCount", 0);
    m_CostMoneyList = DBCUtil::ExtractNumericList<int>(node, "CostMoney");
    m_CostBindDiamondList = DBCUtil::ExtractNumericList<int>(node, "CostBindDiamond");
    m_CorpsExpList = DBCUtil::ExtractNumericList<int>(node, "CorpsExp");
    m_PopularityList = DBCUtil::ExtractNumericList<int>(node, "Popularity");
    return true;
}

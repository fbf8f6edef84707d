/*
 * Reads the corps-wide limits, costs and times from one row, with 0 as the default for each.
 */
#include "Common/DataTable/Corps/CorpsCommonConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsCommonConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_UserLevelLimit = DBCUtil::ExtractNumeric<int>(node, "UserLevelLimit", 0);
    m_CreateCostDiamond = DBCUtil::ExtractNumeric<int>(node, "CreateCostDiamond", 0);
    // Times are stored as the cells give them, without conversion, so this field and
    // m_PunishmentTimeHour are in different units.
    m_FlushTopTimeMs = DBCUtil::ExtractNumeric<int>(node, "FlushTopTimeMs", 0);
    m_PunishmentTimeHour = DBCUtil::ExtractNumeric<int>(node, "PunishmentTimeHour", 0);
    m_NameLimitMin = DBCUtil::ExtractNumeric<int>(node, "NameLimitMin", 0);
    m_NameLimitMax = DBCUtil::ExtractNumeric<int>(node, "NameLimitMax", 0);
    return true;
}

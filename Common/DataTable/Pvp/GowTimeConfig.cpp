/*
 * Fills one daily window from a row, with start and end as separate hour, minute and second
 * numbers. They are stored as read, with no range or order check, and an empty type cell means 1.
 */
#include "Common/DataTable/Pvp/GowTimeConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GowTimeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 1);
    m_StartHour = DBCUtil::ExtractNumeric<int>(node, "StartHour", 0);
    m_StartMinute = DBCUtil::ExtractNumeric<int>(node, "StartMinute", 0);
    m_StartSecond = DBCUtil::ExtractNumeric<int>(node, "StartSecond", 0);
    m_EndHour = DBCUtil::ExtractNumeric<int>(node, "EndHour", 0);
    m_EndMinute = DBCUtil::ExtractNumeric<int>(node, "EndMinute", 0);
    m_EndSecond = DBCUtil::ExtractNumeric<int>(node, "EndSecond", 0);
    return true;
}

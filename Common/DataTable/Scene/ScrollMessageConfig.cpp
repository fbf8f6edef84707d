/*
 * Reads one timed message: its day, time window, interval, text and scroll count.
 */
#include "Common/DataTable/Scene/ScrollMessageConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool ScrollMessageConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    // The fallback 0 stands for Sunday, not for every day.
    m_Week = DBCUtil::ExtractNumeric<int>(node, "Week", 0);
    m_StartHour = DBCUtil::ExtractNumeric<int>(node, "StartHour", 0);
    m_StartMinute = DBCUtil::ExtractNumeric<int>(node, "StartMinute", 0);
    // The end is exclusive: with 10 and 30, the last minute inside the window is 10:29.
    m_EndHour = DBCUtil::ExtractNumeric<int>(node, "EndHour", 0);
    m_EndMinute = DBCUtil::ExtractNumeric<int>(node, "EndMinute", 0);
    m_Interval = DBCUtil::ExtractNumeric<int>(node, "Interval", 0);
    m_Message = DBCUtil::ExtractString(node, "Message", "");
    m_ScrollCount = DBCUtil::ExtractNumeric<int>(node, "ScrollCount", 0);
    return true;
}

/*
 * Reads one notification row and turns its time of day into a date-time on the current day. A bad
 * time is logged and does not reject the row.
 */
#include "Common/DataTable/Ui/Data_NotificationConfig.h"

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"

namespace {

// Reads two ASCII digits at pos, so "07" gives 0 * 10 + 7 = 7. On failure value is left as it was.
bool TwoDigits(std::string_view text, std::size_t pos, int& value)
{
    if (pos + 2 > text.size())
        return false;
    const char a = text[pos];
    const char b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

std::optional<TableDateTime> Data_NotificationConfig::ParseTime(std::string_view cell, const TableDateTime& day)
{
    int hour = 0;
    int minute = 0;
    // The size is tested first, which keeps cell[2] in range, and the limits last, once both
    // numbers are read. "08/30" passes; "8/30" has four characters and "24/00" has hour 24, so
    // both give none.
    if (cell.size() != 5 || !TwoDigits(cell, 0, hour) || cell[2] != '/' || !TwoDigits(cell, 3, minute) || hour > 23 ||
        minute > 59)
        return std::nullopt;
    TableDateTime time = day;
    time.Hour = hour;
    time.Minute = minute;
    time.Second = 0;
    return time;
}

bool Data_NotificationConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Title = DBCUtil::ExtractString(node, "Title", "");
    m_Content = DBCUtil::ExtractString(node, "Content", "");
    const std::string date = DBCUtil::ExtractString(node, "Date", "");
    if (auto time = ParseTime(date, TableDateTime::Today())) {
        m_Date = *time;
    } else {
        // Assigned here so that a failed parse cannot leave a time from an earlier read.
        m_Date = TableDateTime::MinValue();
        LogSystem::Error("NotificationConfig.txt date parse error Id:{0} Format:{1} ex:{2}", m_Id, c_DateFormat,
                         StringFormat("String '{0}' was not recognized as a valid DateTime.", date));
    }
    m_Interval = DBCUtil::ExtractString(node, "Interval", "");
    return true;
}

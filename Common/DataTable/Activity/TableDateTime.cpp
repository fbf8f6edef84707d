/*
 * Gives a plain date value its calendar checks and its text form. The ToString without arguments
 * and AppendFormatted both end in the ToString that takes a pattern, which cuts the pattern into
 * runs of one repeated letter. A registration at static initialization makes the same formatting
 * available to boxed dates.
 */
#include "Common/DataTable/Activity/TableDateTime.h"

#include <ctime>

#include "Common/Foundation/Format.h"

namespace {

// Pads on the left but never cuts: 7 at width 2 gives "07", 2024 at width 2 stays "2024".
void AppendPadded(std::string& out, int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        out.append(width - digits.size(), '0');
    out.append(digits);
}

// Boxed dates (a date in an argument array) format like direct ones.
const bool s_Registered = [] {
    FormatRegistry::Register<TableDateTime, &AppendFormatted>();
    return true;
}();

}  // namespace

TableDateTime TableDateTime::Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    TableDateTime today;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1; the time fields
    // keep their default of 0.
    today.Year = local.tm_year + 1900;
    today.Month = local.tm_mon + 1;
    today.Day = local.tm_mday;
    return today;
}

// 2024 and 2000 are leap years, 1900 is not.
bool TableDateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int TableDateTime::DaysInMonth(int year, int month)
{
    static constexpr int s_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps month - 1 inside s_Days; a month outside 1 to 12 has 0 days.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : s_Days[month - 1];
}

bool TableDateTime::IsValid() const
{
    // The day limit depends on the year: February 29 passes in 2024 and fails in 2023.
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) &&
           Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59;
}

std::string TableDateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::string TableDateTime::ToString(std::string_view pattern) const
{
    // This cannot loop, since the other overload calls back with a pattern that is not empty.
    if (pattern.empty())
        return ToString();
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // The length of the run becomes the padding width, so "MM" writes March as 03 and "M" as
        // 3.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        // Stays -1 for a character that is no field letter, and the run is then copied as it
        // stands.
        int value = -1;
        switch (c) {
        case 'y':
            value = Year;
            break;
        case 'M':
            value = Month;
            break;
        case 'd':
            value = Day;
            break;
        case 'H':
            value = Hour;
            break;
        case 'm':
            value = Minute;
            break;
        case 's':
            value = Second;
            break;
        default:
            break;
        }
        if (value < 0)
            out.append(run, c);
        else
            AppendPadded(out, value, run);
        i += run;
    }
    return out;
}

void AppendFormatted(std::string& out, const TableDateTime& value, std::string_view spec)
{
    (void)s_Registered;
    out.append(value.ToString(spec));
}

#pragma once
// A local date and time as the tables and the lobby's records carry them:
// activity windows, notification times.  A plain value; the minimum (year 1,
// January 1, 00:00:00) stands for "not set".

#include <optional>
#include <string>
#include <string_view>

struct TableDateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static TableDateTime MinValue() { return {}; }
    // The local date of today at 00:00:00.
    static TableDateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // A date of the years 1 to 9999 and a time of 00:00:00 to 23:59:59.
    bool IsValid() const;

    // The text form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // The text in a pattern of yyyy, MM, M, dd, d, HH, H, mm, m, ss and s;
    // any other character stands for itself.  An empty pattern gives ToString.
    std::string ToString(std::string_view pattern) const;

    bool operator==(const TableDateTime&) const = default;
};

// "{0}" and "{0:yyyy-MM-dd}" of a date, also when it travels boxed.
void AppendFormatted(std::string& out, const TableDateTime& value, std::string_view spec);

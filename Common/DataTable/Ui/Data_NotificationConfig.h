#pragma once
// One local notification that the device schedules: its texts, its fire
// time on the day the table was loaded, and its repeat interval.

#include <optional>
#include <string>
#include <string_view>

#include "Common/DataTable/Activity/TableDateTime.h"
#include "Common/DataTable/IData.h"

class Data_NotificationConfig : public IData {
public:
    // The form of the "Date" cell: a time of day, two-digit hour and minute.
    static constexpr std::string_view c_DateFormat = "HH/mm";

    // A "Date" cell that is empty or not of the form HH/mm is logged with the
    // row's id; the row keeps the minimum date-time and is still read.
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The time of day "HH/mm" (00 to 23, 00 to 59) on the given day; none
    // for any other text.
    static std::optional<TableDateTime> ParseTime(std::string_view cell, const TableDateTime& day);

    int m_Id = 0;
    std::string m_Title;
    std::string m_Content;
    TableDateTime m_Date;
    std::string m_Interval;
};

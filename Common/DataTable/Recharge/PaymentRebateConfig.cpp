/*
 * Fills one payment rebate from a table row, including its three times and its item lists, and can
 * write it to the debug log. Times go through a strict parser built from small readers that share
 * one position in the text; each reader moves it past what it accepted, so they must run in the
 * order of the format.
 */
#include "Common/DataTable/Recharge/PaymentRebateConfig.h"

#include <string>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads minDigits to maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& value)
{
    std::size_t digits = 0;
    // Starting from zero lets the caller pass a field that already holds a value.
    value = 0;
    // Stopping at maxDigits bounds the value and leaves an extra digit unread: in "20165/1/1 0:00"
    // the year reads 2016 and the next step meets 5 where it needs a slash.
    while (pos < text.size() && digits < maxDigits && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits;
}

// Moves past the expected character; on a mismatch or at the end of the text pos stays put.
bool ReadChar(std::string_view text, std::size_t& pos, char expected)
{
    if (pos >= text.size() || text[pos] != expected)
        return false;
    ++pos;
    return true;
}

// An empty cell is allowed and gives the minimum time, while a malformed one is raised as a bad
// cell. The dereference at the end relies on that raise not returning.
TableDateTime ReadTime(const DBC_Row* node, std::string_view column)
{
    const std::string cell = DBCUtil::ExtractString(node, column, "");
    if (cell.empty())
        return TableDateTime::MinValue();
    auto time = PaymentRebateConfig::ParseTime(cell);
    if (!time)
        DataRowUtil::RaiseBadCell(node, column, cell, "not a time of the form yyyy/M/d H:mm");
    return *time;
}

}  // namespace

// "2016/3/5 9:05" gives year 2016, month 3, day 5, hour 9, minute 5. "2016/3/5 9:5" gives nothing,
// because minutes need two digits. The first failing reader ends the chain.
std::optional<TableDateTime> PaymentRebateConfig::ParseTime(std::string_view text)
{
    TableDateTime time;
    std::size_t pos = 0;
    if (!ReadNumber(text, pos, 4, 4, time.Year) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 2, time.Month) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 2, time.Day) || !ReadChar(text, pos, ' ') ||
        !ReadNumber(text, pos, 1, 2, time.Hour) || !ReadChar(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, time.Minute))
        return std::nullopt;
    // Rejects trailing text such as seconds, and digits that fit the format but form no valid
    // time, such as month 13.
    if (pos != text.size() || !time.IsValid())
        return std::nullopt;
    return time;
}

bool PaymentRebateConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Group = DBCUtil::ExtractNumeric<int>(node, "Group", 0);
    Describe = DBCUtil::ExtractString(node, "Describe", "");
    AnnounceTime = ReadTime(node, "AnnounceTime");
    StartTime = ReadTime(node, "StartTime");
    EndTime = ReadTime(node, "EndTime");
    TotalDiamond = DBCUtil::ExtractNumeric<int>(node, "TotalDiamond", 0);
    Gold = DBCUtil::ExtractNumeric<int>(node, "Gold", 0);
    BindDiamond = DBCUtil::ExtractNumeric<int>(node, "BindDiamond", 0);
    Exp = DBCUtil::ExtractNumeric<int>(node, "Exp", 0);
    ItemCount = DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0);
    ItemIdList.clear();
    ItemNumList.clear();
    // Only the loop uses the clamped count; ItemCount keeps the cell's value, so the lists may be
    // shorter than it.
    const int count = DataRowUtil::ClampCount(node, "ItemCount", ItemCount);
    for (int i = 0; i < count; ++i) {
        // Item columns count from 0 here, unlike the ladder prizes' "Item_1". Each pass appends to
        // both lists, a missing number as 0, so entry i of one belongs to entry i of the other.
        const std::string index = std::to_string(i);
        ItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "ItemId_" + index, 0));
        ItemNumList.push_back(DBCUtil::ExtractNumeric<int>(node, "ItemNum_" + index, 0));
    }
    return true;
}

// Writes one debug line for the row, then one for each item that has both an id and a number.
void PaymentRebateConfig::Dump() const
{
    LogSystem::Debug("Id = {0}, Group = {1}, Describe = {2}, AnnounceTime = {3}, StartTime = {4}, EndTime = {5}, "
                     "TotalDiamond = {6}, Gold = {7}, Exp = {8}",
                     Id, Group, Describe, AnnounceTime, StartTime, EndTime, TotalDiamond, Gold, Exp);
    // The lists the lobby client fills hold ItemCount entries; never read past them.
    for (int i = 0; i < ItemCount && std::size_t(i) < ItemIdList.size() && std::size_t(i) < ItemNumList.size(); ++i)
        LogSystem::Debug("ItemId = {0}, ItemNum = {1}", ItemIdList[std::size_t(i)], ItemNumList[std::size_t(i)]);
}

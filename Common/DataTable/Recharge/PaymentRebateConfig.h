#pragma once
// One payment rebate activity: its dates, the recharge total it asks for
// and its rewards.  No table of these is loaded; the rows the client shows
// are built by the lobby client from the role-enter result, with the times
// parsed by ParseTime.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/Activity/TableDateTime.h"
#include "Common/DataTable/IData.h"

class PaymentRebateConfig : public IData {
public:
    // A time cell or record reads in exactly this form.
    static constexpr std::string_view c_TimeFormat = "yyyy/M/d H:mm";

    // A time cell in another form is reported with the file and row and ends
    // the table's load; an empty one leaves the minimum date-time.
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // Writes the row to the debug log: one line of its fields, then one line
    // per item.
    void Dump() const;

    // "yyyy/M/d H:mm": a four-digit year, a month and a day of one or two
    // digits, an hour of one or two digits (0 to 23) and a two-digit minute;
    // none for any other text or an impossible date.
    static std::optional<TableDateTime> ParseTime(std::string_view text);

    int Id = 0;
    int Group = 0;
    std::string Describe;
    TableDateTime AnnounceTime;
    TableDateTime StartTime;
    TableDateTime EndTime;
    int TotalDiamond = 0;
    // Set only by the lobby client.
    int Diamond = 0;
    int Gold = 0;
    int BindDiamond = 0;
    int Exp = 0;
    // The numbered columns "ItemId_0"/"ItemNum_0" onward.
    int ItemCount = 0;
    std::vector<int> ItemIdList;
    std::vector<int> ItemNumList;
};

#include "Common/DataTable/Pvp/GowPrizeConfig.h"

#include <algorithm>
#include <string_view>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"

namespace {

constexpr std::string_view c_ItemPrefix = "Item_";

// The highest n of the columns "Item_<n>" of the row's table; no item column
// lies beyond it, so a huge "ItemCount" costs no more than the header.
int HighestItemColumn(const DBC_Row* node)
{
    int highest = 0;
    if (!node || !node->Table())
        return highest;
    for (const std::string& column : node->Table()->Header()) {
        if (column.size() <= c_ItemPrefix.size() ||
            std::string_view(column).substr(0, c_ItemPrefix.size()) != c_ItemPrefix)
            continue;
        if (auto index = DBCUtil::ParseInt32(std::string_view(column).substr(c_ItemPrefix.size())))
            highest = std::max(highest, *index);
    }
    return highest;
}

}  // namespace

bool GowPrizeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    FitBegin = DBCUtil::ExtractNumeric<int>(node, "FitBegin", 0);
    FitEnd = DBCUtil::ExtractNumeric<int>(node, "FitEnd", 0);
    Money = DBCUtil::ExtractNumeric<int>(node, "Money", 0);
    Gold = DBCUtil::ExtractNumeric<int>(node, "Gold", 0);
    BindDiamond = DBCUtil::ExtractNumeric<int>(node, "BindDiamond", 0);
    ItemCount = DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0);

    Items.clear();
    const int last = std::min(ItemCount, HighestItemColumn(node));
    for (int i = 1; i <= last; ++i) {
        const std::string column = std::string(c_ItemPrefix) + std::to_string(i);
        const std::string cell = DBCUtil::ExtractString(node, column, "");
        const std::size_t bar = cell.find('|');
        if (bar == std::string::npos)
            continue;
        // Parts after the second are ignored.
        std::string_view rest = std::string_view(cell).substr(bar + 1);
        rest = rest.substr(0, rest.find('|'));
        const auto itemId = DBCUtil::ParseInt32(std::string_view(cell).substr(0, bar));
        const auto itemNum = DBCUtil::ParseInt32(rest);
        if (!itemId || !itemNum) {
            // One bad item must not cost the rest of the row or of the table.
            LogSystem::Error(
                "Table {0}: bad cell \"{1}\" '{2}': not an item id and a count joined by '|'; the item is skipped",
                DataRowUtil::DescribeRow(node), column, cell);
            continue;
        }
        Items.push_back({*itemId, *itemNum});
    }
    return true;
}

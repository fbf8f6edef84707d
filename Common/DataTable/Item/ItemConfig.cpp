/*
 * Turns an item row into an ItemConfig, tidying two cells on the way: the description gets real
 * line breaks and the stack limit is raised to at least 1. Gift packs divide by that limit when
 * they count slots.
 */
#include "Common/DataTable/Item/ItemConfig.h"

#include <algorithm>
#include <string_view>

#include "Common/DataTable/DBCUtil.h"

bool ItemConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ItemId = DBCUtil::ExtractNumeric<int>(node, "ItemId", 0, true);
    m_ItemName = DBCUtil::ExtractString(node, "ItemName", "");
    m_ItemTrueName = DBCUtil::ExtractString(node, "ItemTrueName", "");
    m_ItemCategory = static_cast<ItemCategory>(DBCUtil::ExtractNumeric<int>(node, "ItemCategory", 0));
    m_ExactId = DBCUtil::ExtractNumeric<int>(node, "ExactId", 0);
    // No column supplies the subcategory; setting it here clears whatever a reused object held.
    m_SubItemCategory = SubItemCategory::NONE;
    m_Description = ReplaceLineBreaks(DBCUtil::ExtractString(node, "Description", ""));
    m_Model = DBCUtil::ExtractString(node, "Model", "");
    m_MaxStack = std::max(1, DBCUtil::ExtractNumeric<int>(node, "MaxStackNum", 1));
    m_PropertyRank = DBCUtil::ExtractNumeric<int>(node, "PropertyRank", 0);
    return true;
}

int ItemConfig::GetUseSpaceForBag(int count) const
{
    (void)count;
    // Unlike GiftConfig::SlotsOfStack, this ignores m_MaxStack: 25 items with a limit of 10 count
    // as 1 here and as 3 there.
    return 1;
}

std::string ItemConfig::ReplaceLineBreaks(std::string text)
{
    static constexpr std::string_view s_Mark = "[\\n]";
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // Copies the text between marks and skips the four characters of each: in "a[\n]b" the mark is
    // at 1, so "a" and a line break are written and the search resumes at 5.
    for (std::size_t pos; (pos = text.find(s_Mark, start)) != std::string::npos; start = pos + s_Mark.size()) {
        result.append(text, start, pos - start);
        result.push_back('\n');
    }
    // The tail after the last mark, or the whole text if there was none; when a mark ends the
    // text, start equals its size and nothing is added.
    result.append(text, start, std::string::npos);
    return result;
}

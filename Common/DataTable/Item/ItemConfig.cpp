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
    return 1;
}

std::string ItemConfig::ReplaceLineBreaks(std::string text)
{
    static constexpr std::string_view s_Mark = "[\\n]";
    std::size_t pos = 0;
    while ((pos = text.find(s_Mark, pos)) != std::string::npos) {
        text.replace(pos, s_Mark.size(), "\n");
        pos += 1;
    }
    return text;
}

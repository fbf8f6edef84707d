/*
 * Reads one shop article and answers two questions about it: the bag space it takes, through the
 * item table, and the price of a given purchase, from its own price list.
 */
#include "Common/DataTable/Shop/StoreConfig.h"

#include <algorithm>
#include <cstddef>

#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"

bool StoreConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_ItemId = DBCUtil::ExtractNumeric<int>(node, "ItemID", 0);
    m_DayLimit = DBCUtil::ExtractNumeric<int>(node, "DayLimit", 0);
    // Any non-zero limit counts, a negative one too; PriceOfPurchase uses the price ladder only
    // when this is true.
    m_HaveDayLimit = m_DayLimit != 0;
    m_Price = DBCUtil::ExtractNumericList<int>(node, "Price");
    m_ItemNum = DBCUtil::ExtractNumeric<int>(node, "ItemNum", 0);
    m_Currency = DBCUtil::ExtractNumeric<int>(node, "Currency", 0);
    return true;
}

int StoreConfig::GetUseSpaceForBag() const { return GetUseSpaceForBag(ItemConfigProvider::Instance()); }

int StoreConfig::GetUseSpaceForBag(const ItemConfigProvider& items) const
{
    const ItemConfig* item = items.GetDataById(m_ItemId);
    return item ? item->GetUseSpaceForBag(m_ItemNum) : 0;
}

int StoreConfig::PriceOfPurchase(int n) const
{
    // Must come first: front() on an empty list is undefined, and size() - 1 would wrap.
    if (m_Price.empty())
        return 0;
    if (!m_HaveDayLimit)
        return m_Price.front();
    // With prices 10, 20, 30 and a day limit, n = 2 gives index 1 and 20; n = 5 gives index 4, cut
    // to 2, so 30. An n of 0 or less is raised to 1 before the unsigned cast and gives 10.
    const std::size_t index = static_cast<std::size_t>(std::max(n, 1) - 1);
    return m_Price[std::min(index, m_Price.size() - 1)];
}

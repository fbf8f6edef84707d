/*
 * Reads a gift pack and works out, in the same pass, how many bag slots its items take. The stack
 * limits come from the item table that the innermost ItemTableScope on this thread has set, or
 * else from the shared one. The slot total is fixed at read time, so a later change to the item
 * table does not alter it.
 */
#include "Common/DataTable/Item/GiftConfig.h"

#include <cstdint>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"

namespace {

// Per thread, so a scope opened on one thread does not redirect gifts read on another.
thread_local const ItemConfigProvider* t_ItemTable = nullptr;

const ItemConfigProvider& CurrentItemTable() { return t_ItemTable ? *t_ItemTable : ItemConfigProvider::Instance(); }

// 32-bit wrap-around, as the counts were always summed.
int WrapAdd(int a, int b) { return int(std::uint32_t(a) + std::uint32_t(b)); }

}  // namespace

GiftConfig::ItemTableScope::ItemTableScope(const ItemConfigProvider& items)
    : m_Previous(t_ItemTable)
{
    t_ItemTable = &items;
}

// Putting back the previous pointer lets scopes nest, provided they end in reverse order on the
// thread that opened them.
GiftConfig::ItemTableScope::~ItemTableScope() { t_ItemTable = m_Previous; }

int GiftConfig::SlotsOfStack(int count, int maxStack)
{
    // Keeps the divisor positive, which rules out division by zero and the overflow of INT_MIN /
    // -1.
    if (maxStack < 1)
        maxStack = 1;
    // A count of 25 with stacks of 10 gives 24 / 10 + 1 = 3, and 20 gives 19 / 10 + 1 = 2. With
    // stacks of 1 the result is the count itself, so 0 gives 0.
    return WrapAdd(WrapAdd(count, -1) / maxStack, 1);
}

bool GiftConfig::CollectDataFromDBC(const DBC_Row* node)
{
    GiftId = DBCUtil::ExtractNumeric<int>(node, "GiftId", 0, true);
    GiftName = DBCUtil::ExtractString(node, "GiftName", "");
    Description = DBCUtil::ExtractString(node, "Description", "");
    ItemCount = DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0);
    // Lists and total start afresh, so reading into a used object does not add to the old row.
    ItemIdList.clear();
    ItemNumList.clear();
    m_ItemCountInBag = 0;
    const ItemConfigProvider& items = CurrentItemTable();
    // The clamped count drives the loop and sets the length of both lists, while ItemCount keeps
    // the number from the cell.
    const int count = DataRowUtil::ClampCount(node, "ItemCount", ItemCount);
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        const int itemId = DBCUtil::ExtractNumeric<int>(node, "ItemId" + index, 0);
        const int itemNum = DBCUtil::ExtractNumeric<int>(node, "ItemNum" + index, 0);
        ItemIdList.push_back(itemId);
        ItemNumList.push_back(itemNum);
        const ItemConfig* item = items.GetDataById(itemId);
        if (item && item->m_ItemCategory != ItemCategory::kUnknown)
            m_ItemCountInBag = WrapAdd(m_ItemCountInBag, SlotsOfStack(itemNum, item->m_MaxStack));
    }
    return true;
}

#pragma once
// One gift pack: its items and the bag slots they take once opened.  The
// slots are counted against the item table while the row is read, so the
// item table is loaded first.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class ItemConfigProvider;

class GiftConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return GiftId; }

    int GetUseSpaceForBag() const { return m_ItemCountInBag; }

    // The slots a stack of count takes: (count - 1) / maxStack + 1 in 32-bit
    // arithmetic, the division truncating toward zero, so a count of 0 still
    // takes one slot.  maxStack is at least 1.
    static int SlotsOfStack(int count, int maxStack);

    // The item table that the gifts read on this thread count against for
    // the scope's lifetime; ItemConfigProvider::Instance() outside any scope.
    class ItemTableScope {
    public:
        explicit ItemTableScope(const ItemConfigProvider& items);
        ~ItemTableScope();
        ItemTableScope(const ItemTableScope&) = delete;
        ItemTableScope& operator=(const ItemTableScope&) = delete;

    private:
        const ItemConfigProvider* m_Previous;
    };

    int GiftId = 0;
    std::string GiftName;
    std::string Description;
    // The number of numbered columns "ItemId0"/"ItemNum0" onward.
    int ItemCount = 0;
    // ItemCount entries each (none when it is 0 or less); 0 for a missing
    // column.
    std::vector<int> ItemIdList;
    std::vector<int> ItemNumList;
    // Bag slots of the items the item table knows with a category; items it
    // does not know, or of kUnknown, take none.
    int m_ItemCountInBag = 0;
};

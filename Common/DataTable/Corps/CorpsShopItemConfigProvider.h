#pragma once
// The corps shop goods, with the goods on offer at each shop level.

#include <vector>

#include "Common/DataTable/Corps/CorpsShopItemConfig.h"
#include "Common/DataTable/DataProvider.h"
#include "Common/Foundation/MyDictionary.h"

class CorpsShopItemConfigProvider : public DictionaryProvider<CorpsShopItemConfig> {
public:
    using ShopItemList = std::vector<const CorpsShopItemConfig*>;

    // Shop levels outside this range are bad data: such goods stay in the
    // table but are left out of the index, so that one bad cell cannot make
    // the index billions of levels long.
    static constexpr int c_MinIndexedShopLevel = -10000;
    static constexpr int c_MaxIndexedShopLevel = 10000;

    // The game's one instance; tests make their own.
    static CorpsShopItemConfigProvider& Instance();

    // Shop level to the goods on offer at it, in file order: a goods entry of
    // shop level n is listed under n and every higher level up to the highest
    // level of the table.  Levels 1 to that highest level always have a list.
    const MyDictionary<int, ShopItemList>& GetShopListLevelDic() const { return m_ShopListLevelDic; }

protected:
    void AfterLoad() override;

private:
    MyDictionary<int, ShopItemList> m_ShopListLevelDic;
};

// Bag items: the item row look-up, the category and the attribute score.

#include <gtest/gtest.h>

#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GameObjects/MechaTestRows.h"

namespace {

using namespace MechaTestRows;

TEST(ItemDataInfoTest, NewItemHoldsItsArgumentsAndDefaults)
{
    // The guid needs more than 32 bits, so a narrowing anywhere on its way would show up as
    // 0x34567890.
    ItemDataInfo item(3001, 0x1234567890ull, 5);
    EXPECT_EQ(item.ItemId(), 3001);
    EXPECT_EQ(item.ItemGuid(), 0x1234567890ull);
    EXPECT_EQ(item.ItemNum(), 5);
    EXPECT_EQ(item.RandomProperty(), 0);
    EXPECT_TRUE(item.IsUnlock());
    EXPECT_TRUE(item.RandomAttrs().empty());
    EXPECT_EQ(item.GetLevel(), 0);
    item.SetItemNum(7);
    item.SetItemId(3003);
    EXPECT_EQ(item.ItemNum(), 7);
    EXPECT_EQ(item.ItemId(), 3003);
}

TEST(ItemDataInfoTest, RowAndCategoryFromTheItemTable)
{
    FreshDataTables tables;
    LoadTwoWeapons();
    // Item 101 comes from this table and 3001 from the weapons loaded before it. Both are found
    // below, so a second load has to add to the rows already there.
    LoadItems(Table({"ItemId\tItemCategory", "101\t4"}));
    struct Case {
        int itemId;
        bool hasRow;
        int category;
    };
    // An id with no row gives a null config and category 0, yet the item still keeps the id it was
    // made with.
    const Case cases[] = {{3001, true, 2}, {101, true, 4}, {0, false, 0}, {9999, false, 0}};
    for (const Case& c : cases) {
        ItemDataInfo item(c.itemId, 1, 1);
        EXPECT_EQ(item.GetItemConfig() != nullptr, c.hasRow) << c.itemId;
        EXPECT_EQ(item.GetCategory(), c.category) << c.itemId;
        EXPECT_EQ(item.ItemId(), c.itemId);
    }
    ItemDataInfo item(3001, 1, 1);
    // Stops the test here on a null row, since the next line reads through the pointer.
    ASSERT_NE(item.GetItemConfig(), nullptr);
    EXPECT_EQ(item.GetItemConfig()->m_Model, "Weapon/Rifle");
}

TEST(ItemDataInfoTest, AttributeScoreOfAnItemWithoutBonusesIsZero)
{
    FreshDataTables tables;
    // Both score rows hold non-zero values, so the zeros below come from the item having no
    // bonuses and not from an empty score table.
    Load(AttributeScoreConfigProvider::Instance(),
         Table({"Id\tName\tScore\tBaseValue", "3\tAD\t10\t2", "4\tADP\t5\t1"}));
    ItemDataInfo item(3001, 1, 1);
    EXPECT_FLOAT_EQ(item.GetAddAd(100, 5, 1), 0);
    EXPECT_FLOAT_EQ(item.GetAddADp(100, 5, 1), 0);
    EXPECT_FLOAT_EQ(item.GetAttributeScore(1), 0);
}

}

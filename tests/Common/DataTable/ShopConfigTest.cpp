// The shop tables: exchange-shop limits and bag space, slot prices by slot,
// purchase ordinals and the daily refresh time.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/DataTable/Shop/ShopConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"

namespace {

// The stream exists only for the duration of this call, so a provider has to take everything it
// needs from it inside Load.
template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(StoreConfig, DayLimitAndPrices)
{
    struct Case {
        const char* dayLimit;
        int limit;
        bool hasLimit;
    };
    // The flag is set for any non-zero number, so -1 counts as a limit. Zero, an empty cell and a
    // word that is not a number all mean that no limit applies.
    const Case cases[] = {{"5", 5, true}, {"0", 0, false}, {"", 0, false}, {"none", 0, false}, {"-1", -1, true}};
    for (const Case& c : cases) {
        DataDictionaryMgr<StoreConfig> mgr;
        // The header has two columns that differ only in case, with 40101 under ItemID and 7 under
        // ItemId, so a lookup ignoring case could pick the wrong one.
        ASSERT_TRUE(mgr.CollectDataFromText(
            std::string("Id\tItemID\tItemId\tDayLimit\tPrice\tItemNum\tCurrency\n1\t40101\t7\t") + c.dayLimit +
            "\t10,20,30\t3\t102\n"));
        const StoreConfig& article = *mgr.GetDataById(1);
        EXPECT_EQ(article.m_DayLimit, c.limit) << c.dayLimit;
        EXPECT_EQ(article.m_HaveDayLimit, c.hasLimit) << c.dayLimit;
        // The item column is the one spelled "ItemID".
        EXPECT_EQ(article.m_ItemId, 40101);
        EXPECT_EQ(article.m_Price, (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(article.m_Currency, 102);
    }
}

TEST(StoreConfig, BagSpaceFollowsTheItemTable)
{
    ItemConfigProvider items;
    LoadText(items, "ItemId\tItemCategory\tMaxStackNum\n40101\t3\t10\n");
    StoreConfigProvider store;
    // The item stacks to 10, yet both 1 and 250 pieces are expected to take one bag space: the
    // amount does not enter the result. Article 3 names an item missing from the item table and
    // takes 0.
    LoadText(store, "Id\tItemID\tItemNum\n1\t40101\t1\n2\t40101\t250\n3\t999\t1\n");
    EXPECT_EQ(store.GetDataById(1)->GetUseSpaceForBag(items), 1);
    EXPECT_EQ(store.GetDataById(2)->GetUseSpaceForBag(items), 1);
    EXPECT_EQ(store.GetDataById(3)->GetUseSpaceForBag(items), 0);
    EXPECT_EQ(store.StoreDictionaryMgr().GetDataCount(), 3);
}

TEST(SlotShopConfigProvider, FirstRowOfASlotInFileOrder)
{
    SlotShopConfigProvider slots;
    // Rows 9 and 4 both claim slot 3. The lookup gives row 9 because it comes first in the file,
    // not because of its id, and row 4 still counts towards the total of three.
    LoadText(slots, "Id\tDesc\tCurrency\tPrice\tRequireLevel\tSlot\n9\tlate\t101\t500\t15\t3\n1\tsecond\t101\t100\t5\t2"
                    "\n4\tthird again\t102\t900\t15\t3\n");
    struct Case {
        int slot;
        int id;  // 0: none
    };
    const Case cases[] = {{3, 9}, {2, 1}, {4, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        const SlotShopConfig* row = slots.GetSlotShopConfigBySlotIndex(c.slot);
        EXPECT_EQ(row ? row->m_Id : 0, c.id) << c.slot;
    }
    EXPECT_EQ(slots.GetCount(), 3);
}

TEST(BuyStaminaConfigProvider, PurchaseOrdinalBeyondTheTableIsNone)
{
    BuyStaminaConfigProvider stamina;
    // BuyCount is the row key, so the id passed to the lookup is the ordinal of the purchase,
    // starting at 1. The third costs 100; a fourth has no row, and null tells the caller so.
    LoadText(stamina, "BuyCount\tCostGold\tGainStamina\n1\t50\t120\n2\t50\t120\n3\t100\t120\n");
    ASSERT_NE(stamina.GetDataById(3), nullptr);
    EXPECT_EQ(stamina.GetDataById(3)->m_CostGold, 100);
    EXPECT_EQ(stamina.GetDataById(4), nullptr);
    EXPECT_EQ(stamina.GetDataById(0), nullptr);
}

TEST(RobotShopConfig, AvailableFlag)
{
    RobotShopConfigProvider shop;
    LoadText(shop, "Id\tRobotId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                   "1\t1001\t1\t101\t0\ttrue\n"
                   "2\t1002\t5\t101\t30000\t\n"
                   "3\t1003\t10\t102\t300\t1\n"
                   "4\t1004\t20\t102\t800\tno\n");
    struct Case {
        int id;
        bool available;
    };
    // "true" and "1" switch the flag on, while an empty cell and "no" leave it off.
    const Case cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(shop.GetRobotShopConfigById(c.id)->m_Available, c.available) << c.id;
    EXPECT_EQ(shop.GetRobotShopConfigById(2)->m_RobotId, 1002);
    EXPECT_EQ(shop.RobotShopConfigMgr().GetDataCount(), 4);
}

TEST(ShopConfig, SecondsUntilTheNextLocalMidnight)
{
    struct Case {
        double secondsOfDay;
        std::int64_t left;
    };
    // The fraction of a second is dropped before subtracting from 86400: 43200.5 leaves 43200, and
    // 86399.9 leaves 1. The result therefore stays between 1 and 86400 and does not reach 0 within
    // a day.
    const Case cases[] = {{0.0, 86400}, {0.4, 86400}, {1.0, 86399}, {43200.5, 43200}, {86399.0, 1}, {86399.9, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopConfig::NextRefreshTimeAt(c.secondsOfDay), c.left) << c.secondsOfDay;
    ShopConfig shop;
    // This form reads the real clock, so only the range can be checked.
    const std::int64_t now = shop.GetNextRefreshTime();
    EXPECT_GE(now, 1);
    EXPECT_LE(now, 86400);
}

TEST(ShopConfigProvider, RowsAndFlags)
{
    ShopConfigProvider shops;
    // The two string pieces join in the middle of a cell, making the refresh time 21600. Row 3
    // leaves its refresh cells empty, which read as false and 0.
    LoadText(shops, "Id\tDesc\tCurrency\tCanRefresh\tRefreshTime\tRefreshCost\tRefreshLimit\n1\tSecret\t102\ttrue\t2160"
                    "0\t20\t10\n3\tStory\t101\t\t\t\t\n");
    EXPECT_TRUE(shops.GetDataById(1)->m_CanRefresh);
    EXPECT_EQ(shops.GetDataById(1)->m_RefreshLimit, 10);
    EXPECT_FALSE(shops.GetDataById(3)->m_CanRefresh);
    EXPECT_EQ(shops.GetDataById(3)->m_RefreshTime, 0);

    CurrencyShopConfigProvider packs;
    LoadText(packs, "Id\tCurrencyId\tCurrencyNumber\tBuyCurrency\tBuyPrice\n1\t103\t10000\t102\t10\n");
    EXPECT_EQ(packs.GetCurrencyShopConfigById(1)->m_CurrencyNumber, 10000);
    EXPECT_EQ(packs.GetCurrencyShopConfigById(2), nullptr);
}

}  // namespace

// The item, equipment and robot tables: stacking, descriptions, gift bag
// space, equipment defaults and mecha slots.

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/Support/LogCapture.h"

namespace {

// Fits any provider whose Load takes a stream pointer; the stream is gone when the call returns.
template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(ItemConfig, StackSizeIsAtLeastOne)
{
    struct Case {
        const char* cell;
        int stack;
    };
    // Numbers below one are raised to one, and a cell that is empty or no number gives one as
    // well. Code that divides by the stack size relies on it never being zero.
    const Case cases[] = {{"0", 1}, {"-3", 1}, {"", 1}, {"1", 1}, {"99", 99}, {"lots", 1}};
    for (const Case& c : cases) {
        // A new manager for each case, because every case uses id 5 and a dictionary manager does
        // not accept a repeated id.
        DataDictionaryMgr<ItemConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(std::string("ItemId\tMaxStackNum\n5\t") + c.cell + "\n"));
        EXPECT_EQ(mgr.GetDataById(5)->m_MaxStack, c.stack) << '"' << c.cell << '"';
    }
    // A table without the column must give the same result as an empty cell.
    DataDictionaryMgr<ItemConfig> noColumn;
    ASSERT_TRUE(noColumn.CollectDataFromText("ItemId\n5\n"));
    EXPECT_EQ(noColumn.GetDataById(5)->m_MaxStack, 1);
}

TEST(ItemConfig, DescriptionLineBreakMarks)
{
    struct Case {
        const char* cell;
        const char* text;
    };
    // In the file the mark is an opening bracket, a backslash, the letter n and a closing bracket;
    // the doubled backslash is only C++ spelling. In the last case the inner four characters
    // become a line break and the outer brackets stay.
    const Case cases[] = {
        {"A[\\n]B", "A\nB"},
        {"[\\n]A[\\n][\\n]B[\\n]", "\nA\n\nB\n"},
        // Only the four characters together are a mark.
        {"A\\nB", "A\\nB"},
        {"A[n]B", "A[n]B"},
        {"A[\\n", "A[\\n"},
        {"[[\\n]]", "[\n]"},
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<ItemConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(std::string("ItemId\tDescription\n1\t") + c.cell + "\n"));
        EXPECT_EQ(mgr.GetDataById(1)->m_Description, c.text) << c.cell;
    }
}

TEST(ItemConfig, CategoryAndFixedIds)
{
    DataDictionaryMgr<ItemConfig> mgr;
    // Category 9 is kept as the number read, while an empty cell becomes kUnknown.
    ASSERT_TRUE(mgr.CollectDataFromText(
        "ItemId\tItemName\tItemCategory\tExactId\n3001\tRifle\t2\t3001\n7\tOdd\t9\t0\n8\tNone\t\t0\n"));
    EXPECT_EQ(mgr.GetDataById(3001)->m_ItemCategory, ItemCategory::kEquipment);
    EXPECT_EQ(mgr.GetDataById(3001)->m_ExactId, 3001);
    EXPECT_EQ(static_cast<int>(mgr.GetDataById(7)->m_ItemCategory), 9);
    EXPECT_EQ(mgr.GetDataById(8)->m_ItemCategory, ItemCategory::kUnknown);
    EXPECT_EQ(mgr.GetDataById(8)->m_SubItemCategory, SubItemCategory::NONE);
    // Rifle 3001 has no stack column and so stacks by one, yet 500 of them answer 1. This method
    // does not divide by the stack as GiftConfig::SlotsOfStack does.
    EXPECT_EQ(mgr.GetDataById(3001)->GetUseSpaceForBag(500), 1);

    // The fixed ids answer without a table.
    ItemConfigProvider empty;
    // Id 101 has no row here, yet GetGoldId below still returns 101, so having a fixed id does not
    // mean that its item can be looked up.
    EXPECT_EQ(empty.GetDataById(101), nullptr);
    // The ids are not one unbroken run: 107 is left out between the month card and popularity.
    const std::vector<int> fixed{ItemConfigProvider::GetGoldId(),
                                 ItemConfigProvider::GetDiamondId(),
                                 ItemConfigProvider::GetExpId(),
                                 ItemConfigProvider::GetReliveStoneId(),
                                 ItemConfigProvider::GetSweepStageItemId(),
                                 ItemConfigProvider::GetMonthCardId(),
                                 ItemConfigProvider::GetPopularityId()};
    EXPECT_EQ(fixed, (std::vector<int>{101, 102, 103, 104, 105, 106, 108}));
    EXPECT_EQ(empty.ItemRouteConfigMgr().GetDataCount(), 0);
}

TEST(ItemRouteConfig, MageItemComesFromThePaladinColumn)
{
    DataDictionaryMgr<ItemRouteConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tWarriorItem\tRogueItem\tPaladinItem\tMageItem\n1\t11\t12\t13\t99\n"));
    EXPECT_EQ(mgr.GetDataById(1)->WarriorItemId, 11);
    EXPECT_EQ(mgr.GetDataById(1)->MageItem, 13);
}

TEST(GiftConfig, SlotsOfAStack)
{
    struct Case {
        int count, stack, slots;
    };
    // The results follow (count - 1) / stack + 1. For 25 in stacks of ten that is 24 / 10 + 1 = 3,
    // and for 10 it is 9 / 10 + 1 = 1. A count of 0 still takes one slot, because -1 / 10
    // truncates to 0. For -25 it is -26 / 10 + 1 = -1.
    const Case cases[] = {
        {25, 10, 3},
        {0, 10, 1},
        {1, 10, 1},
        {10, 10, 1},
        {11, 10, 2},
        {5, 1, 5},
        // Truncation toward zero: (-5 - 1) / 10 is 0.
        {-5, 10, 1},
        {-25, 10, -1},
        // 32-bit wrap-around, never undefined.
        {INT_MIN, 1, INT_MIN},
        {INT_MAX, 1, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GiftConfig::SlotsOfStack(c.count, c.stack), c.slots) << c.count << " of " << c.stack;
}

class GiftBagSpace : public ::testing::Test {
protected:
    // The item table is filled first because each gift loaded by a test body is counted against
    // it.
    void SetUp() override
    {
        LoadText(m_Items,
                 "ItemId\tItemCategory\tMaxStackNum\n"
                 "1\t3\t10\n"  // parts, stacks of ten
                 "2\t4\t\n"    // currency, stacks of one
                 "3\t0\t10\n"  // of no category
                 "4\t2\t1\n");
    }
    // The row must carry id 50, the one looked up below. The reference points into m_Gifts and so
    // stays valid for the test; a second call in one test would repeat the id.
    const GiftConfig& Gift(const std::string& row)
    {
        LoadText(m_Gifts,
                 "GiftId\tGiftName\tItemCount\tItemId0\tItemNum0\tItemId1\tItemNum1\tItemId2\tItemNum2\n" + row + "\n");
        const GiftConfig* gift = m_Gifts.GetDataById(50);
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a reference.
        EXPECT_NE(gift, nullptr);
        return *gift;
    }

    // Must stay above m_Gifts: members are built in the order they are declared, and the gift
    // provider is built from this one.
    ItemConfigProvider m_Items;
    GiftConfigProvider m_Gifts{m_Items};
};

TEST_F(GiftBagSpace, CountsEachKnownItemByItsStack)
{
    // Item 1 is listed twice, and the entries are neither merged nor dropped. The 25 pieces take
    // three stacks of ten, and the entry with 0 pieces still takes one slot.
    const GiftConfig& gift = Gift("50\tPack\t2\t1\t25\t1\t0");
    EXPECT_EQ(gift.ItemIdList, (std::vector<int>{1, 1}));
    EXPECT_EQ(gift.ItemNumList, (std::vector<int>{25, 0}));
    EXPECT_EQ(gift.GetUseSpaceForBag(), 3 + 1);
}

TEST_F(GiftBagSpace, UnknownItemsAndItemsOfNoCategoryTakeNoSlot)
{
    // Item 999 has no row, and item 3 has category 0, though its 40 pieces would otherwise fill
    // four stacks. Both stay in the lists; they are left out of the slot count only.
    const GiftConfig& gift = Gift("50\tPack\t3\t999\t5\t3\t40\t2\t3");
    EXPECT_EQ(gift.ItemIdList, (std::vector<int>{999, 3, 2}));
    EXPECT_EQ(gift.ItemNumList, (std::vector<int>{5, 40, 3}));
    EXPECT_EQ(gift.GetUseSpaceForBag(), 3);  // only the currency, in stacks of one
}

TEST_F(GiftBagSpace, ListsFollowItemCount)
{
    struct Case {
        const char* row;
        std::vector<int> ids;
        std::vector<int> nums;
        int slots;
    };
    // With ItemCount 4 and three column pairs, the empty and missing cells read as id 0, which is
    // in no row of the item table and adds no slot. Only the two pieces of item 4, in stacks of
    // one, count. With ItemCount 1 the filled second pair is ignored; otherwise its 9 pieces of
    // item 1 would add a slot.
    const Case cases[] = {
        // More items than numbered columns: the missing ones read 0.
        {"50\tPack\t4\t4\t2\t\t\t\t", {4, 0, 0, 0}, {2, 0, 0, 0}, 2},
        {"50\tPack\t1\t4\t2\t1\t9\t\t", {4}, {2}, 2},
        {"50\tPack\t0\t4\t2\t\t\t\t", {}, {}, 0},
        {"50\tPack\t-3\t4\t2\t\t\t\t", {}, {}, 0},
        {"50\tPack\t\t4\t2\t\t\t\t", {}, {}, 0},
    };
    for (const Case& c : cases) {
        // A provider for each case, since all rows share id 50. They all count against the same
        // m_Items.
        GiftConfigProvider gifts(m_Items);
        LoadText(gifts,
                 std::string("GiftId\tGiftName\tItemCount\tItemId0\tItemNum0\tItemId1\tItemNum1\tItemId2\tItemNum2\n") +
                     c.row + "\n");
        const GiftConfig* gift = gifts.GetDataById(50);
        ASSERT_NE(gift, nullptr) << c.row;
        EXPECT_EQ(gift->ItemIdList, c.ids) << c.row;
        EXPECT_EQ(gift->ItemNumList, c.nums) << c.row;
        EXPECT_EQ(gift->GetUseSpaceForBag(), c.slots) << c.row;
    }
}

TEST_F(GiftBagSpace, TheItemTableOfALoadIsOnlyUsedForThatLoad)
{
    // A gift read outside the provider counts against the game's table.
    ItemConfigProvider other;
    {
        // Makes the empty table the one that gifts read in this block count against; its effect
        // ends with the block.
        GiftConfig::ItemTableScope scope(other);
        DataDictionaryMgr<GiftConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText("GiftId\tItemCount\tItemId0\tItemNum0\n7\t1\t1\t25\n"));
        EXPECT_EQ(mgr.GetDataById(7)->GetUseSpaceForBag(), 0);  // item 1 is not in the other table
    }
    // The same 25 pieces of item 1 now take three slots, which shows that the provider counts
    // against m_Items again.
    const GiftConfig& gift = Gift("50\tPack\t1\t1\t25");
    EXPECT_EQ(gift.GetUseSpaceForBag(), 3);
}

TEST(EquipConfig, EmptyCellsGiveTheColumnDefaults)
{
    // The first row leaves the reload, capacity and icon cells empty and the second fills them, so
    // each default is seen beside a value that was read.
    DataDictionaryMgr<EquipConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText(
        "EquipId\tItemId\tReloadDuration\tMaxCapacity\tIcon\tAutoLoad\tAoeDamagereduce\tNextLevelId\tAddAd\tAddCri\n"
        "3001\t3001\t\t\t\t1\t0.25\t3011\t1500\t1000000500\n"
        "3011\t3011\t2.5\t30\t4\tfalse\t\t0\t\t\n"));
    const EquipConfig& first = *mgr.GetDataById(3001);
    EXPECT_FLOAT_EQ(first.m_ReloadDuration, 5.0f);
    EXPECT_EQ(first.m_MaxCapacity, 1);
    EXPECT_EQ(first.m_Icon, 1);
    EXPECT_TRUE(first.m_AutoLoad);
    EXPECT_FLOAT_EQ(first.m_AoeDamagereduce, 0.25f);
    EXPECT_EQ(first.m_NextLevelId, 3011);
    // Attribute cells are in hundredths: 1500 gives 15.
    EXPECT_FLOAT_EQ(first.m_AttrData.GetAddAd(0.0f, 0), 15.0f);
    EXPECT_EQ(first.m_AttrData.m_CriType, AttrDataConfig::c_TypePercent);
    const EquipConfig& second = *mgr.GetDataById(3011);
    EXPECT_FLOAT_EQ(second.m_ReloadDuration, 2.5f);
    EXPECT_EQ(second.m_MaxCapacity, 30);
    EXPECT_EQ(second.m_Icon, 4);
    EXPECT_FALSE(second.m_AutoLoad);
    // An empty attribute cell means no bonus, so it reads 0 and has no default like the columns
    // above.
    EXPECT_EQ(second.m_AttrData.m_AddAd, 0.0f);
}

TEST(RobotConfig, SlotsByWidgetPosition)
{
    DataDictionaryMgr<RobotConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText(
        "Id\tEquipSlotBoneList\tEquipSlotType\tSlotPos\tUiPos\tInitEquipList\tFixedSkillList\tAddHpMax\tAddSpd\n"
        "1001\tArm_L,Arm_R,Back\t1,1,2\t1,2,3\t4,2,4\t3001,3002\t1004\t50000\t600\n"
        "1002\tArm_L\t\t1\t1\t\t\t\t\n"));
    const RobotConfig& robot = *mgr.GetDataById(1001);
    EXPECT_EQ(robot.SlotCount(), 3);
    EXPECT_EQ(robot.m_EquipSlotBoneList, (std::vector<std::string>{"Arm_L", "Arm_R", "Back"}));
    EXPECT_EQ(robot.m_InitEquipList, (std::vector<int>{3001, 3002}));
    // The plain fields keep the numbers as written in the cells.
    EXPECT_EQ(robot.m_AddHpMax, 50000);
    EXPECT_EQ(robot.m_AddSpd, 600);
    // The same cells also feed the attribute record, in hundredths.
    EXPECT_FLOAT_EQ(robot.m_AttrData.GetAddHpMax(0.0f, 0), 500.0f);
    struct Case {
        int uiSlot, index;
    };
    // The lookup searches UiPos, here 4,2,4, and returns the index of the first match. Position 4
    // stands at indexes 0 and 2 and gives 0. Positions 1 and 3 occur only in SlotPos, so they give
    // -1.
    const Case cases[] = {{4, 0}, {2, 1}, {1, -1}, {3, -1}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(robot.GetSlotIndexByUISlot(c.uiSlot), c.index) << c.uiSlot;

    // SlotCount follows EquipSlotType, the one slot list this row leaves empty, while the lookup
    // goes by UiPos alone. An index can therefore come back although the count is 0, so check it
    // against the list it is used on.
    const RobotConfig& bare = *mgr.GetDataById(1002);
    EXPECT_EQ(bare.SlotCount(), 0);
    EXPECT_EQ(bare.GetSlotIndexByUISlot(1), 0);
}

TEST(ItemProviders, LookUpsAndManagers)
{
    EquipConfigProvider equips;
    LoadText(equips, "EquipId\tName\n3001\tRifle\n3002\tBlade\n");
    ASSERT_NE(equips.GetEquipConfigById(3002), nullptr);
    EXPECT_EQ(equips.GetEquipConfigById(3002)->m_Name, "Blade");
    EXPECT_EQ(equips.GetEquipConfigById(1), nullptr);
    EXPECT_EQ(equips.EquipConfigMgr().GetDataCount(), 2);

    RobotConfigProvider robots;
    LoadText(robots, "Id\tName\tNextLevelId\n1001\tVanguard\t1011\n1011\tVanguard\t0\n");
    // Follows the level chain as a caller would: 1001 names 1011 as its next level, and that id
    // must resolve to a row.
    EXPECT_EQ(robots.GetRobotConfigById(robots.GetRobotConfigById(1001)->m_NextLevelId)->m_Id, 1011);
    EXPECT_EQ(robots.RobotConfigMgr().GetDataCount(), 2);
}

}  // namespace

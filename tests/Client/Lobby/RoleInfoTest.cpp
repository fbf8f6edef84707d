/*
 * Exercises the role record and the parts it is made of: bag, skills, social data and progress,
 * together with the robot and equipment records that upgrades work on. Most tests change the
 * fixture's m_Role directly and read the result back, many of them from a table of cases. Where a
 * change should reach the user interface, a test subscribes or calls Watch first, makes the
 * change, and then runs the queued events before looking at what arrived. The current scene
 * matters for some of those events, so these tests act once with no scene and again after changing
 * to a stage. The last tests follow a character's common attack level from the hero's table row
 * and the role's level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/LobbyRecords.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "RoleInfoTestSupport.h"

using namespace RoleInfoTests;
using namespace WorldTests;

namespace {

class RoleInfoTest : public RoleInfoFixture { };

TEST_F(RoleInfoTest, ReduceItemDataLowersTheLastMatchingEntryOnlyWhenItHoldsEnough)
{
    struct Case {
        const char* name;
        // The item id and the property together select an entry. The bag list below holds the
        // expected id and count of each entry afterwards, in bag order.
        int itemId, property, count;
        std::vector<std::pair<int, int>> bag;
    };
    // Bag: 501x5 (prop 0), 501x2 (prop 7), 501x3 (prop 0), 502x1.
    const std::vector<Case> cases = {
        {"the last entry of that id and property", c_Stacking, 0, 2, {{501, 5}, {501, 2}, {501, 1}, {502, 1}}},
        {"all of it", c_Stacking, 0, 3, {{501, 5}, {501, 2}, {501, 0}, {502, 1}}},
        {"more than the last entry holds: nothing, not the earlier entry",
         c_Stacking,
         0,
         4,
         {{501, 5}, {501, 2}, {501, 3}, {502, 1}}},
        {"another property", c_Stacking, 7, 2, {{501, 5}, {501, 0}, {501, 3}, {502, 1}}},
        {"no such entry", 999, 0, 1, {{501, 5}, {501, 2}, {501, 3}, {502, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the same four entries, so no case depends on the one before
        // it.
        m_Role.Bag().m_Items.clear();
        AddItem(c_Stacking, 5);
        AddItem(c_Stacking, 2, 7);
        AddItem(c_Stacking, 3);
        AddItem(c_Single, 1);
        // Looks at the last matching entry and nothing else. Taking 4 from 501 with property 0
        // finds the last entry holding 3, so nothing is taken although the first entry holds 5.
        // Taking exactly 3 leaves an entry with count 0 in the bag; it is not removed.
        m_Role.Bag().ReduceItemData(c.itemId, c.property, c.count);
        EXPECT_EQ(Bag(), c.bag);
    }
}

TEST_F(RoleInfoTest, CostCurrencyTakesMoneyGoldReputationOrItemsByType)
{
    struct Case {
        int type;
        // Expected balances after the call. Money, gold and reputation are fields of the role;
        // tokens and medals are the summed counts of bag items 200001 and 200007.
        int money, gold, reputation, tokens, medals;
    };
    // For the field currencies the cost is 30: 100 - 30 = 70 money, 50 - 30 = 20 gold, 40 - 30 =
    // 10 reputation. Types 111 and 0 must leave all of the balances as they were.
    for (Case c : {Case{101, 70, 50, 40, 5, 6}, Case{102, 100, 20, 40, 5, 6}, Case{108, 100, 50, 10, 5, 6},
                   Case{200001, 100, 50, 40, 0, 6}, Case{200007, 100, 50, 40, 5, 0}, Case{111, 100, 50, 40, 5, 6},
                   Case{0, 100, 50, 40, 5, 6}}) {
        SCOPED_TRACE(c.type);
        RoleInfo role;
        role.m_Money = 100;
        role.m_Gold = 50;
        role.m_Reputation = 40;
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(200001, 1, 3));
        // The second of two entries of the same item. Paying 5 has to drain both, 3 + 2, unlike
        // ReduceItemData, which does not go beyond one entry.
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(200001, 2, 2));
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(200007, 3, 6));
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(111, 4, 9));
        // 6 of items 200007, and a five of 200001 spread over two entries.
        role.CostCurrency(c.type, c.type == 200007 ? 6 : c.type == 200001 ? 5 : 30);
        EXPECT_EQ(role.m_Money, c.money);
        EXPECT_EQ(role.m_Gold, c.gold);
        EXPECT_EQ(role.m_Reputation, c.reputation);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(200001), c.tokens);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(200007), c.medals);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(111), 9) << "silver is not a currency of CostCurrency";
    }
}

TEST_F(RoleInfoTest, GuideAndActionFlagsReadTheirBitsAndRefuseWhatIsOutside)
{
    // Bits 63, 2 and 0 are set. The action number wraps modulo 64, so -1 reads bit 63, 64 reads
    // bit 0 and 66 reads bit 2, while 65 reads the clear bit 1. No number is refused here, in
    // contrast to the byte-based guide flags below.
    m_Role.Progress().m_GuideFlag = (1ull << 63) | (1ull << 2) | 1ull;
    for (auto [n, set] : std::vector<std::pair<int, bool>>{
             {0, true}, {1, false}, {2, true}, {63, true}, {-1, true}, {64, true}, {66, true}, {65, false}})
        EXPECT_EQ(m_Role.Progress().IsDoneAction(n), set) << n;

    LogCapture log;
    // While the optional byte lists are absent, both readers answer false and each logs a refusal.
    EXPECT_FALSE(m_Role.Progress().IsDoneGuide(0)) << "no bytes yet";
    EXPECT_FALSE(m_Role.Progress().IsDoneGuideAction(0)) << "no bytes yet";
    EXPECT_EQ(log.CountContaining("refused: the flag bytes are not filled yet"), 2u);

    // 0x05 sets guides 0 and 2, and 0x80 in the second byte sets guide 15. The action flag has a
    // single byte with bit 1 set, so actions 14 and 15 lie outside it and read as false.
    m_Role.Progress().m_NewbieFlag = std::vector<std::uint8_t>{0x05, 0x80};
    m_Role.Progress().m_NewbieActionFlag = std::vector<std::uint8_t>{0x02};
    struct Case {
        int id;
        bool guide, action;
    };
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, false}, Case{15, true, false},
                   Case{14, false, false}}) {
        EXPECT_EQ(m_Role.Progress().IsDoneGuide(c.id), c.guide) << c.id;
        EXPECT_EQ(m_Role.Progress().IsDoneGuideAction(c.id), c.action) << c.id;
    }
    // The loop above asked the one-byte action flag for bits 14 and 15 and so logged refusals of
    // its own. Without clearing, the count of 3 below would be too high.
    log.Clear();
    // 16 is the first bit past two bytes, and 8 further down is the first past one byte. Negative
    // ids are refused too instead of wrapping.
    EXPECT_FALSE(m_Role.Progress().IsDoneGuide(16));
    EXPECT_FALSE(m_Role.Progress().IsDoneGuide(-1));
    EXPECT_FALSE(m_Role.Progress().IsDoneGuideAction(8));
    EXPECT_EQ(log.CountContaining("refused: bit outside the"), 3u);
    EXPECT_EQ(log.CountContaining("IsDoneGuide(16)"), 1u);
}

TEST_F(RoleInfoTest, SortItemsOrdersByCategoryRankIdAndCountAndTellsTheBag)
{
    // Watching starts before the sort, so that the event it publishes is recorded for RunGfx.
    Watch(GfxTopics::GeSortItems);
    // Added in a mixed order, with the larger stack of 501 ahead of the smaller. In the result
    // rank beats id, since 502 comes before 501, and equal items go by rising count, 2 before 9.
    AddItem(c_Equip, 1);
    AddItem(503, 1);
    AddItem(c_Stacking, 9);
    AddItem(c_Single, 1);
    AddItem(c_Stacking, 2);
    AddItem(200001, 4);
    m_Role.Bag().SortItems();
    // Category 2, then category 3 by rank 2, 1, 0, then category 4.
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{601, 1}, {502, 1}, {501, 2}, {501, 9}, {503, 1}, {200001, 4}}));
    EXPECT_EQ(RunGfx(), std::vector<std::string>{"ge_sort_items/bag"});
}

TEST_F(RoleInfoTest, BagLookUpsCopyTheFirstEntryAndSumEveryEntry)
{
    // The last two arguments are the property and the guid. Entries 77 and 79 share id and
    // property, so the look-ups below show which of them is taken.
    AddItem(c_Stacking, 5, 0, 77);
    AddItem(c_Stacking, 2, 3, 78);
    AddItem(c_Stacking, 4, 0, 79);
    AddItem(999, 1);  // no item row

    // Returns a separate record made from the first matching entry. Callers may change it freely,
    // but changes do not reach the bag.
    auto copy = m_Role.Bag().GetItemData(c_Stacking, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ItemGuid(), 77u);
    EXPECT_EQ(copy->ItemNum(), 5);
    copy->SetItemNum(1);
    // 5 and not 9: GetItemCount reads the first entry with this id and property and does not add
    // the later one holding 4.
    EXPECT_EQ(m_Role.Bag().GetItemCount(c_Stacking, 0), 5) << "a copy, not the entry";
    EXPECT_EQ(m_Role.Bag().GetItemDataInAll(c_Stacking, 3)->ItemGuid(), 78u);
    EXPECT_EQ(m_Role.Bag().GetItemData(c_Stacking, 9), nullptr);
    // The entry is in the bag, but without a table row for item 999 GetItemData gives null. Being
    // in the bag is not enough.
    EXPECT_EQ(m_Role.Bag().GetItemData(999, 0), nullptr) << "no item row";
    EXPECT_EQ(m_Role.Bag().GetItemCount(c_Stacking, 3), 2);
    EXPECT_EQ(m_Role.Bag().GetItemCount(c_Single, 0), 0);
    // Sums over all properties and entries: 5 + 2 + 4 = 11.
    EXPECT_EQ(m_Role.Bag().GetItemNumByItemId(c_Stacking), 11);
    EXPECT_EQ(m_Role.Bag().GetItemNumByItemId(c_Single), 0);
}

TEST_F(RoleInfoTest, AddItemDataStacksWhereTheRowAllowsAndTellsPureClientScenes)
{
    Watch(GfxTopics::GeItemChange);
    // AddItemData takes ownership of the record. The second 501 is merged into the first, 5 + 5 =
    // 10, while 502 does not stack and gets a second entry. Item 999 has no row and is still
    // added, as an entry of its own.
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(c_Stacking, 1, 5));
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(c_Stacking, 2, 5));
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(c_Single, 3, 1));
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(c_Single, 4, 1));
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(999, 5, 1));
    // A stacking record grows by the added record's count.
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{501, 10}, {502, 1}, {502, 1}, {999, 1}}));
    // One event for each call, including the one that merged into an existing stack.
    EXPECT_EQ(RunGfx().size(), 5u) << "no scene counts as a pure-client scene";

    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage));
    // In a stage the bag still changes, 10 + 1 = 11; it is the event alone that is held back.
    m_Role.Bag().AddItemData(std::make_unique<ItemDataInfo>(c_Stacking, 6, 1));
    EXPECT_EQ(m_Role.Bag().GetItemNumByItemId(c_Stacking), 11);
    EXPECT_TRUE(RunGfx().empty()) << "a battle scene hears nothing";
}

TEST_F(RoleInfoTest, FightingScoreIsStoredEverywhereAndPublishedInPureClientScenes)
{
    // Collects pairs of old and new score, so the test can check that the score before the change
    // is reported as well.
    std::vector<std::pair<float, float>> seen;
    auto receipt = GfxSystem::Instance().EventChannelForGfx().Subscribe(
        "ge_fightscore_change", "lobby", MyAction<float, float>([&](float o, float n) { seen.emplace_back(o, n); }));
    // The role panels refresh on every change, in every scene.
    int refreshes = 0;
    auto refresh = GfxSystem::Instance().EventChannelForGfx().Subscribe(GfxTopics::GeUpdateRoleDynamicProperty,
                                                                        MyAction<>([&] { ++refreshes; }));
    // The answer tells whether the score changed. Repeating the same value gives false and must
    // publish nothing, which is why one pair and one refresh are expected after the Tick.
    EXPECT_TRUE(m_Role.FightingScoreChangeCB(120.5f, 1));
    EXPECT_FALSE(m_Role.FightingScoreChangeCB(120.5f, 1));
    // Tick runs the queued interface events; the checks on what the subscribers saw have to come
    // after it.
    GfxSystem::Tick();
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{0.0f, 120.5f}})) << "the same score again is not news";
    EXPECT_EQ(refreshes, 1);
    EXPECT_FLOAT_EQ(m_Role.m_FightingScore, 120.5f);

    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage));
    // The score is stored and the refresh goes out in the stage too, but the score event does not,
    // so seen stays at one pair while refreshes reaches 2.
    EXPECT_TRUE(m_Role.FightingScoreChangeCB(200.0f, 1));
    GfxSystem::Tick();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(refreshes, 2);
    EXPECT_FLOAT_EQ(m_Role.m_FightingScore, 200.0f);
    GfxSystem::Instance().EventChannelForGfx().Unsubscribe(receipt);
    GfxSystem::Instance().EventChannelForGfx().Unsubscribe(refresh);
}

TEST_F(RoleInfoTest, LevelUpStoresTheLevelMarksItAndTellsTheProperties)
{
    std::vector<int> seen;
    auto receipt = GfxSystem::Instance().EventChannelForGfx().Subscribe(
        "ge_user_levelup", "property", MyAction<std::int32_t>([&](std::int32_t level) { seen.push_back(level); }));
    // Sets the level, raises the m_LevelUp mark and publishes the new level. The subscriber has to
    // be in place beforehand to see the event.
    m_Role.OnLevelUp(12);
    GfxSystem::Tick();
    EXPECT_EQ(seen, std::vector<int>{12});
    EXPECT_EQ(m_Role.m_Level, 12);
    EXPECT_TRUE(m_Role.m_LevelUp);
    // The handler holds a reference to the local list, so it must be gone from the shared channel
    // before the test returns.
    GfxSystem::Instance().EventChannelForGfx().Unsubscribe(receipt);
}

TEST_F(RoleInfoTest, UpgradeNeedMoneyFollowsThePriceSteps)
{
    const double minute = 60000;
    struct Case {
        // The remaining time in milliseconds; the table writes most rows in minutes.
        double ms;
        double price;
    };
    // Each step's end is paired with a value just past it. The price gains 6 over the first 10
    // minutes, 20 up to 60, 294 up to 1320, 108 up to 2400 and 80 up to 3600, then 3 over the next
    // hour. Fractions round up: one millisecond costs 1, and one past 5 minutes costs 4, because 5
    // minutes at 6 per 10 come to exactly 3. Zero or negative time is free.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{10 * minute, 6}, Case{11 * minute, 7},
                   Case{60 * minute, 26}, Case{61 * minute, 27}, Case{1320 * minute, 320}, Case{1321 * minute, 321},
                   Case{2400 * minute, 428}, Case{2401 * minute, 429}, Case{3600 * minute, 508},
                   Case{3601 * minute, 509}, Case{3660 * minute, 511}, Case{5 * minute + 1, 4}}) {
        EXPECT_DOUBLE_EQ(RoleInfo::GetUpgradeNeedMoney(c.ms), c.price) << c.ms;
    }
}

TEST_F(RoleInfoTest, AWorkshopUpgradeRunsUntilItSucceedsAndMovesTheRobotUpItsChain)
{
    m_Role.Bag().m_DepotRobots.push_back(std::make_unique<RobotInfo>(900, 11, -1));
    // The reference is to the robot itself, which the unique_ptr keeps at a fixed address, so it
    // stays good through the upgrades and can be compared with GetUpGradeInfo.
    RobotInfo& robot = *m_Role.Bag().m_DepotRobots.back();
    EXPECT_FALSE(m_Role.GetCurIsHaveUpGradeItem());
    EXPECT_EQ(robot.level(), 1);
    EXPECT_EQ(robot.GetMaxLevel(), 3);
    EXPECT_EQ(robot.GetNeedTime(), 60);
    EXPECT_EQ(robot.GetName(), "Walker");

    // Time is read before the call and again after it, since the exact moment used inside is
    // unknown. The finish time must lie between the two readings, each moved on by 90000 ms.
    const auto before = RoleInfo::Clock::now();
    m_Role.SetUpGradeInfo(OperationItemType::robot, 900, 90000, false, 0);
    ASSERT_TRUE(m_Role.GetCurIsHaveUpGradeItem());
    EXPECT_EQ(m_Role.GetUpGradeInfo(), &robot);
    EXPECT_GE(m_Role.GetCurUpGradeItemFinishedTime(), before + std::chrono::milliseconds(90000));
    EXPECT_LE(m_Role.GetCurUpGradeItemFinishedTime(), RoleInfo::Clock::now() + std::chrono::milliseconds(90000));

    // Success does two things: it ends the upgrade under way, and it moves the robot to the next
    // row of its chain, from 11 to 12. The RobotInfo object stays the same.
    m_Role.UpGradeEquipAndRobotSuccess(OperationItemType::robot, 900, false, 0);
    EXPECT_FALSE(m_Role.GetCurIsHaveUpGradeItem());
    EXPECT_EQ(robot.robotId, 12);
    EXPECT_EQ(robot.level(), 2);

    // A new upgrade costs the row's price in silver (its own bag item).
    AddItem(static_cast<int>(MoneyItemId::silver), 500);
    // Starts the second upgrade from level 2 and charges for it: 500 - 300 = 200 silver. The
    // silver is counted as a bag item, so the balance is read through GetItemNumByItemId.
    m_Role.UpGradeEquipAndRobot(OperationItemType::robot, 900, false, 0, false);
    EXPECT_EQ(m_Role.Bag().GetItemNumByItemId(static_cast<int>(MoneyItemId::silver)), 300);
    EXPECT_EQ(m_Role.GetUpGradeInfo(), &robot);

    LogCapture log;
    // Neither the bag nor a robot holds a piece of equipment with guid 12345. The call logs the
    // missing item once.
    m_Role.SetUpGradeInfo(OperationItemType::equip, 12345, 1000, true, 900);
    EXPECT_EQ(log.CountContaining("SetUpGradeInfo: no item 12345"), 1u);
}

TEST_F(RoleInfoTest, EquipmentReadsItsRowsThroughTheItemRow)
{
    // The record carries an item id; its equipment row is reached through that item's row. Here
    // the item leads to equipment 61, whose next and last level is 62.
    RoleEquipInfo gun(c_Equip, 5, 1);
    ASSERT_NE(gun.equipConfig(), nullptr);
    EXPECT_EQ(gun.equipConfig()->m_EquipId, 61);
    // Checked for null before use, because a piece at its last level has no next row, as the end
    // of this test shows.
    ASSERT_NE(gun.nextEquipConfig(), nullptr);
    EXPECT_EQ(gun.nextEquipConfig()->m_EquipId, 62);
    EXPECT_EQ(gun.maxEquipConfig()->m_EquipId, 62);
    EXPECT_EQ(gun.GetLevel(), 1);
    EXPECT_EQ(gun.GetMaxLevel(), 2);
    EXPECT_EQ(gun.GetNeedMoney(), 40);
    EXPECT_EQ(gun.GetNeedTime(), 30);
    // An upgrade changes the item id itself, so the equipment row, level and price read afterwards
    // come from the new item. With no next row a further success changes nothing.
    gun.OnUpGradeSuccess();
    EXPECT_EQ(gun.ItemId(), c_EquipNext);
    EXPECT_EQ(gun.nextEquipConfig(), nullptr);
    gun.OnUpGradeSuccess();
    EXPECT_EQ(gun.ItemId(), c_EquipNext) << "the last level stays";
}

TEST_F(RoleInfoTest, RobotsAreFoundBySlotAndGuidAndAddedToTheWarehouseOnce)
{
    EXPECT_EQ(RoleBag::GetBattleRobotsSlotMaxCount(), 5);
    // The robot sits in slot 2 but is the first element of the vector. GetBattleRobotsByIndex(2)
    // finds it and index 0 gives null, so the argument is matched with the slot and not with the
    // vector position.
    m_Role.Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<RobotInfo>(1, 11, 2));
    EXPECT_EQ(m_Role.Bag().GetBattleRobotsByIndex(2)->guId, 1u);
    EXPECT_EQ(m_Role.Bag().GetBattleRobotsByIndex(0), nullptr);

    MerrowgateMessage::RobotDataMessage msg;
    msg.set_RobotGuid(44);
    msg.set_RobotId(12);
    msg.set_SlotPosition(-1);
    auto& equip = msg.Equips().emplace_back();
    equip.set_Guid(4401);
    equip.set_ItemId(c_Equip);
    equip.set_Position(3);
    // Builds the robot with its equipment, puts it in the warehouse and returns a pointer to it.
    // If the guid is already there, the existing robot is returned and nothing is added, so
    // handling the same message twice does no harm.
    RobotInfo* added = RoleInfoMessageHelperx::AddNewRobot(m_Role, msg);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(RoleInfoMessageHelperx::AddNewRobot(m_Role, msg), added) << "already in the warehouse";
    EXPECT_EQ(m_Role.Bag().GetDepotRobotsCount(), 1);
    EXPECT_EQ(m_Role.Bag().GetDepotRobotByIndex(0), added);
    // For the warehouse the index is a plain position, and one past the end gives null.
    EXPECT_EQ(m_Role.Bag().GetDepotRobotByIndex(1), nullptr);
    EXPECT_EQ(added->robotId, 12);
    ASSERT_EQ(added->equips.size(), 1u);
    // The equipment's robotId holds the guid of the robot that wears it, 44, and not the table id
    // 12 that the robot's own robotId field holds.
    EXPECT_EQ(added->equips[0]->robotId, 44u);
    EXPECT_EQ(added->equips[0]->slot, 3);
    EXPECT_EQ(m_Role.Bag().GetRobotByGuid(44), added);
    // GetRobotByGuid searches the battle line-up as well as the warehouse: 44 is in the one and 1
    // in the other.
    EXPECT_EQ(m_Role.Bag().GetRobotByGuid(1), m_Role.Bag().GetBattleRobotsByIndex(2));
    EXPECT_EQ(m_Role.Bag().GetRobotEquipByGuid(4401, 44), added->equips[0].get());
    // The equipment exists, but on robot 44. Both guids have to match.
    EXPECT_EQ(m_Role.Bag().GetRobotEquipByGuid(4401, 1), nullptr);
}

TEST_F(RoleInfoTest, SceneGradesOnlyRiseAndGiveTheirStars)
{
    // No grade recorded gives an absent optional, which callers can tell from a list of three
    // unlit stars.
    EXPECT_FALSE(m_Role.Progress().GetSceneGrade(2001).has_value());
    m_Role.Progress().SetSceneGrade(2001, 2);
    // A lower grade after a better one is ignored, so a poorer replay cannot take stars away.
    // Grade 2 lights the first two of three.
    m_Role.Progress().SetSceneGrade(2001, 1);
    EXPECT_EQ(m_Role.Progress().m_SceneInfo.at(2001), 2);
    EXPECT_EQ(m_Role.Progress().GetSceneGrade(2001), (std::vector<bool>{true, true, false}));
    m_Role.Progress().SetSceneGrade(2001, 3);
    EXPECT_EQ(m_Role.Progress().GetSceneGrade(2001), (std::vector<bool>{true, true, true}));
}

TEST_F(RoleInfoTest, CorpsMailAndChatRecords)
{
    // The player's own guid decides two things below: which corps member counts as "me", and which
    // guid is kept out of the recent chats.
    m_Role.m_Guid = 7;
    EXPECT_EQ(m_Role.getMyCorpsInfo(), nullptr);
    // A corps that has members, though not this player, still gives null.
    m_Role.Social().m_Corps.Members.TryAdd(8, CorpsMemberInfo{8, "other"});
    EXPECT_EQ(m_Role.getMyCorpsInfo(), nullptr);
    m_Role.Social().m_Corps.Members.TryAdd(7, CorpsMemberInfo{7, "me"});
    ASSERT_NE(m_Role.getMyCorpsInfo(), nullptr);
    EXPECT_EQ(m_Role.getMyCorpsInfo()->Nickname, "me");

    for (std::uint64_t guid : {1u, 2u, 3u})
        m_Role.Social().m_MailInfos.emplace_back().m_MailGuid = guid;
    m_Role.Social().RemoveMailByGuid(2);
    // A guid with no mail behind it is ignored and leaves the list as it is.
    m_Role.Social().RemoveMailByGuid(99);
    ASSERT_EQ(m_Role.Social().m_MailInfos.size(), 2u);
    EXPECT_EQ(m_Role.Social().m_MailInfos[1].m_MailGuid, 3u);

    // 5, then 6 in front of it, then 7 skipped as the player's own guid, then 5 again. The repeat
    // moves 5 back to the front instead of listing it twice, giving 5, 6.
    for (std::uint64_t guid : {5u, 6u, 7u, 5u})
        m_Role.AddRecentChat(guid);
    EXPECT_EQ(m_Role.Social().m_RecentChatGuid, (std::list<std::uint64_t>{5, 6}))
        << "most recent first, never the player";
    // Both directions of the conversation go into the record under 5, the other party's guid, in
    // the order they were added.
    m_Role.Social().AddRecentChatContent(5, 7, 5, "hi");
    m_Role.Social().AddRecentChatContent(5, 5, 7, "hello");
    ASSERT_EQ(m_Role.Social().m_ChatRecord[5].size(), 2u);
    EXPECT_EQ(m_Role.Social().m_ChatRecord[5][1].m_Content, "hello");
    EXPECT_EQ(m_Role.Social().m_ChatRecord[5][1].key, 5u);
}

TEST_F(RoleInfoTest, TeamResetEmptiesTheRecord)
{
    // Each field checked below is first given a value other than its default, so one that Reset
    // left alone would show.
    m_Role.Social().m_Group.Count = 2;
    m_Role.Social().m_Group.CreatorGuid = 3;
    m_Role.Social().m_Group.GroupName = "team";
    m_Role.Social().m_Group.AutoMatch = true;
    m_Role.Social().m_Group.Members.emplace_back().Guid = 3;
    m_Role.Social().m_Group.Confirms.emplace_back().Guid = 4;
    // Reset works in place, so a pointer to the record taken before it remains usable.
    GroupInfo* before = &m_Role.Social().m_Group;
    m_Role.Social().m_Group.Reset();
    EXPECT_EQ(&m_Role.Social().m_Group, before);
    EXPECT_EQ(m_Role.Social().m_Group.Count, 0);
    EXPECT_EQ(m_Role.Social().m_Group.CreatorGuid, 0u);
    EXPECT_TRUE(m_Role.Social().m_Group.GroupName.empty());
    EXPECT_FALSE(m_Role.Social().m_Group.AutoMatch);
    EXPECT_TRUE(m_Role.Social().m_Group.Members.empty());
    EXPECT_TRUE(m_Role.Social().m_Group.Confirms.empty());
}

TEST_F(RoleInfoTest, ANewRoleHoldsTheStartingValues)
{
    RoleInfo role;
    // -1 and not 0 stands for no scene being waited for.
    EXPECT_EQ(role.m_WaitMatchSceneId, -1);
    EXPECT_EQ(role.m_StaminaMax, 120);
    EXPECT_EQ(role.m_VigorMax, 2000);
    EXPECT_EQ(role.Social().m_AppliedCorpsId, 0u);
    EXPECT_EQ(role.Social().m_Corps.Guid, 0u);
    // A default time_point is the clock's epoch, so the start time has not been set yet.
    EXPECT_EQ(role.Progress().m_OnlineDurationStartTime, RoleInfo::Clock::time_point{});
    EXPECT_FALSE(role.Progress().m_GrowRewardInfo.VipRewardRecord.has_value());
    const AchievementInfo fresh;
    EXPECT_EQ(fresh.id, 0);
    EXPECT_EQ(fresh.state, 0);
    EXPECT_FALSE(fresh.progress.has_value());
    EXPECT_EQ(fresh.step, 0);
    // The numbers are fixed because lobby messages carry the friend type as a plain int.
    // Reordering the enumerators would change the meaning of the friends received.
    EXPECT_EQ(static_cast<int>(FriendType::REQUEST), 0);
    EXPECT_EQ(static_cast<int>(FriendType::BLACK), 2);
}

}  // namespace

namespace {

TEST_F(RoleInfoTest, MissionExperienceFollowsTheDropRowAndTheDailyCurve)
{
    // Missions 1 to 3 point at drop rows 17 to 19. Mission 4 points at drop 99, which is not in
    // the table below, and mission 5 has no row at all; both must give 0 experience.
    std::istringstream missions("Id\tType\tDropId\n1\t1\t17\n2\t3\t18\n3\t3\t19\n4\t1\t99\n");
    MissionConfigProvider::Instance().Load(&missions);
    std::istringstream drops("Id\tExp\n17\t250\n18\t1\n19\t0\n");
    SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
    struct Case {
        int mission, level, exp;
    };
    // Mission 1, of type 1, gives the 250 from its drop row. Mission 2 is of type 3 and follows a
    // curve by level instead: a flat 120 up to level 20, then 15 times the level at 21 and 23 (315
    // and 345), and a steeper climb from 24. Levels 20/21 and 23/24 sit on either side of a
    // change. Mission 3 is of type 3 as well, but its drop row holds 0 and so it gives nothing.
    for (Case c :
         {Case{1, 30, 250}, Case{2, 1, 120}, Case{2, 20, 120}, Case{2, 21, 315}, Case{2, 23, 345}, Case{2, 24, 532},
          Case{2, 30, 1992}, Case{2, 40, 6287}, Case{3, 30, 0}, Case{4, 30, 0}, Case{5, 30, 0}}) {
        EXPECT_EQ(MissionStateInfo::GetMissionsExpReward(c.mission, c.level), c.exp)
            << c.mission << " at level " << c.level;
    }
}

}  // namespace

namespace {

// What a lobby result names that the role does not hold (a record, a place,
// a row, a position) changes nothing it should not and says so in the log.
TEST_F(RoleInfoTest, LobbyChangesRefuseWhatTheRoleDoesNotHold)
{
    // Each row prepares a role, makes one change, and states the answer, the log line and the
    // state expected afterwards. Where the method has no yes-or-no answer to test, the change
    // lambda returns a value of its own.
    struct Case {
        const char* name;
        std::function<void(RoleInfo&)> setUp;
        std::function<bool(RoleInfo&)> change;  // the method's answer: true where it went through
        bool answer;
        const char* logLine;  // nullptr: none
        std::function<void(const RoleInfo&)> check;
    };
    // Gives the role a learnt skill with the given slot in preset 0 at sub-position 1. It goes
    // into m_AllSkillInfos and not into m_SkillInfos, so a row can tell from the mounted list
    // whether a placement took effect. The table's lambdas hold this helper by reference, so it
    // must live as long as they do.
    auto skill = [](RoleInfo& r, int id, SlotPosition slot) {
        auto info = std::make_shared<SkillInfo>(id, 1);
        info->Postions.Presets[0] = slot;
        info->Postions.SubPos[0] = 1;
        r.Skills().m_AllSkillInfos.push_back(info);
        return info;
    };
    const std::vector<Case> cases = {
        {"an award of a scene the role has no record of",
         [](RoleInfo& r) {
             r.Progress().m_MpveAward[5] = MpveAwardInfo{5, 2, 1, false};
         },
         [](RoleInfo& r) { return r.Progress().MpveAwardTaken(6, 9); }, false,
         "HandleMpveAwardResult: the role has no award record of scene 6",
         [](const RoleInfo& r) {
             // The size matters as much as the flag: looking scene 6 up with operator[] would
             // quietly create a record for it.
             EXPECT_EQ(r.Progress().m_MpveAward.size(), 1u);
             EXPECT_FALSE(r.Progress().m_MpveAward.at(5).IsGet);
         }},
        {"a skill placed in a preset beyond the last", [&](RoleInfo& r) { skill(r, 7, SlotPosition::SP_None); },
         [](RoleInfo& r) { return r.Skills().PlaceHallSkill(PresetInfo::PresetNum, 7, SlotPosition::SP_A, 1); }, false,
         nullptr, [](const RoleInfo& r) { EXPECT_TRUE(r.Skills().m_SkillInfos.empty()); }},
        {"a skill the role has not learnt", [](RoleInfo&) {},
         [](RoleInfo& r) { return r.Skills().PlaceHallSkill(0, 7, SlotPosition::SP_A, 1); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_TRUE(r.Skills().m_SkillInfos.empty()); }},
        {"an empty place unplaced", [&](RoleInfo& r) { skill(r, 7, SlotPosition::SP_A); },
         [](RoleInfo& r) { return r.Skills().UnplaceHallSkill(0, SlotPosition::SP_B, 1); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_EQ(r.Skills().m_AllSkillInfos[0]->Postions.Presets[0], SlotPosition::SP_A); }},
        {"a swap in a negative preset", [&](RoleInfo& r) { skill(r, 7, SlotPosition::SP_A); },
         [](RoleInfo& r) { return r.Skills().SwapHallSkills(-1, 7, 8, SlotPosition::SP_A, 1, SlotPosition::SP_B, 1); },
         false, nullptr,
         [](const RoleInfo& r) { EXPECT_EQ(r.Skills().m_AllSkillInfos[0]->Postions.Presets[0], SlotPosition::SP_A); }},
        {"a swap with a skill the role lacks moves the one it has",
         [&](RoleInfo& r) { skill(r, 7, SlotPosition::SP_A); },
         [](RoleInfo& r) { return r.Skills().SwapHallSkills(0, 7, 8, SlotPosition::SP_A, 1, SlotPosition::SP_B, 1); },
         true, nullptr,
         [](const RoleInfo& r) {
             // Skill 8 is not there, yet the swap still counts as done: skill 7 moves from SP_A to
             // SP_B and the mounted list is brought up to date with that one skill.
             EXPECT_EQ(r.Skills().m_AllSkillInfos[0]->Postions.Presets[0], SlotPosition::SP_B);
             EXPECT_EQ(r.Skills().m_SkillInfos.size(), 1u);
         }},
        {"a friend the role does not list goes online",
         [](RoleInfo& r) {
             r.Social().m_Friends.TryAdd(9, FriendInfo{9, "friend"});
         },
         [](RoleInfo& r) { return r.Social().FriendOnlineChanged(10, true); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_FALSE(r.Social().m_Friends.Find(9)->IsOnline); }},
        {"an online reward taken twice", [](RoleInfo& r) { r.Progress().m_OnLineDurationRewardedIndex = {2}; },
         [](RoleInfo& r) { return r.Progress().OnlineTimeRewardTaken(2); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_EQ(r.Progress().m_OnLineDurationRewardedIndex, std::vector<int>{2}); }},
        {"the last pending guide ends", [](RoleInfo& r) { r.Progress().m_NewbieGuides = {4}; },
         [](RoleInfo& r) { return r.Progress().NewbieGuideEnded().has_value(); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_TRUE(r.Progress().m_NewbieGuides.empty()); }},
        {"a guide ends with none pending", [](RoleInfo&) {},
         [](RoleInfo& r) { return r.Progress().NewbieGuideEnded().has_value(); }, false, nullptr,
         [](const RoleInfo& r) { EXPECT_TRUE(r.Progress().m_NewbieGuides.empty()); }},
        {"a shop slot that is no position still pays", [](RoleInfo& r) { r.m_Money = 100; },
         [](RoleInfo& r) {
             // The price is taken, 100 - 30 = 70, even though position -1 is refused. The refusal
             // concerns the purchases-left table alone, which must not gain an entry for -1.
             r.CorpsShopItemBought({{RoleInfo::c_CurrencyMoney, 30}}, RoleInfo::ShopSlotLeft{-1, 2});
             return true;
         },
         true, "HandleBuyShopItem: shop position -1 is not a position",
         [](const RoleInfo& r) {
             EXPECT_EQ(r.m_Money, 70);
             EXPECT_TRUE(r.m_BuyTimes.empty());
         }},
        {"a bought slot's purchases left replace the listed ones and mark no VIP reward",
         [](RoleInfo& r) {
             r.m_BuyTimes = {{8, 3}, {9, 3}};
         },
         [](RoleInfo& r) {
             r.CorpsShopItemBought({}, RoleInfo::ShopSlotLeft{9, 2});
             return true;
         },
         true, nullptr,
         [](const RoleInfo& r) {
             // The 2 is the number of purchases left and overwrites the old 3 for slot 9; it is
             // not subtracted from it. Slot 8 keeps its own number.
             EXPECT_EQ(r.m_BuyTimes, (std::map<int, int>{{8, 3}, {9, 2}}));
             EXPECT_FALSE(r.Progress().m_GrowRewardInfo.VipRewardRecord.has_value());
         }},
        {"a sold item without its property or count",
         [](RoleInfo& r) {
             r.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_Stacking, 0, 5));
             r.m_Money = 10;
         },
         [](RoleInfo& r) {
             // Two item ids but a single property, so the second item has no matching entry. The
             // first is still taken, 5 - 2 = 3, and the second is skipped with a log line instead
             // of reading past the shorter list.
             return r.ItemsSold({c_Stacking, c_Single}, {0}, {2, 1}, 40, 7, 30).first == 30;
         },
         true, "HandleDiscardItemResult: item 502 sold without its property or count",
         [](const RoleInfo& r) {
             EXPECT_EQ(r.Bag().GetItemCount(c_Stacking, 0), 3);
             // Money is set to the balance given in the result and not raised by it: 10 before, 40
             // after, where adding would give 50.
             EXPECT_EQ(r.m_Money, 40);
             EXPECT_EQ(r.m_Gold, 7);
             EXPECT_EQ(r.m_SellIncome, 30);
         }},
        {"a corps level without its row keeps the building levels",
         [](RoleInfo& r) {
             // A shop level is set beforehand so that a reset to 0 or 1 by the missing table row
             // would be noticed.
             r.Social().m_Corps.Level = 1;
             r.Social().m_Corps.ShopLevel = 4;
         },
         [](RoleInfo& r) {
             MerrowgateMessage::Msg_LC_RequestGodAsylumResult offered;
             offered.set_m_CorpsLevel(77);
             offered.set_m_CostMoney(5);
             return r.GodAsylumOffered(offered);
         },
         true, "HandleGodAsylumResult: corps level 77 has no row; building levels kept",
         [](const RoleInfo& r) {
             // The new level is stored although it has no row; the building levels that a row
             // would supply stay as they were. The cost is charged without a lower bound, so a
             // role with 0 money ends at -5.
             EXPECT_EQ(r.Social().m_Corps.Level, 77);
             EXPECT_EQ(r.Social().m_Corps.ShopLevel, 4);
             EXPECT_EQ(r.m_Money, -5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleInfo role;
        c.setUp(role);
        // Capture starts after the set-up, so that the count covers just the lines logged by the
        // change.
        LogCapture log;
        EXPECT_EQ(c.change(role), c.answer);
        // Rows with a null logLine make no statement about the log.
        if (c.logLine) {
            EXPECT_EQ(log.CountContaining(c.logLine), 1u);
        }
        c.check(role);
    }
}

}  // namespace

// Takes the level and the two step lists as plain arguments, so no fixture or table is needed. The
// first number of a list is the level that unlocks the step, reached when the role's level equals
// it or is higher. An empty list is a step that cannot be reached.
TEST(RoleCommonAttackLevel, TheRoleLevelAgainstEachStepsFirstNumberGivesTheStepReached)
{
    struct Case {
        const char* Name;
        int Level;
        std::vector<int> Step2;
        std::vector<int> Step3;
        int Expected;
    };
    // Step 3 is judged on its own: level 20 with an empty step 2 still gives 3. Level 7 against
    // {10, 7} and {20, 5} gives 1, because the later 7 and 5 are not compared.
    const Case cases[] = {
        {"below step 2", 9, {10, 7}, {20}, 1},
        {"at step 2", 10, {10, 7}, {20}, 2},
        {"between the steps", 19, {10, 7}, {20}, 2},
        {"at step 3", 20, {10, 7}, {20}, 3},
        {"above step 3", 60, {10, 7}, {20}, 3},
        // Only the first number is a level.
        {"a later number is no level", 7, {10, 7}, {20, 5}, 1},
        {"no step 2", 15, {}, {20}, 1},
        {"no step 3", 60, {10}, {}, 2},
        {"no steps", 60, {}, {}, 1},
        {"step 3 reached without a step 2", 20, {}, {20}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RoleInfo::CommonAttackLevelFor(c.Level, c.Step2, c.Step3), c.Expected);
    }
}

namespace {

// Hero 2's common attack unlocks its second step at level 10, its third at 20.
void LoadHeroSteps()
{
    // Each cell holds a comma-separated list whose first number is the unlocking level, so these
    // rows give 10 and 20.
    std::istringstream heroes("Id\tCommonAttackStep2\tCommonAttackStep3\n2\t10,1102\t20,1103\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
}

}  // namespace

TEST_F(RoleInfoTest, TheCharactersCommonAttackLevelFollowsTheRoleLevelAndTheHerosSteps)
{
    LoadHeroSteps();
    m_Role.m_HeroId = 2;
    m_Role.m_Level = 9;
    // Without a character there is nothing to set.
    m_Role.UpdateCommonAttackLevel();
    // Created after the call above, so the 0 read next shows that the earlier update left nothing
    // behind for a later character; the level has to be set again once one exists.
    MechaInfo* self = World().Characters().CreatePlayerSelf(1, 2);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->CommonAttackLevel(), 0) << "nothing set it yet";
    m_Role.UpdateCommonAttackLevel();
    EXPECT_EQ(self->CommonAttackLevel(), 1);
    // OnLevelUp brings the character up to date by itself, with no separate call to
    // UpdateCommonAttackLevel. Level 10 just reaches the second step, and 25 is past the third at
    // 20.
    m_Role.OnLevelUp(10);
    EXPECT_EQ(self->CommonAttackLevel(), 2);
    m_Role.OnLevelUp(25);
    EXPECT_EQ(self->CommonAttackLevel(), 3);
    // A hero without a row has the first step only.
    m_Role.m_HeroId = 9;
    // The role is still at level 25, so the drop from 3 to 1 comes from the hero alone. The update
    // can lower the level as well as raise it.
    m_Role.UpdateCommonAttackLevel();
    EXPECT_EQ(self->CommonAttackLevel(), 1);
}

TEST_F(RoleInfoTest, AnEnteredRoleSetsItsCharactersCommonAttackLevel)
{
    LoadHeroSteps();
    // The character has to exist before the role is entered, since that is the moment at which
    // EnterRole passes the level on to it.
    MechaInfo* self = World().Characters().CreatePlayerSelf(1, 2);
    ASSERT_NE(self, nullptr);
    MerrowgateMessage::Msg_LC_RoleEnterResult entered;
    entered.set_m_HeroId(2);
    entered.set_m_Level(12);
    LobbyClient::Instance().EnterRole(entered);
    // Level 12 lies between the steps at 10 and 20, which gives 2.
    EXPECT_EQ(self->CommonAttackLevel(), 2);
    // Leaves no current role in the singleton for the tests that run afterwards.
    LobbyClient::Instance().Reset();
}

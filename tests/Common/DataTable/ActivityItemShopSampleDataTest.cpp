// Loads the bundled sample tables of the activity, item, shop, recharge,
// client interface and text families and checks that the ids they give each
// other, and the ids other families give them, resolve.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/ActivityDataTables.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Item/BagLevelConfigProvider.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/ItemDataTables.h"
#include "Common/DataTable/Item/LotteryConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeDataTables.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/ChangeNameConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/DataTable/Shop/ShopDataTables.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Shop/VipShopConfigProvider.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Text/TextDataTables.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/DataTable/Ui/UiDataTables.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "TestPaths.h"

namespace {

// Builds a fresh list on each call, with the families in the order of the braces. SetUpTestSuite
// loads the tables in this order, and the first test walks the same list again to check files,
// labels and row counts.
std::vector<DataTableEntry> SampleTables()
{
    std::vector<DataTableEntry> entries;
    // Items first: the gift packs count their bag slots against them.
    for (auto family :
         {ItemDataTables, ActivityDataTables, ShopDataTables, RechargeDataTables, UiDataTables, TextDataTables})
        for (DataTableEntry& entry : family())
            entries.push_back(std::move(entry));
    return entries;
}

// A table of another family, read straight from its sample file.
class OtherTable {
public:
    // The path goes through HomePath, so an OtherTable can only be built after SetUpTestSuite has
    // set the sample folder. A failed load is reported with the file name but does not stop the
    // test, so later checks against the table may fail as a consequence.
    explicit OtherTable(const std::string& file) { EXPECT_TRUE(m_Table.Load(HomePath::GetAbsolutePath(file))) << file; }
    // The id is turned into text because the raw table is keyed by strings. Zero and negative ids
    // get no special treatment: 0 is looked up as "0", so a caller for which 0 means "none" has to
    // test that before calling.
    bool Has(int id) const { return m_Table.GetRowByKey(std::to_string(id)) != nullptr; }
    // The numbers of a list cell of every row.
    std::vector<int> Numbers(const std::string& column) const
    {
        // Flattens the column: rows holding {1, 2} and {3} give 1, 2, 3. Row borders are lost and
        // repeated ids stay, which is enough for checks that look at one id at a time.
        std::vector<int> all;
        for (int i = 0; i < m_Table.RowNum(); ++i)
            for (int id : DBCUtil::ExtractNumericList<int>(m_Table.GetRowByIndex(i), column))
                all.push_back(id);
        return all;
    }

private:
    DBC m_Table;
};

// Loads the tables once for the whole suite, and the tests then only read them through the
// provider singletons. The members are static because GoogleTest makes a new fixture object for
// each test, while the suite set-up runs without any object.
class ActivityItemShopSampleData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes first, since the table files are named by paths relative to this folder.
        HomePath::SetCurHomePath(ClientSourcePath("/data/sample"));
        FileReaderProxy::RegisterReadFileHandler(
            delegate_ReadFile([](std::string path) -> std::optional<std::vector<std::uint8_t>> {
                // Binary mode hands the bytes over unchanged, with no translation of line ends on
                // platforms that do that for text files.
                std::ifstream in(path, std::ios::binary);
                // A file that cannot be opened gives no value, which keeps it apart from an empty
                // file, for which the result is a vector of no bytes.
                if (!in)
                    return std::nullopt;
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }));
        // Created before the reset and the loads, so that what they log can be read back through
        // Lines() further down.
        LogCapture capture;
        // The providers are the game's singletons: emptied first, whatever
        // other tests of this program loaded into them.
        ResetAllDataTables();
        // The order of SampleTables() matters here, because loading gift packs needs the items to
        // be present already.
        for (const DataTableEntry& entry : SampleTables()) {
            // The try block sits inside the loop, so one table that throws does not keep the rest
            // from loading. Its message is stored with the file name, and the suite goes on with
            // whatever did load.
            try {
                entry.m_Load(entry.m_File, entry.m_RootLabel);
            } catch (const std::exception& e) {
                s_LoadProblems.push_back(entry.m_File + ": " + ExceptionMessage(e));
            }
        }
        // A table can also report trouble through the log without throwing. Errors, asserts and
        // warnings count as load problems just like exceptions, while lines of other types are
        // passed over.
        for (const auto& [type, text] : capture.Lines())
            if (type == Log_Type::LT_Error || type == Log_Type::LT_Assert || type == Log_Type::LT_Warn)
                s_LoadProblems.push_back(text);
    }
    // The singletons, the read handler and the home path belong to the whole process, so they are
    // put back to an empty state for the suites that run afterwards in the same program.
    static void TearDownTestSuite()
    {
        ResetAllDataTables();
        // An empty delegate takes the place of the lambda registered in SetUpTestSuite, so later
        // reads no longer go through it.
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
    }

    // A null result means that the id has no row, and the checks below are built on that. Code
    // that reads fields of the result has to assert on it first.
    static const ItemConfig* Item(int id) { return ItemConfigProvider::Instance().GetDataById(id); }
    // Uses a non-fatal check, so one run lists all the missing ids instead of stopping at the
    // first. An empty list passes, and 0 is not excused: a column where 0 means "none" needs its
    // own loop, as the drop items have.
    static void ExpectItems(const std::vector<int>& ids, const std::string& where)
    {
        for (int id : ids)
            EXPECT_NE(Item(id), nullptr) << where << " names item " << id;
    }
    // Checks one reward step for the three hero classes. Ids and counts are matched by position,
    // so a class with 3 item ids needs exactly 3 counts. No class may have an empty list, because
    // ExpectItems alone would let that pass.
    static void ExpectHeroLists(const RechargeRewardConfig& step, const std::string& where)
    {
        // The pairs hold pointers to the lists, so the loop copies two pointers per class and not
        // the vectors.
        for (auto [ids, counts] : {std::pair{&step.WarriorItemIdList, &step.WarriorItemCountList},
                                   std::pair{&step.RogueItemIdList, &step.RogueItemCountList},
                                   std::pair{&step.MageItemIdList, &step.MageItemCountList}}) {
            EXPECT_FALSE(ids->empty()) << where;
            EXPECT_EQ(ids->size(), counts->size()) << where;
            ExpectItems(*ids, where);
        }
    }

    // Filled once by SetUpTestSuite and examined in EveryTableLoadsCleanAndHoldsRows. When several
    // tests fail together, the output of that one tells whether a table failed to load in the
    // first place.
    static std::vector<std::string> s_LoadProblems;
};

std::vector<std::string> ActivityItemShopSampleData::s_LoadProblems;

TEST_F(ActivityItemShopSampleData, EveryTableLoadsCleanAndHoldsRows)
{
    // The whole list is printed, so a single failure names each table and log line involved.
    EXPECT_TRUE(s_LoadProblems.empty()) << ::testing::PrintToString(s_LoadProblems);
    for (const DataTableEntry& entry : SampleTables()) {
        // Looks at the disk directly and not through the provider, so a missing sample file is
        // named here even if its loader kept quiet about it.
        EXPECT_TRUE(std::filesystem::exists(HomePath::GetAbsolutePath(entry.m_File))) << entry.m_File;
        // The label has to be the file name without folder and extension: for
        // "Public/NpcConfig.txt" the stem is "NpcConfig".
        EXPECT_EQ(std::filesystem::path(entry.m_File).stem().string(), entry.m_RootLabel);
        // A table with a header but no rows could load without complaint, and the loops of the
        // other tests would then run zero times and pass without checking anything.
        EXPECT_GT(entry.m_Count(), 0) << entry.m_RootLabel;
    }
}

TEST_F(ActivityItemShopSampleData, ItemsThatOtherFamiliesNameExist)
{
    // Partner fragments, level-up and stage-up items, magic book packages.
    ExpectItems({40011, 40012, 40013, 40101, 40102, 50001, 50002, 50003, 50004, 50005, 50006},
                "the partner and corps tables");
    // These ids come from getters of the provider and not from a table cell, so no other table
    // check would notice if one of their rows went missing.
    for (int id : {ItemConfigProvider::GetGoldId(), ItemConfigProvider::GetDiamondId(), ItemConfigProvider::GetExpId(),
                   ItemConfigProvider::GetReliveStoneId(), ItemConfigProvider::GetSweepStageItemId(),
                   ItemConfigProvider::GetMonthCardId(), ItemConfigProvider::GetPopularityId()})
        EXPECT_NE(Item(id), nullptr) << "fixed item " << id;
    // Read as a raw table, since only the cells and keys are needed here and no provider of this
    // suite loads it.
    const OtherTable drops("Public/SceneDropOut.txt");
    // Three classes times three item slots give nine columns. A slot may hold 0 for no item, which
    // is why this loop does not use ExpectItems.
    for (const char* column : {"WarriorItem0", "RogueItem0", "MageItem0", "WarriorItem1", "RogueItem1", "MageItem1",
                               "WarriorItem2", "RogueItem2", "MageItem2"})
        for (int id : drops.Numbers(column))
            EXPECT_TRUE(id == 0 || Item(id)) << "drop item " << id;
    const OtherTable players("Public/PlayerConfig.txt");
    ExpectItems(players.Numbers("NoviceEquipList"), "player novice equipment");
    ExpectItems(players.Numbers("InitXSoulPart"), "player X-soul part");
    // Starting equipment needs two rows under one id: the item row checked above and an equipment
    // row checked here.
    for (int id : players.Numbers("NoviceEquipList"))
        EXPECT_NE(EquipConfigProvider::Instance().GetEquipConfigById(id), nullptr) << id;
    const OtherTable books("Public/Corps/MagicBookConfig.txt");
    // A magic book package is a gift pack, so its id is looked up among the gifts and not only
    // among the items.
    for (int id : books.Numbers("PackageId"))
        EXPECT_NE(GiftConfigProvider::Instance().GetDataById(id), nullptr) << "magic book package " << id;
    ExpectItems(books.Numbers("PreviewList"), "magic book previews");
    const OtherTable corpsShop("Public/Corps/CorpsShopItemConfig.txt");
    ExpectItems(corpsShop.Numbers("ItemId"), "corps shop goods");
}

// Follows the references of equipment and robots in both directions: out to items, skills, AI and
// action rows, and in from the player, AI and level-up tables that name them.
TEST_F(ActivityItemShopSampleData, EquipmentAndRobotsResolve)
{
    const OtherTable skills("Public/Skill/SkillData.txt");
    const OtherTable ais("Public/AI/AIConfig.txt");
    const OtherTable actions("Public/ActionConfig.txt");
    const EquipConfigProvider& equips = EquipConfigProvider::Instance();
    // The manager yields key and value entries, and the value is a pointer to the row, hence the
    // dereference in the next line.
    for (const auto& entry : equips.EquipConfigMgr().GetData()) {
        const EquipConfig& equip = *entry.Value;
        const std::string where = "equipment " + std::to_string(equip.m_EquipId);
        const ItemConfig* item = Item(equip.m_EquipId);
        // Fatal, because the next two checks read through the pointer. A failure ends the whole
        // test, so the remaining equipment and all the robots go unchecked in that run.
        ASSERT_NE(item, nullptr) << where;
        // Item and equipment are linked both ways under one id: the item must be of the equipment
        // category, and its m_ExactId must lead back to the same equipment row.
        EXPECT_EQ(item->m_ItemCategory, ItemCategory::kEquipment) << where;
        EXPECT_EQ(item->m_ExactId, equip.m_EquipId) << where;
        // m_ItemId is a reference of its own, which needs an item row even where it differs from
        // m_EquipId.
        EXPECT_NE(Item(equip.m_ItemId), nullptr) << where;
        EXPECT_TRUE(skills.Has(equip.m_SkillId)) << where;
        // A next level below 1 ends the upgrade chain, so 0 and -1 both pass. Any other value has
        // to be an equipment row.
        EXPECT_TRUE(equip.m_NextLevelId < 1 || equips.GetEquipConfigById(equip.m_NextLevelId)) << where;
        // Currencies are items too, so the currency field holds an item id and is resolved in the
        // item table.
        EXPECT_NE(Item(equip.m_UpgradeCurrency), nullptr) << where;
    }
    const RobotConfigProvider& robots = RobotConfigProvider::Instance();
    for (const auto& entry : robots.RobotConfigMgr().GetData()) {
        const RobotConfig& robot = *entry.Value;
        const std::string where = "robot " + std::to_string(robot.m_Id);
        // Converted so that it compares with the list sizes without a signed and unsigned mix. A
        // negative count would become a huge number, get past the check for more than 0, and then
        // fail against the sizes.
        const std::size_t slots = std::size_t(robot.SlotCount());
        EXPECT_GT(slots, 0u) << where;
        // The slot lists run in parallel: a robot with 4 slots needs 4 bones, 4 positions and 4
        // interface positions, since entry i of each describes slot i.
        EXPECT_EQ(robot.m_EquipSlotBoneList.size(), slots) << where;
        EXPECT_EQ(robot.m_EquipSlotPos.size(), slots) << where;
        EXPECT_EQ(robot.m_EquipSlotUIPos.size(), slots) << where;
        // The initial equipment only has to resolve. Its number is not tied to the slot count, and
        // an empty list passes.
        for (int equip : robot.m_InitEquipList)
            EXPECT_NE(equips.GetEquipConfigById(equip), nullptr) << where;
        for (int skill : robot.m_FixedSkillList)
            EXPECT_TRUE(skills.Has(skill)) << where;
        EXPECT_TRUE(ais.Has(robot.m_AiLogic)) << where;
        EXPECT_TRUE(actions.Has(robot.m_ActionId)) << where;
        // The same rule as for equipment: below 1 there is no further level, otherwise the next
        // robot must be in the table.
        EXPECT_TRUE(robot.m_NextLevelId < 1 || robots.GetRobotConfigById(robot.m_NextLevelId)) << where;
        EXPECT_NE(Item(robot.m_UpgradeCurrency), nullptr) << where;
    }
    // The robots the player and AI tables start with, and the level chain.
    for (int id : OtherTable("Public/PLBPlayerConfig.txt").Numbers("InitRobotId"))
        EXPECT_NE(robots.GetRobotConfigById(id), nullptr) << "initial robot " << id;
    // Numbers returns its own vector by value, and the loop runs over that, so the temporary table
    // need not outlive the loop header.
    for (int id : OtherTable("Public/AI/AiRobotConfig.txt").Numbers("InitRobotId"))
        EXPECT_NE(robots.GetRobotConfigById(id), nullptr) << "AI robot " << id;
    // This file feeds two loops: the ids in "MechaPurchase" are robots, those in
    // "EquipmentPurchase" are equipment, so each column is resolved against a different provider.
    for (int id : OtherTable("Public/PlayerLevelupExpConfig.txt").Numbers("MechaPurchase"))
        EXPECT_NE(robots.GetRobotConfigById(id), nullptr) << "level-up mecha " << id;
    for (int id : OtherTable("Public/PlayerLevelupExpConfig.txt").Numbers("EquipmentPurchase"))
        EXPECT_NE(equips.GetEquipConfigById(id), nullptr) << "level-up equipment " << id;
    // Fixes one concrete link of the chain, 1001 to 1011, which the general loop would not notice
    // if it moved to some other existing robot.
    EXPECT_EQ(robots.GetRobotConfigById(1001)->m_NextLevelId, 1011);
    // Interface slots and equipment slots are numbered differently: for robot 1003, interface slot
    // 4 leads to slot index 2.
    EXPECT_EQ(robots.GetRobotConfigById(1003)->GetSlotIndexByUISlot(4), 2);
}

TEST_F(ActivityItemShopSampleData, GiftsDrawsAndLotteriesResolve)
{
    std::set<int> bagSpaces;
    for (const auto& entry : GiftConfigProvider::Instance().Manager().GetData()) {
        const GiftConfig& gift = *entry.Value;
        // ItemCount is the number of entries in the list, not the number of units handed out: a
        // pack of 5 pages and 20000 coins has two entries.
        EXPECT_EQ(gift.ItemIdList.size(), std::size_t(gift.ItemCount)) << gift.GiftId;
        ExpectItems(gift.ItemIdList, "gift " + std::to_string(gift.GiftId));
        bagSpaces.insert(gift.GetUseSpaceForBag());
    }
    // Item 40101 stacks by 999 and gold by 99999999: 5 pages and 20000 coins take two slots.
    EXPECT_EQ(GiftConfigProvider::Instance().GetDataById(50001)->GetUseSpaceForBag(), 2);
    // The event token has no category and takes no slot.
    EXPECT_EQ(GiftConfigProvider::Instance().GetDataById(50006)->GetUseSpaceForBag(), 2);
    // 150 repair kits in stacks of 99.
    EXPECT_EQ(GiftConfigProvider::Instance().GetDataById(50102)->GetUseSpaceForBag(), 4);
    // A draw row names two gift packs, one for the single draw and one for ten draws, and both
    // must exist. CostType is the id of the item paid with.
    for (const auto& entry : DailyLuckDrawConfigProvider::Instacne().Manager().GetData()) {
        EXPECT_NE(GiftConfigProvider::Instance().GetDataById(entry.Value->PackageId), nullptr) << entry.Key;
        EXPECT_NE(GiftConfigProvider::Instance().GetDataById(entry.Value->TenTimesPackageId), nullptr) << entry.Key;
        EXPECT_NE(Item(entry.Value->CostType), nullptr) << entry.Key;
    }
    for (const auto& entry : LotteryConfigProvider::Instance().Manager().GetData()) {
        const LotteryConfig& pool = *entry.Value;
        // Id, type, number and weight of a reward share one index. A pool with 8 rewards needs 8
        // entries in all four lists, and comparing three of them with m_RewardId covers them all.
        EXPECT_EQ(pool.m_RewardId.size(), pool.m_RewardType.size()) << pool.m_Id;
        EXPECT_EQ(pool.m_RewardId.size(), pool.m_RewardNum.size()) << pool.m_Id;
        EXPECT_EQ(pool.m_RewardId.size(), pool.m_RewardWeight.size()) << pool.m_Id;
        // Each reward id is looked up as an item, whatever its m_RewardType says, so a pool with
        // rewards that are not items would fail here.
        ExpectItems(pool.m_RewardId, "lottery " + std::to_string(pool.m_Id));
        EXPECT_NE(Item(pool.m_ExpendId), nullptr) << pool.m_Id;
    }
    // Bag levels are looked up by id. Level 1 and a level 2 to grow into must both exist.
    const BagLevelConfig* first = BagLevelConfigProvider::Instance().GetBagLevelConfigById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(BagLevelConfigProvider::Instance().GetBagLevelConfigById(2), nullptr);
}

TEST_F(ActivityItemShopSampleData, ActivitiesResolve)
{
    const OtherTable drops("Public/SceneDropOut.txt");
    const OtherTable scenes("Public/SceneConfig.txt");
    const OtherTable npcs("Public/NpcConfig.txt");
    for (const AchievementConfig* achievement : AchievementConfigProvider::Instance().ConfigList()) {
        // Step i of an achievement has condition i and drop i, so the two lists must be equally
        // long.
        EXPECT_EQ(achievement->m_StepConditionList.size(), achievement->m_StepDropIdList.size()) << achievement->m_Id;
        for (int drop : achievement->m_StepDropIdList)
            EXPECT_TRUE(drops.Has(drop)) << "achievement " << achievement->m_Id;
    }
    for (int month = 1; month <= SignInRewardConfig::C_MaxMonth; ++month) {
        // Declared inside the loop, so nothing found for an earlier month can carry over. A lookup
        // that leaves the count at 0 fails the last check.
        int itemId = 0, itemCount = 0;
        EXPECT_TRUE(SignInRewardConfigProvider::Instance().GetDataByDate(month, 1, itemId, itemCount)) << month;
        EXPECT_NE(Item(itemId), nullptr) << month;
        EXPECT_GT(itemCount, 0) << month;
    }
    // Starts at -1 so that the 0 expected below can only have been written by the lookup.
    int itemId = -1, itemCount = -1;
    // There is no 30 February, yet the call returns true and sets the item id to 0. A true result
    // alone therefore does not mean that the day has a reward, and callers have to look at the id
    // as well.
    EXPECT_TRUE(SignInRewardConfigProvider::Instance().GetDataByDate(2, 30, itemId, itemCount));
    EXPECT_EQ(itemId, 0);
    // Login days count from 1 to 7, whereas the online rewards further down use week days from 0
    // to 6.
    for (int day = 1; day <= 7; ++day) {
        const WeeklyLoginConfig* login = WeeklyLoginConfigProvider::Instance().GetDataByDay(day);
        ASSERT_NE(login, nullptr) << day;
        ExpectItems(login->WarriorItemIdList, "login day");
        ExpectItems(login->RogueItemIdList, "login day");
        ExpectItems(login->MageItemIdList, "login day");
    }
    for (int weekDay = 0; weekDay <= 6; ++weekDay) {
        const OnlineDurationRewardConfig* online =
            OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardConfigByDay(weekDay);
        ASSERT_NE(online, nullptr) << weekDay;
        // RewardCount gives the number of reward steps of the day, and TimeList must have one time
        // for each step.
        EXPECT_EQ(online->TimeList.size(), std::size_t(online->RewardCount)) << weekDay;
        for (int drop : online->DropIdList)
            EXPECT_TRUE(drops.Has(drop)) << "online reward of day " << weekDay;
    }
    // Both start at -1, so a lookup that left the duration alone would fail the check for more
    // than 0.
    int duration = -1, dropId = -1;
    OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardByCount(1, duration, dropId);
    EXPECT_GT(duration, 0);
    EXPECT_TRUE(drops.Has(dropId));
    const FoodTimeConfig* meals = FoodTimeConfigProvider::Instacne().GetDataById(1);
    ASSERT_NE(meals, nullptr);
    // The first meal has to end strictly before the second begins. Equal times would fail too.
    EXPECT_LT(meals->EndTime0, meals->StartTime1);
    EXPECT_NE(AdvertisementConfigProvider::Instance().GetAdvertisementConfigById(1), nullptr);

    // A mission leads into five other tables: scenes, drops, texts, system guides and NPCs,
    // besides the missions that follow it. Scene and drop are required, while the lists may be
    // empty.
    for (const auto& entry : MissionConfigProvider::Instance().GetData()) {
        const MissionConfig& mission = *entry.Value;
        const std::string where = "mission " + std::to_string(mission.Id);
        EXPECT_TRUE(scenes.Has(mission.SceneId)) << where;
        EXPECT_TRUE(drops.Has(mission.DropId)) << where;
        EXPECT_FALSE(StrDictionaryProvider::Instance().GetDictString(mission.StringDicId).empty()) << where;
        for (int next : mission.FollowMissions)
            EXPECT_NE(MissionConfigProvider::Instance().GetDataById(next), nullptr) << where;
        // A mission triggers system guides, whose steps are newbie guide rows.
        for (int guide : mission.TriggerGuides)
            EXPECT_NE(SystemGuideConfigProvider::Instance().GetDataById(guide), nullptr) << where;
        // These three arguments are read as NPC ids, and 0 stands for no NPC. The other id checks
        // of a mission grant no such exception.
        for (int npc : {mission.ReceiveArgs1, mission.TargetArgs1, mission.CompleteArgs1})
            EXPECT_TRUE(npc == 0 || npcs.Has(npc)) << where << " npc " << npc;
    }
    EXPECT_TRUE(MissionConfigProvider::Instance().GetDataById(1)->IsBornAccept);
    // The gates asked for here have gaps: 19, 20 and 23 to 25 are not required. Removing one of
    // the listed rows breaks this check.
    for (int gate : {13, 14, 15, 16, 17, 18, 21, 22, 26, 27})
        EXPECT_NE(LevelLockProvider::Instance().GetDataById(gate), nullptr) << "gate " << gate;
    // Collects the areas used by main city entrances, each counted once. Comparing whole sets
    // demands that both areas occur and that no third one does. Locks of other types do not take
    // part.
    std::set<int> areas;
    for (const auto& entry : LevelLockProvider::Instance().GetData())
        if (entry.Value->m_Type == LevelLock::c_TypeMainCityEntrance)
            areas.insert(entry.Value->m_Area);
    EXPECT_EQ(areas, (std::set<int>{LevelLock::c_AreaRightColumn, LevelLock::c_AreaBottomRows}));
}

TEST_F(ActivityItemShopSampleData, ShopsResolve)
{
    const OtherTable drops("Public/SceneDropOut.txt");
    for (const auto& entry : StoreConfigProvider::Instance().StoreDictionaryMgr().GetData()) {
        // A store article must fit in exactly one bag slot, so an amount that spills into a second
        // stack fails.
        EXPECT_EQ(entry.Value->GetUseSpaceForBag(), 1) << "article " << entry.Key;
        EXPECT_NE(Item(entry.Value->m_Currency), nullptr) << "article " << entry.Key;
    }
    for (const auto& entry : RobotShopConfigProvider::Instance().RobotShopConfigMgr().GetData())
        EXPECT_NE(RobotConfigProvider::Instance().GetRobotConfigById(entry.Value->m_RobotId), nullptr)
            << "robot offer " << entry.Key;
    // The ids must run from 1 to the row count without gaps. Three rows with the ids 1, 2 and 4
    // would fail at 3, although each of them can be found under its own id.
    for (int id = 1; id <= RobotShopConfigProvider::Instance().RobotShopConfigMgr().GetDataCount(); ++id)
        EXPECT_NE(RobotShopConfigProvider::Instance().GetRobotShopConfigById(id), nullptr) << id;
    for (const auto& entry : EquipShopConfigProvider::Instance().EquipShopConfigMgr().GetData())
        EXPECT_NE(EquipConfigProvider::Instance().GetEquipConfigById(entry.Value->m_EquipId), nullptr)
            << "equipment offer " << entry.Key;
    // The range is fixed at 12 and not taken from the row count, so a removed pack is noticed. The
    // assert protects the read of m_CurrencyId, and a missing pack ends the test.
    for (int id = 1; id <= 12; ++id) {
        const CurrencyShopConfig* pack = CurrencyShopConfigProvider::Instance().GetCurrencyShopConfigById(id);
        ASSERT_NE(pack, nullptr) << id;
        EXPECT_NE(Item(pack->m_CurrencyId), nullptr) << id;
    }
    // A VIP package does not name items itself: it points to a row of the drop table.
    for (const auto& entry : VipShopConfigProvider::Instance().Manager().GetData())
        EXPECT_TRUE(drops.Has(entry.Value->m_DropId)) << "VIP package " << entry.Key;
    // The lookup takes a slot index and not a row id: index 3 gives the row with id 2.
    EXPECT_EQ(SlotShopConfigProvider::Instance().GetSlotShopConfigBySlotIndex(3)->m_Id, 2);
    // Ends the test if the row is missing, because the next line reads a field through the same
    // lookup.
    ASSERT_NE(ChangeNameConfigProvider::Instance().GetChangeNameConfigById(1), nullptr);
    EXPECT_NE(Item(ChangeNameConfigProvider::Instance().GetChangeNameConfigById(1)->m_Currency), nullptr);
}

TEST_F(ActivityItemShopSampleData, RechargeAndVipResolve)
{
    const OtherTable scenes("Public/SceneConfig.txt");
    for (const auto& entry : VipConfigProvider::Instance().VipConfigMgr().GetData()) {
        const VipConfig& vip = *entry.Value;
        const std::string where = "VIP " + std::to_string(vip.m_VipLevel);
        // The item count is compared with the Warrior list. The lists of all three classes then
        // have their ids resolved.
        EXPECT_EQ(vip.m_WarriorItemIdList.size(), std::size_t(vip.m_ItemCount)) << where;
        for (const std::vector<int>* ids : {&vip.m_WarriorItemIdList, &vip.m_RogueItemIdList, &vip.m_MageItemIdList})
            ExpectItems(*ids, where);
        // Scene i goes with times entry i, so neither list may be longer than the other.
        EXPECT_EQ(vip.m_RelationSceneIdList.size(), vip.m_RelationSceneTimeList.size()) << where;
        for (int scene : vip.m_RelationSceneIdList)
            EXPECT_TRUE(scenes.Has(scene)) << where;
    }
    // An exact count: adding or removing a VIP level in the sample table means changing this
    // number too.
    EXPECT_EQ(VipConfigProvider::Instance().GetDataCount(), 6);
    EXPECT_EQ(MonthCardConfigProvider::Instacne().GetDuration(), 30);
    EXPECT_GT(MonthCardConfigProvider::Instacne().GetRewardDiamond(), 0);
    // The recharge window's offers 0 to 5 and 7, found by the price paid.
    std::set<int> offerIds;
    // The ids are taken from the rows and not from the entry keys, because this table is keyed by
    // price. The set must match exactly, so an extra offer fails just like a missing one.
    for (const auto& entry : RechargeConfigProvider::Instacne().Manager().GetData())
        offerIds.insert(entry.Value->Id);
    EXPECT_EQ(offerIds, (std::set<int>{0, 1, 2, 3, 4, 5, 7}));
    // GetDataById expects a price here. The price of month card 1 is used as the key, and the
    // offer found must have Id 0, so changing the price in only one of the two tables breaks the
    // link.
    EXPECT_EQ(
        RechargeConfigProvider::Instacne().GetDataById(MonthCardConfigProvider::Instacne().GetDataById(1)->Price)->Id,
        0);
    // The rows of the first, total and daily recharge tables can all be passed as a
    // RechargeRewardConfig, so one helper checks the three of them.
    ExpectHeroLists(*FirstRechargeRewardConfigProvider::Instacne().GetDataById(1), "first recharge");
    for (const auto& entry : TotalRechargeRewardConfigProvider::Instacne().Manager().GetData())
        ExpectHeroLists(*entry.Value, "total recharge " + std::to_string(entry.Key));
    for (const auto& entry : DailyRechargeRewardConfigProvider::Instacne().Manager().GetData())
        ExpectHeroLists(*entry.Value, "daily recharge " + std::to_string(entry.Key));
}

// Checks the client side tables: unique window names, guides that refer to each other, and
// complete server, notification and version rows.
TEST_F(ActivityItemShopSampleData, InterfaceTablesResolve)
{
    std::set<std::string> names;
    for (const auto& entry : UiConfigProvider::Instance().GetData()) {
        // insert() reports false in its second value when the name is already in the set, so a
        // repeated window name fails at its second row.
        EXPECT_TRUE(names.insert(entry.Value->m_WindowName).second)
            << "window name " << entry.Value->m_WindowName << " twice";
        EXPECT_FALSE(entry.Value->m_WindowPath.empty()) << entry.Value->m_WindowName;
    }
    // Window names written out here, so renaming or dropping one of these rows fails even though
    // the table itself would still be consistent.
    for (const char* window : {"LoginPrefab", "Connect", "SceneListenUI", "FightUI", "StoryDlgSmall", "StoryDlgBig",
                               "GuideHand", "Pointing", "GamePokey", "TiliBuy", "GoldBuy", "NewRechargeUI", "PVPTime",
                               "PVPMap", "SkillPanel", "VictoryPanel", "Dialog"})
        EXPECT_TRUE(names.count(window)) << window;
    // Guides refer to other guides of the same table, so the references are resolved in the
    // provider being walked.
    for (const NewbieGuideConfig* guide : NewbieGuideProvider::Instance().GetAllConfig()) {
        // "TriggerUiId" is a trigger kind, not a window row: -1 (no window
        // triggers it) or one of the guide triggers' kinds, 0 to 30.
        EXPECT_TRUE(guide->m_TriggerUiId >= -1 && guide->m_TriggerUiId <= 30) << guide->Id;
        // "ResetToGuideId": 0 or -1 for none, else a guide of the table.
        EXPECT_TRUE(guide->m_ResetToGuideId == -1 || guide->m_ResetToGuideId == 0 ||
                    NewbieGuideProvider::Instance().GetDataById(guide->m_ResetToGuideId))
            << guide->Id;
        // Only 0 means that there is no previous guide. Unlike the reset id above, -1 is not
        // accepted here.
        EXPECT_TRUE(guide->m_PreviousGuideId == 0 ||
                    NewbieGuideProvider::Instance().GetDataById(guide->m_PreviousGuideId))
            << guide->Id;
    }
    // The second half of the chain that starts at a mission: ActivitiesResolve checks the step
    // from mission to system guide, this loop the step from system guide to newbie guide rows.
    for (const auto& entry : SystemGuideConfigProvider::Instance().Manager().GetData())
        for (int step : entry.Value->Operations)
            EXPECT_NE(NewbieGuideProvider::Instance().GetDataById(step), nullptr) << "system guide " << entry.Key;
    // A date equal to the minimum value is treated as one that was not filled in.
    for (const auto& entry : NotificationConfigProvider::Instance().NotificationConfigMgr().GetData())
        EXPECT_NE(entry.Value->m_Date, TableDateTime::MinValue()) << "notification " << entry.Key;
    // Stops here on a different count, so the loop below covers exactly the positions 0, 1 and 2.
    // Servers are fetched by position and not by id.
    ASSERT_EQ(ServerConfigProvider::Instance().GetDataCount(), 3);
    for (int i = 0; i < ServerConfigProvider::Instance().GetDataCount(); ++i)
        EXPECT_GT(ServerConfigProvider::Instance().GetDataByIndex(i)->NodePort, 0);
    EXPECT_EQ(VersionConfigProvider::Instance().GetVersionNum(), "1-0-3-20240601-base");
}

// Every text id the windows, the lobby client and the logic use.
constexpr std::pair<int, int> c_TextIds[] = {
    {0, 0},       {4, 5},       {8, 19},      {21, 22},     {24, 28},     {31, 33},       {35, 35},     {40, 42},
    {46, 46},     {101, 104},   {116, 116},   {121, 121},   {123, 125},   {127, 133},     {136, 146},   {148, 153},
    {156, 157},   {159, 159},   {161, 163},   {165, 174},   {201, 201},   {208, 215},     {302, 307},   {309, 309},
    {359, 360},   {362, 367},   {369, 371},   {373, 382},   {403, 404},   {409, 409},     {454, 454},   {458, 459},
    {501, 512},   {550, 584},   {586, 590},   {600, 617},   {650, 679},   {700, 708},     {750, 750},   {752, 752},
    {852, 855},   {857, 861},   {864, 868},   {871, 871},   {874, 882},   {884, 886},     {900, 900},   {904, 904},
    {908, 908},   {1000, 1003}, {1005, 1006}, {1100, 1102}, {1107, 1107}, {1109, 1110},   {1114, 1114}, {1116, 1116},
    {1118, 1120}, {1150, 1157}, {1160, 1161}, {1163, 1177}, {1200, 1204}, {1304, 1304},   {1401, 1408}, {1411, 1412},
    {1416, 1416}, {1418, 1419}, {1421, 1427}, {1430, 1441}, {1500, 1500}, {1502, 1502},   {1700, 1708}, {1710, 1715},
    {1717, 1718}, {1721, 1733}, {1740, 1742}, {1745, 1745}, {1752, 1752}, {1801, 1801},   {1803, 1805}, {1902, 1902},
    {1913, 1913}, {1916, 1916}, {1921, 1922}, {2001, 2001}, {2003, 2005}, {3000, 3002},   {4000, 4010}, {4100, 4101},
    {4107, 4107}, {5100, 5108}, {5201, 5206}, {5209, 5212}, {6000, 6000}, {17291, 17296},
};

// The lobby result codes that have an error text 4100 + code.
constexpr int c_ResultCodes[] = {1,   2,   3,   4,   5,   6,   7,   8,   10,  11,  15,  17,  20,  21,
                                 24,  33,  101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                                 123, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 401, 402, 502};

TEST_F(ActivityItemShopSampleData, TextTablesHoldEveryTextTheClientUses)
{
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    // Both ends of a range are included: {4, 5} checks texts 4 and 5, and {35, 35} checks just
    // one.
    for (auto [first, last] : c_TextIds)
        for (int id = first; id <= last; ++id)
            EXPECT_FALSE(dict.GetDictString(id).empty()) << "text " << id;
    // The code is an offset into the texts: code 1 needs text 4101 and code 502 needs text 4602.
    for (int code : c_ResultCodes)
        EXPECT_FALSE(dict.GetDictString(4100 + code).empty()) << "result code " << code;
    // Every text is a sound format for as many arguments as its callers pass.
    const ObjectArray args = MakeArgs("a", "b", "c", "d", "e");
    // The same five arguments go to each text, so a text that uses fewer of them must be accepted
    // as well. A failure prints the id and the text itself.
    for (const auto& entry : dict.Manager().GetData())
        EXPECT_NO_THROW(dict.Format(entry.Key, args)) << "text " << entry.Key << ": " << entry.Value->m_String;
    // Numbers can be passed without turning them into strings first. The next check mixes a number
    // and a string and fixes the order in which they appear.
    EXPECT_EQ(dict.Format(1170, MakeArgs(3)), "VIP 3");
    EXPECT_EQ(dict.Format(5106, MakeArgs(3, "[Brute]")), "Defeat 3 [Brute]");

    const I18NStringConfigProvider& i18n = I18NStringConfigProvider::Instance();
    // Without this, an empty text table would let the nested loops below pass without comparing
    // anything.
    ASSERT_GT(i18n.GetCount(), 0);
    std::set<std::string> fields;
    for (const auto& entry : LanguageTypeConfigProvider::Instance().Manager().GetData()) {
        fields.insert(entry.Value->FieldName);
        // Pairs each language with each text: 6 languages and 10 texts would make 60 lookups.
        for (const auto& text : i18n.Manager().GetData()) {
            // The column is picked by name at run time. Null means that the row type has no such
            // field, while an empty string means that the field exists but has no translation.
            const std::string* field = text.Value->GetField(entry.Value->FieldName);
            ASSERT_NE(field, nullptr) << entry.Value->FieldName;
            EXPECT_FALSE(field->empty()) << entry.Value->FieldName << " of " << text.Key;
        }
    }
    // Must match exactly, so a new language in the table needs its name added here as well as a
    // field in the text rows.
    EXPECT_EQ(fields, (std::set<std::string>{"Chinese", "English", "Japan", "Germany", "Russia", "Korea"}));
    // This lookup uses the Chinese text as the key and not a numeric id.
    const I18NStringConfig* ok = i18n.GetDataByZhCn("确定");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->English, "OK");
}

}  // namespace

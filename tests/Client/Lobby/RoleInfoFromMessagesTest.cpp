/*
 * Fills role records from lobby messages and checks what lands in them. FullResult builds one
 * richly filled role-enter message, with small helpers for its friends and robots, and several
 * entries in it are repeated or malformed on purpose so that the refusals can be checked along
 * with the values. The largest test loads that message into the fixture's role and walks a table
 * of named checks. The others load a nearly empty message, replace an account's role list, and
 * enter a role through the LobbyClient singleton, which has to be Reset before and after because
 * its current role outlives a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyClient.h"
#include "ClientProtoBuf/LobbyRecords.h"
#include "ClientProtoBuf/LobbyResultsB.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "RoleInfoTestSupport.h"

using namespace RoleInfoTests;
using MerrowgateMessage::Msg_LC_RoleEnterResult;
using MerrowgateMessage::Msg_LC_RoleListResult;

namespace {

// Builds a friend entry whose varying parts are the parameters. IsOnline is fixed to true so that
// the "online left false" check means something: the message claims the friend is online and the
// loaded record must still say otherwise.
MerrowgateMessage::FriendInfoForMsg Friend(std::uint64_t guid, const std::string& nick, int type, bool todayPresent)
{
    MerrowgateMessage::FriendInfoForMsg f;
    f.set_Guid(guid);
    f.set_Nickname(nick);
    f.set_HeroId(2);
    f.set_Level(30);
    f.set_FightingScore(4500);
    f.set_IsOnline(true);
    f.set_FriendType(type);
    f.set_PresentVigor(true);
    f.set_ToDayPresentState(todayPresent);
    return f;
}

// Builds a robot carrying one piece of equipment whose guid is ten times the robot's own. Robot 11
// therefore carries equipment 110, which is the pair the "robot equipment" check looks up.
MerrowgateMessage::RobotDataMessage Robot(std::int64_t guid, int robotId, int slot)
{
    MerrowgateMessage::RobotDataMessage r;
    r.set_RobotGuid(guid);
    r.set_RobotId(robotId);
    r.set_SlotPosition(slot);
    auto& equip = r.Equips().emplace_back();
    equip.set_Guid(static_cast<std::uint64_t>(guid) * 10);
    equip.set_ItemId(c_Equip);
    equip.set_Position(1);
    return r;
}

// A role-enter result with a value in every field the role reads.
Msg_LC_RoleEnterResult FullResult()
{
    Msg_LC_RoleEnterResult m;
    // Bits count from the lowest bit of the first byte. 0x01 sets bit 0 and 0x02 in the second
    // byte sets bit 8 + 1 = 9, so guides 0 and 9 read as done and guide 1 does not.
    m.m_NewbieFlag() = std::vector<std::uint8_t>{0x01, 0x02};
    // 0x04 is bit 2, so guide action 2 is done and action 0 is not.
    m.m_NewbieActionFlag() = std::vector<std::uint8_t>{0x04};
    m.set_m_Guid(0x1234567890ull);
    m.set_m_Nickname("Rook");
    m.set_m_HeroId(3);
    m.set_m_Level(27);
    m.set_m_Exp(98000);
    m.set_m_Money(5000);
    m.set_m_Gold(300);
    m.set_m_BindDiamond(40);
    m.set_m_Vip(2);
    m.set_m_Stamina(88);
    m.set_m_BagLevel(4);
    m.set_m_CitySceneId(1);
    m.set_m_FightingScore(1234.5f);
    m.set_m_Vigor(17);
    m.set_m_TodayReceiveVigorTimes(3);
    m.set_m_BuyMoneyCount(5);
    m.set_m_BuyStaminaCount(6);
    m.set_m_SkillSlotLevel(2);
    // Bits 63 and 1 are set. The check asks for action 1 directly and for action -1, which wraps
    // round to bit 63; action 0 stays clear.
    m.set_m_GuideFlag(0x8000000000000002ull);
    m.set_m_WatchAdsTimes(1);
    m.set_m_GoldCurAcceptedCount(9);

    // The message lists here are filled through a reference to the entry just added. Finish with
    // one entry before adding the next, since a growing vector may move its elements and leave the
    // older reference dangling.
    auto& potion = m.m_BagItems().emplace_back();
    potion.set_Guid(70);
    potion.set_ItemId(c_Stacking);
    potion.set_Num(12);
    // The role's item reports this value as its RandomProperty, while the RandAttrList entries
    // arrive separately as RandomAttrs.
    potion.set_AppendProperty(4);
    auto& attr = potion.RandAttrList().emplace_back();
    attr.set_Type(3);
    attr.set_Value(25);
    auto& gun = m.m_BagItems().emplace_back();
    gun.set_Guid(71);
    gun.set_ItemId(c_Equip);
    gun.set_Num(1);

    // This skill has a slot position with sub-position 1, so it is expected both in the list of
    // all skills and in the mounted list. The next one gets no SlotPos and must appear in the full
    // list alone.
    auto& mounted = m.m_SkillInfo().emplace_back();
    mounted.set_ID(3101);
    mounted.set_Level(4);
    mounted.SlotPos().emplace();
    mounted.SlotPos()->set_m_SkillPos(2);
    mounted.SlotPos()->set_m_SubPos(1);
    auto& spare = m.m_SkillInfo().emplace_back();
    spare.set_ID(3102);
    spare.set_Level(1);

    auto& talent = m.m_EquipTalents().emplace_back();
    talent.set_Slot(1);
    talent.set_ItemGuid(800);
    talent.set_ItemId(7001);
    // Slot 9 is outside what the role accepts. The load has to drop this talent, keep the one in
    // slot 1 and log one line naming item 7002 and slot 9.
    auto& badTalent = m.m_EquipTalents().emplace_back();
    badTalent.set_Slot(9);
    badTalent.set_ItemGuid(801);
    badTalent.set_ItemId(7002);

    m.m_BattleRobots().emplace();
    // The slot count is larger than the number of robots sent. BattleCount is expected to give
    // this 3, not the single robot in the list.
    m.m_BattleRobots()->set_m_SlotCount(3);
    m.m_BattleRobots()->m_Robots().push_back(Robot(11, 11, 0));
    m.m_DepotRobots().emplace();
    m.m_DepotRobots()->m_Robots().push_back(Robot(21, 12, -1));
    // The same robot guid a second time, so the warehouse must end up with one robot rather than
    // two.
    m.m_DepotRobots()->m_Robots().push_back(Robot(21, 12, -1));
    m.m_UpgradeData().emplace();
    m.m_UpgradeData()->set_Type(1);
    // Names the warehouse robot added above. The role resolves the guid to that very RobotInfo,
    // and the check compares pointers, so the guid has to match a robot in this message.
    m.m_UpgradeData()->set_UgGuid(21);
    m.m_UpgradeData()->set_UpgradeTime(60000);

    auto& done = m.m_Missions().emplace_back();
    done.set_m_MissionId(1);
    // State 2 files the mission under the completed ones, while state 1 on the next mission files
    // it under those still under way. Both ids have rows loaded in SetUp.
    done.set_m_MissionState(2);
    done.set_m_Progress("3/3");
    auto& open = m.m_Missions().emplace_back();
    open.set_m_MissionId(2);
    open.set_m_MissionState(1);
    open.set_m_Progress("1/5");

    auto& ach = m.m_Achievements().emplace_back();
    ach.set_m_AchievementId(40);
    ach.set_m_AchievementStep(2);
    ach.set_m_AchievementState(2);
    ach.set_m_Progress("7/10");

    auto& partner = m.m_Partners().emplace_back();
    partner.set_m_Id(5);
    partner.set_m_AdditionLevel(3);
    partner.set_m_SkillStage(2);
    m.set_m_ActivePartnerId(5);

    auto& scene = m.m_SceneData().emplace_back();
    scene.set_m_SceneId(2001);
    scene.set_m_Grade(2);
    auto& count = m.m_ScenesCompletedCount().emplace_back();
    count.set_m_SceneId(2001);
    count.set_m_Count(6);
    auto& mpve = m.m_MpveInfo().emplace_back();
    mpve.set_m_SceneType(5001);
    mpve.set_m_DareCount(2);
    mpve.set_m_AwardIndex(1);
    mpve.set_m_IsGet(true);
    m.m_GowData().emplace();
    m.m_GowData()->set_m_GowElo(1500);
    m.m_GowData()->set_m_RankId(4);

    // The guids come in descending order so that keeping message order can be told from sorting by
    // guid. The third entry repeats 9002 with another nickname and type; the first one, "Bea",
    // must survive. Types 1 and 2 become FRIEND and BLACK.
    m.m_Friends().push_back(Friend(9002, "Bea", 1, true));
    m.m_Friends().push_back(Friend(9001, "Al", 2, false));
    m.m_Friends().push_back(Friend(9002, "Bea again", 0, false));
    // This value sits beside the corps fields but is loaded into the role's own m_Reputation, not
    // into the corps record.
    m.set_m_CorpsPopularity(660);
    m.m_CorpsInfo().emplace();
    m.m_CorpsInfo()->set_m_CorpsId(0xABCDEFull);
    m.m_CorpsInfo()->set_m_CorpsName("Iron");
    m.m_CorpsInfo()->set_m_CorpsIconIndex(7);
    m.m_CorpsInfo()->set_m_CorpsLevel(3);

    // WeekCardRewardState and GrowFundRewardRecord are left unset in this block. The check expects
    // false for the first and an absent optional, not an empty byte list, for the second.
    m.m_GrowReward().emplace();
    m.m_GrowReward()->set_WeekCardRemainTimes(6);
    m.m_GrowReward()->set_MonthCardRemainTimes(20);
    m.m_GrowReward()->set_LifeCardRemainTimes(1);
    m.m_GrowReward()->set_MonthCardRewardState(true);
    m.m_GrowReward()->set_HasGrowFund(true);
    m.m_GrowReward()->VipRewardRecord() = std::vector<std::uint8_t>{0x03};
    m.m_LoginAndOnlineReward().emplace();
    m.m_LoginAndOnlineReward()->set_TodaySignInState(true);
    m.m_LoginAndOnlineReward()->set_MonthSignInCount(11);
    m.m_LoginAndOnlineReward()->set_WeeklyLoginCount(4);
    m.m_LoginAndOnlineReward()->set_OnlineTimeRewardIndex(2);
    m.m_LoginAndOnlineReward()->set_OnlineTime(3600);
    m.m_LoginAndOnlineReward()->DailyFoodRewardRecord() = std::vector<std::uint8_t>{0x01};
    // TodayRechargeRewardRecord is left out so that the check can see an absent record next to a
    // filled one.
    m.m_RechargeData().emplace();
    m.m_RechargeData()->set_TotalRecharge(600);
    m.m_RechargeData()->set_TodayRecharge(60);
    m.m_RechargeData()->set_FirstRechargeRewardState(true);
    m.m_RechargeData()->TotalRechargeRewardRecord() = std::vector<std::uint8_t>{0x0F};
    m.m_LuckyDraw().emplace();
    m.m_LuckyDraw()->set_TodayFreeMoneyLuckyDrawTimes(2);
    m.m_LuckyDraw()->set_NextFreeMoneyLuckyDrawRemainTime(300);
    m.m_LuckyDraw()->set_NextFreeDiamondLuckyDrawRemainTime(86400);

    // Id 31 goes in before 30, so a role that sorted its exchanges by id would fail the order
    // check.
    auto& goods = m.m_ExchangeGoods().emplace_back();
    goods.set_m_ExchangeId(31);
    goods.set_m_ExchangeNum(2);
    auto& goods2 = m.m_ExchangeGoods().emplace_back();
    goods2.set_m_ExchangeId(30);
    goods2.set_m_ExchangeNum(1);
    auto& refresh = m.m_ExchangeRefresh().emplace_back();
    refresh.set_m_CurrencyId(108);
    refresh.set_m_RefreshNum(3);
    auto& rebate = m.m_PaymentRebates().emplace_back();
    rebate.set_Id(3);
    rebate.set_Group(1);
    rebate.set_Describe("Spend and get");
    // Single-digit month, day and hour must parse as well as the two-digit ones in the start time.
    rebate.set_AnnounceTime("2026/1/5 9:00");
    rebate.set_StartTime("2026/12/25 10:30");
    // Unparseable on purpose. The rebate is still kept, its end time falls back to year 1, and one
    // log line mentions it.
    rebate.set_EndTime("not a time");
    rebate.set_TotalDiamond(1000);
    auto& award = rebate.AwardItems().emplace_back();
    award.set_m_Id(c_Stacking);
    award.set_m_Num(3);
    m.set_m_SignInCountCurMonth(12);
    m.set_m_RestSignInCount(1);
    m.set_m_IsGetLoginReward(true);
    m.m_WeeklyLoginRewardRecord() = {0, 2};
    m.set_m_DailyOnLineDuration(1800);
    m.m_OnLineDurationRewardedIndex() = {1};
    return m;
}

class RoleInfoFromMessagesTest : public RoleInfoFixture {
protected:
    // Gives missions 1 and 2 and partner 5 their table rows before a test loads a message that
    // refers to them. The completed-mission check requires a non-null Config, which would fail
    // without the row for mission 1. Columns are separated by tabs and the first line holds their
    // names.
    void SetUp() override
    {
        RoleInfoFixture::SetUp();
        std::istringstream missions("Id\tType\tName\n1\t1\tFirst\n2\t3\tDaily\n");
        MissionConfigProvider::Instance().Load(&missions);
        std::istringstream partners("Id\tName\n5\tFox\n");
        PartnerConfigProvider::Instance().Load(&partners);
    }
};

TEST_F(RoleInfoFromMessagesTest, ARoleEnterResultFillsEveryFieldOfTheRole)
{
    // Has to exist before the load, because the talent and rebate checks count lines logged while
    // the message is read.
    LogCapture log;
    RoleInfo& r = m_Role;
    // Guid 1 is not in the message. If the load merged friends instead of clearing them first,
    // this entry would show up in the friend order check.
    r.Social().m_Friends.TryAdd(1, FriendInfo{1, "left over"});
    r.LoadFromRoleEnterResult(FullResult());

    using Check = std::function<bool()>;
    // Each row pairs a name with a check that runs later, in the loop at the end. The lambdas
    // capture the role and the log by reference, so they must run while both are in scope. Inside
    // a check the && order matters: sizes and pointers are tested before the element behind them
    // is read.
    const std::vector<std::pair<const char*, Check>> fields = {
        {"guid", [&] { return r.m_Guid == 0x1234567890ull; }},
        {"nickname", [&] { return r.m_Nickname == "Rook"; }},
        {"hero, level, exp", [&] { return r.m_HeroId == 3 && r.m_Level == 27 && r.m_Exp == 98000; }},
        {"money, gold, bound diamonds, vip",
         [&] { return r.m_Money == 5000 && r.m_Gold == 300 && r.m_BindDiamond == 40 && r.m_Vip == 2; }},
        {"stamina from m_Stamina, its cap untouched", [&] { return r.m_CurStamina == 88 && r.m_StaminaMax == 120; }},
        {"bag level, city, fight score",
         [&] { return r.m_BagLevel == 4 && r.m_CitySceneId == 1 && r.m_FightingScore == 1234.5f; }},
        {"vigor and today's receipts", [&] { return r.m_Vigor == 17 && r.m_TodayReceiveVigorTimes == 3; }},
        {"purchase counters", [&] { return r.m_BuyMoneyCount == 5 && r.m_BuyStaminaCount == 6; }},
        {"skill slot level, ads, gold trials",
         [&] { return r.Skills().m_SkillSlotLevel == 2 && r.m_WatchAdsTimes == 1 && r.m_GoldCurAcceptedCount == 9; }},
        {"guide flag", [&] { return r.Progress().IsDoneAction(1) && r.Progress().IsDoneAction(-1) && !r.Progress().IsDoneAction(0); }},
        {"newbie flag bytes 38", [&] { return r.Progress().IsDoneGuide(0) && r.Progress().IsDoneGuide(9) && !r.Progress().IsDoneGuide(1); }},
        {"newbie action flag bytes 42", [&] { return r.Progress().IsDoneGuideAction(2) && !r.Progress().IsDoneGuideAction(0); }},
        {"bag in message order",
         [&] {
             return r.Bag().m_Items.size() == 2 && r.Bag().m_Items[0]->ItemId() == c_Stacking && r.Bag().m_Items[1]->ItemId() == c_Equip;
         }},
        {"item guid, count, random property and attributes",
         [&] {
             const ItemDataInfo& p = *r.Bag().m_Items[0];
             return p.ItemGuid() == 70 && p.ItemNum() == 12 && p.RandomProperty() == 4 && p.RandomAttrs().size() == 1 &&
                    p.RandomAttrs()[0].Value() == 25;
         }},
        {"equipment items are equipment records",
         [&] { return r.Bag().GetRoleEquipByGuid(71) != nullptr && r.Bag().GetRoleEquipByGuid(70) == nullptr; }},
        {"battle line-up",
         [&] {
             // The argument is the robot's slot position, which was sent as 0 for robot 11.
             return r.Bag().BattleCount() == 3 && r.Bag().GetBattleRobotsByIndex(0) && r.Bag().GetBattleRobotsByIndex(0)->guId == 11;
         }},
        {"robot equipment",
         [&] { return r.Bag().GetRobotEquipByGuid(110, 11) && r.Bag().GetRobotEquipByGuid(110, 11)->slot == 1; }},
        {"warehouse, a repeated robot once",
         [&] { return r.Bag().GetDepotRobotsCount() == 1 && r.Bag().GetDepotRobotByIndex(0)->robotId == 12; }},
        {"the upgrade under way",
         [&] { return r.GetUpGradeInfo() == r.Bag().GetRobotByGuid(21) && r.GetCurIsHaveUpGradeItem(); }},
        {"every skill", [&] { return r.Skills().m_AllSkillInfos.size() == 2 && r.Skills().m_AllSkillInfos[1]->SkillId == 3102; }},
        {"mounted skills: a slot at sub-position 1",
         [&] {
             return r.Skills().m_SkillInfos.size() == 1 && r.Skills().m_SkillInfos[0]->SkillId == 3101 &&
                    r.Skills().m_SkillInfos[0]->SkillLevel == 4;
         }},
        {"talents in their slots, a bad slot refused",
         [&] {
             // Size 1 shows that the talent for slot 9 was dropped, and the log count shows that
             // it was reported once.
             return r.m_TalentItems.size() == 1 && r.m_TalentItems[0]->ItemGuid() == 800 &&
                    log.CountContaining("talent 7002 in slot 9 refused") == 1;
         }},
        {"completed missions",
         [&] {
             // Size 1 also proves that mission 2, still under way, was not filed here too.
             const MissionInfo* m = r.Progress().GetMissionStateInfo()->CompletedMissions.Find(1);
             return m && m->Progress == "3/3" && m->Config && r.Progress().GetMissionStateInfo()->CompletedMissions.Size() == 1;
         }},
        {"missions under way",
         [&] {
             const MissionInfo* m = r.Progress().GetMissionStateInfo()->UnCompletedMissions.Find(2);
             return m && m->MissionState == MissionStateType::RECEIVE && m->Progress == "1/5";
         }},
        {"achievements",
         [&] {
             const AchievementInfo& a = r.Progress().m_AchievementInfo.at(40);
             return a.id == 40 && a.step == 2 && a.state == 2 && a.progress == "7/10";
         }},
        {"partners and the chosen one",
         [&] {
             auto p = r.m_PartnerStateInfo.GetPartnerInfoById(5);
             return p && p->CurAdditionLevel() == 3 && p->CurSkillStage() == 2 &&
                    r.m_PartnerStateInfo.GetActivePartnerId() == 5;
         }},
        {"scene grades and completions",
         [&] { return r.Progress().m_SceneInfo.at(2001) == 2 && r.Progress().m_ScenesCompletedCount.at(2001) == 6; }},
        {"multi-player awards",
         [&] {
             const MpveAwardInfo& a = r.Progress().m_MpveAward.at(5001);
             return a.SceneType == 5001 && a.DareCount == 2 && a.AwardIndex == 1 && a.IsGet;
         }},
        {"ranked record", [&] { return r.Progress().m_Gow.GowElo == 1500 && r.Progress().m_Gow.RankId == 4; }},
        {"friends: cleared, in order, a repeated guid skipped",
         [&] {
             std::vector<std::uint64_t> order;
             // Iteration follows insertion, so the collected guids show the order in which the
             // load added them.
             for (const auto& [guid, f] : r.Social().m_Friends)
                 order.push_back(guid);
             return order == std::vector<std::uint64_t>{9002, 9001} && r.Social().m_Friends.Find(9002)->Nickname == "Bea";
         }},
        {"friend fields, online left false",
         [&] {
             // TodayPresentState is true here because the first entry for 9002 set it; the
             // repeated entry carried false and would have shown through had it overwritten the
             // record.
             const FriendInfo& f = *r.Social().m_Friends.Find(9002);
             return f.HeroId == 2 && f.Level == 30 && f.FightingScore == 4500 && f.PresentVigor &&
                    f.FriendType == FriendType::FRIEND && f.TodayPresentState && !f.IsOnline &&
                    r.Social().m_Friends.Find(9001)->FriendType == FriendType::BLACK;
         }},
        {"reputation from the corps popularity", [&] { return r.m_Reputation == 660; }},
        {"corps",
         [&] {
             return r.Social().m_Corps.Guid == 0xABCDEFull && r.Social().m_Corps.Name == "Iron" && r.Social().m_Corps.IconIndex == 7 &&
                    r.Social().m_Corps.Level == 3;
         }},
        {"grow reward",
         [&] {
             const GrowReward& g = r.Progress().m_GrowRewardInfo;
             return g.WeekCardRemainTimes == 6 && g.MonthCardRemainTimes == 20 && g.LifeCardRemainTimes == 1 &&
                    g.MonthCardRewardState && !g.WeekCardRewardState && g.HasGrowFund &&
                    g.VipRewardRecord == std::vector<std::uint8_t>{0x03} && !g.GrowFundRewardRecord;
         }},
        {"login and online reward",
         [&] {
             const LoginAndOnlineReward& l = r.Progress().m_LoginAndOnlineRewardInfo;
             return l.TodaySignInState && l.MonthSignInCount == 11 && l.WeeklyLoginCount == 4 &&
                    l.OnlineTimeRewardIndex == 2 && l.OnlineTime == 3600 &&
                    l.DailyFoodRewardRecord == std::vector<std::uint8_t>{0x01};
         }},
        {"recharge",
         [&] {
             const RechargeData& d = r.Progress().m_RechargeInfo;
             return d.TotalRecharge == 600 && d.TodayRecharge == 60 && d.FirstRechargeRewardState &&
                    d.TotalRechargeRewardRecord == std::vector<std::uint8_t>{0x0F} && !d.TodayRechargeRewardRecord;
         }},
        {"lucky draw",
         [&] {
             const LuckyDraw& d = r.Progress().m_LuckyDrawInfo;
             return d.TodayFreeMoneyLuckyDrawTimes == 2 && d.NextFreeMoneyLuckyDrawRemainTime == 300 &&
                    d.NextFreeDiamondLuckyDrawRemainTime == 86400;
         }},
        {"exchanges in message order",
         [&] {
             // Copied into a vector so that the order is compared as well as the pairs. A
             // container sorted by key would yield 30 before 31.
             std::vector<std::pair<int, int>> order(r.m_ExchangeGoodsDic.begin(), r.m_ExchangeGoodsDic.end());
             return order == std::vector<std::pair<int, int>>{{31, 2}, {30, 1}} && r.m_RefreshDic.at(108) == 3;
         }},
        {"payment rebates with their times",
         [&] {
             const auto& all = r.Progress().m_PaymentRebate.GetAllConfig();
             // Guards the access to the first element below; a missing rebate makes this row fail
             // instead of reading past the end.
             if (all.size() != 1)
                 return false;
             // ItemCount is the number of award entries, 1 here, and not the 3 pieces that the
             // award grants.
             const PaymentRebateConfig& p = all[0];
             return p.Id == 3 && p.Describe == "Spend and get" && p.AnnounceTime.Year == 2026 &&
                    p.AnnounceTime.Hour == 9 && p.StartTime.Month == 12 && p.StartTime.Minute == 30 &&
                    p.EndTime.Year == 1 && p.ItemCount == 1 && p.ItemIdList == std::vector<int>{c_Stacking} &&
                    log.CountContaining("payment rebate 3 has the end time") == 1;
         }},
        {"sign-in and online fields",
         [&] {
             return r.Progress().m_SignInCountCurMonth == 12 && r.Progress().m_RestSignInCount == 1 && r.Progress().m_IsGetLoginReward &&
                    r.Progress().m_WeeklyLoginRewardRecord == std::vector<int>{0, 2} && r.Progress().m_DailyOnLineDuration == 1800 &&
                    r.Progress().m_OnLineDurationRewardedIndex == std::vector<int>{1};
         }},
        {"login timestamp taken", [&] { return r.m_LoginTimestamp > 0; }},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it, and the name
    // printed tells which row failed.
    for (const auto& [name, check] : fields)
        EXPECT_TRUE(check()) << name;
}

// With nothing but a guid in the message, the optional records must stay absent or at their
// defaults, and reading them must still give an answer: a guide whose flag bytes were not sent
// counts as not done.
TEST_F(RoleInfoFromMessagesTest, AResultWithoutOptionalPartsLeavesTheirRecordsEmpty)
{
    Msg_LC_RoleEnterResult bare;
    bare.set_m_Guid(5);
    m_Role.LoadFromRoleEnterResult(bare);
    EXPECT_EQ(m_Role.m_Guid, 5u);
    EXPECT_TRUE(m_Role.m_Nickname.empty());
    // An absent optional means that no bytes arrived, which is a different state from an empty
    // list of bytes.
    EXPECT_FALSE(m_Role.Progress().m_NewbieFlag.has_value());
    EXPECT_FALSE(m_Role.Progress().IsDoneGuide(0));
    EXPECT_EQ(m_Role.Bag().BattleCount(), 0);
    EXPECT_FALSE(m_Role.GetCurIsHaveUpGradeItem());
    EXPECT_EQ(m_Role.Social().m_Corps.Guid, 0u);
    EXPECT_TRUE(m_Role.Social().m_Friends.Empty());
    EXPECT_FALSE(m_Role.Progress().m_RechargeInfo.RechargeRecord.has_value());
}

TEST_F(RoleInfoFromMessagesTest, TheRoleListReplacesTheAccountsRolesOnlyOnSuccess)
{
    AccountInfo account;
    // A role from before the answer. It has to be gone after the successful load, since the size
    // is then 2 and not 3.
    account.AddPlayer(1, "old", 1, 1);
    Msg_LC_RoleListResult list;
    // 0 is the result that lets the list through; the second half of the test sends 1, which is
    // refused.
    list.set_m_Result(0);
    for (auto [guid, nick, hero, level] :
         std::vector<std::tuple<std::uint64_t, const char*, int, int>>{{30, "Zed", 2, 14}, {20, "Amy", 1, 3}}) {
        auto& u = list.m_UserInfos().emplace_back();
        u.set_m_UserGuid(guid);
        u.set_m_Nickname(std::string(nick));
        u.set_m_HeroId(hero);
        u.set_m_Level(level);
    }
    // ASSERT here and on the size, because the lines below index into Players and would read out
    // of bounds if the load had not worked.
    ASSERT_TRUE(account.LoadRoleList(list));
    ASSERT_EQ(account.Players.size(), 2u);
    EXPECT_EQ(account.Players[0]->m_Guid, 30u);
    EXPECT_EQ(account.Players[0]->m_Nickname, "Zed");
    EXPECT_EQ(account.Players[0]->m_HeroId, 2);
    EXPECT_EQ(account.Players[0]->m_Level, 14);
    // GetPlayer takes a position in the list, not a guid: position 1 is Amy, whose guid is 20.
    // Positions outside the list, above or below, give null.
    EXPECT_EQ(account.GetPlayer(1)->m_Nickname, "Amy");
    EXPECT_EQ(account.GetPlayer(2), nullptr);
    EXPECT_EQ(account.GetPlayer(-1), nullptr);

    list.set_m_Result(1);
    // Emptying the message makes the two outcomes differ. Had the failed answer been applied, the
    // account would be left with no roles instead of 2.
    list.m_UserInfos().clear();
    EXPECT_FALSE(account.LoadRoleList(list));
    EXPECT_EQ(account.Players.size(), 2u) << "a failed answer keeps the list";
}

TEST_F(RoleInfoFromMessagesTest, EnteringARoleMakesItCurrentForReaders)
{
    LobbyClient& client = LobbyClient::Instance();
    // The client is a singleton, so a role entered by an earlier test could still be current.
    client.Reset();
    EXPECT_EQ(client.CurrentRole(), nullptr);
    // With no role, ReadRole answers false and must not run the callback; the ADD_FAILURE inside
    // it would fail the test if it did.
    EXPECT_FALSE(client.ReadRole([](const RoleInfo&) { ADD_FAILURE() << "no role to read"; }));

    RoleInfo& role = client.EnterRole(FullResult());
    EXPECT_EQ(client.CurrentRole(), &role);
    EXPECT_TRUE(client.HasCurrentRole());
    std::string nick;
    std::size_t friends = 0;
    // The values are copied out inside the callback, so nothing of the role is held once ReadRole
    // has returned.
    EXPECT_TRUE(client.ReadRole([&](const RoleInfo& r) {
        nick = r.m_Nickname;
        friends = r.Social().m_Friends.Size();
    }));
    EXPECT_EQ(nick, "Rook");
    // Three friends were sent and one of them was a repeat.
    EXPECT_EQ(friends, 2u);
    client.Reset();
    EXPECT_FALSE(client.HasCurrentRole());
}

}  // namespace

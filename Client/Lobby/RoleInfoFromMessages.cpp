// Filling the player model from the lobby's role-enter result and role list.

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/LobbyRecords.h"
#include "ClientProtoBuf/LobbyResultsB.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"

namespace {

using MerrowgateMessage::Msg_LC_RoleEnterResult;

std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Equipment items become RoleEquipInfo so the workshop and the robots can use them.
std::unique_ptr<ItemDataInfo> MakeBagItem(const MerrowgateMessage::ItemDataMsg& msg)
{
    // The lookup may find no row for the id. Such an item still enters the bag, as a plain
    // ItemDataInfo, so the pointer is tested before the category is read.
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(msg.ItemId());
    std::unique_ptr<ItemDataInfo> item;
    if (row && row->m_ItemCategory == ItemCategory::kEquipment)
        item = std::make_unique<RoleEquipInfo>(msg.ItemId(), msg.Guid(), msg.Num());
    else
        item = std::make_unique<ItemDataInfo>(msg.ItemId(), msg.Guid(), msg.Num());
    item->SetRandomProperty(msg.AppendProperty());
    // Attributes keep the message's order and are not merged: a type listed twice gives two
    // entries.
    for (const auto& attr : msg.RandAttrList()) {
        RandomAttr& added = item->RandomAttrs().emplace_back();
        added.SetType(static_cast<ItemAttrType>(attr.Type()));
        added.SetValue(attr.Value());
    }
    return item;
}

// Builds a robot with the equipment it wears. The robot owns its pieces through the equips list,
// and the caller owns the robot. The battle list takes it directly, the depot through AddNewRobot.
std::unique_ptr<RobotInfo> MakeRobot(const MerrowgateMessage::RobotDataMessage& msg)
{
    // This is the same cast as in AddNewRobot, so the guid stored here is the one its duplicate
    // test compares.
    const auto guid = static_cast<std::uint64_t>(msg.RobotGuid());
    auto robot = std::make_unique<RobotInfo>(guid, msg.RobotId(), msg.SlotPosition());
    for (const auto& equipMsg : msg.Equips()) {
        auto equip = std::make_unique<RobotEquipInfo>(equipMsg.ItemId(), equipMsg.Guid(), 1);
        // Each piece repeats the guid of its robot, so a piece on its own still tells who wears
        // it. The count passed above is a fixed 1, as the message gives none.
        equip->robotId = guid;
        equip->slot = equipMsg.Position();
        robot->equips.push_back(std::move(equip));
    }
    return robot;
}

// Fills two lists from one message: all skills, and the mounted ones among them. Both are cleared
// first, so that a second role entry does not append to the skills of the first.
void LoadSkills(RoleInfo& role, const std::vector<MerrowgateMessage::SkillDataInfo>& skills)
{
    role.Skills().m_AllSkillInfos.clear();
    role.Skills().m_SkillInfos.clear();
    for (const auto& msg : skills) {
        auto skill = std::make_shared<SkillInfo>(msg.ID(), msg.Level());
        skill->Evolution = msg.Evolution();
        // A skill without a slot part keeps the slot and sub-position that SkillInfo starts with,
        // and the mounted test below runs on those. Only preset 0 is filled here.
        if (const auto& pos = msg.SlotPos()) {
            skill->Postions.Presets[0] = static_cast<SlotPosition>(pos->m_SkillPos());
            skill->Postions.SubPos[0] = pos->m_SubPos();
        }
        // Both lists share the one SkillInfo, so a level changed through either is seen in the
        // other. A skill in a real slot with sub-position 1 lands in both lists; with sub-position
        // 2 it is in this one only.
        role.Skills().m_AllSkillInfos.push_back(skill);
        // The mounted skills: a slot, sub-position 1.
        if (skill->Postions.Presets[0] != SlotPosition::SP_None && skill->Postions.SubPos[0] == 1)
            role.Skills().m_SkillInfos.push_back(skill);
    }
}

void LoadTalents(RoleInfo& role, const std::vector<MerrowgateMessage::TalentDataMsg>& talents)
{
    role.m_TalentItems.clear();
    for (const auto& msg : talents) {
        // The range is half open: kFirst is accepted, kMax is not. The test is made on the plain
        // number before the cast, so EquipTalent gets no slot outside the enum's range. A refused
        // talent is not stored either, and the ones after it still load.
        if (msg.Slot() < static_cast<int>(EquipSlot::kFirst) || msg.Slot() >= static_cast<int>(EquipSlot::kMax)) {
            LogSystem::Warn("role enter: talent {0} in slot {1} refused: no such slot", msg.ItemId(), msg.Slot());
            continue;
        }
        // The list owns the item, while the talent manager gets a bare pointer to it. The item
        // lives on the heap, so the pointer stays good when the list grows, but an item must not
        // be removed from the list while the manager still uses it.
        auto& item = role.m_TalentItems.emplace_back(std::make_unique<ItemDataInfo>(msg.ItemId(), msg.ItemGuid(), 1));
        role.m_TalentManager.EquipTalent(static_cast<EquipSlot>(msg.Slot()), item.get());
    }
}

// Splits the role's tasks over two tables by state. RoleProgress later moves them between the same
// two tables as tasks are completed, received and handed in.
void LoadMissions(RoleInfo& role, const std::vector<Msg_LC_RoleEnterResult::MissionInfoForSync>& missions)
{
    MissionStateInfo& state = role.Progress().m_MissionStateInfo;
    state.CompletedMissions.Clear();
    state.UnCompletedMissions.Clear();
    for (const auto& msg : missions) {
        MissionInfo info;
        info.MissionId = msg.m_MissionId();
        info.MissionState = static_cast<MissionStateType>(msg.m_MissionState());
        info.Progress = TextOf(msg.m_Progress());
        // The row may be null for an id the table does not know. The task is stored all the same,
        // so readers must test Config before using it.
        info.Config = MissionConfigProvider::Instance().GetDataById(msg.m_MissionId());
        // COMPLETED alone selects the completed table; a task in any other state counts as
        // uncompleted.
        auto& target =
            info.MissionState == MissionStateType::COMPLETED ? state.CompletedMissions : state.UnCompletedMissions;
        // The key is copied out first, so that it does not depend on an info already moved from in
        // the same call.
        const auto id = info.MissionId;
        target.Set(id, std::move(info));
    }
}

// An absent record stays absent instead of turning into an empty one. SetRewardBit and IsDoneBit
// in RoleProgress.cpp refuse both, but IsDoneBit logs them differently.
FlagBytes BytesOf(const std::optional<std::vector<std::uint8_t>>& bytes) { return bytes; }

// Each optional part is copied only when the message carries it; otherwise the role keeps the
// values it had. The byte records are the ones in which ActivityRewardTaken later sets a bit per
// claimed reward.
void LoadActivity(RoleInfo& role, const Msg_LC_RoleEnterResult& msg)
{
    if (const auto& grow = msg.m_GrowReward()) {
        GrowReward& r = role.Progress().m_GrowRewardInfo;
        r.WeekCardRemainTimes = grow->WeekCardRemainTimes();
        r.MonthCardRemainTimes = grow->MonthCardRemainTimes();
        r.LifeCardRemainTimes = grow->LifeCardRemainTimes();
        r.WeekCardRewardState = grow->WeekCardRewardState();
        r.MonthCardRewardState = grow->MonthCardRewardState();
        r.LifeCardRewardState = grow->LifeCardRewardState();
        r.GrowFundRewardRecord = BytesOf(grow->GrowFundRewardRecord());
        r.HasGrowFund = grow->HasGrowFund();
        r.VipRewardRecord = BytesOf(grow->VipRewardRecord());
    }
    if (const auto& login = msg.m_LoginAndOnlineReward()) {
        LoginAndOnlineReward& r = role.Progress().m_LoginAndOnlineRewardInfo;
        r.TodaySignInState = login->TodaySignInState();
        r.MonthSignInCount = login->MonthSignInCount();
        r.WeeklyLoginCount = login->WeeklyLoginCount();
        r.WeeklyLoginRewardRecord = BytesOf(login->WeeklyLoginRewardRecord());
        r.OnlineTimeRewardIndex = login->OnlineTimeRewardIndex();
        r.OnlineTime = login->OnlineTime();
        r.DailyFoodRewardRecord = BytesOf(login->DailyFoodRewardRecord());
    }
    if (const auto& recharge = msg.m_RechargeData()) {
        RechargeData& r = role.Progress().m_RechargeInfo;
        r.TotalRecharge = recharge->TotalRecharge();
        r.TodayRecharge = recharge->TodayRecharge();
        r.FirstRechargeRewardState = recharge->FirstRechargeRewardState();
        r.TodayRechargeRewardRecord = BytesOf(recharge->TodayRechargeRewardRecord());
        r.TotalRechargeRewardRecord = BytesOf(recharge->TotalRechargeRewardRecord());
        r.RechargeRecord = BytesOf(recharge->RechargeRecord());
    }
    if (const auto& draw = msg.m_LuckyDraw()) {
        role.Progress().m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes = draw->TodayFreeMoneyLuckyDrawTimes();
        role.Progress().m_LuckyDrawInfo.NextFreeMoneyLuckyDrawRemainTime = draw->NextFreeMoneyLuckyDrawRemainTime();
        role.Progress().m_LuckyDrawInfo.NextFreeDiamondLuckyDrawRemainTime = draw->NextFreeDiamondLuckyDrawRemainTime();
    }
    // These fields stand outside the optional parts, so each load overwrites them, whatever parts
    // the message has.
    role.Progress().m_SignInCountCurMonth = msg.m_SignInCountCurMonth();
    role.Progress().m_RestSignInCount = msg.m_RestSignInCount();
    role.Progress().m_IsGetLoginReward = msg.m_IsGetLoginReward();
    // This record is a list of day indexes, to which WeeklyLoginRewardTaken appends. The field of
    // the same name in LoginAndOnlineReward holds claimed bits instead, so the two cannot be
    // exchanged.
    role.Progress().m_WeeklyLoginRewardRecord = msg.m_WeeklyLoginRewardRecord();
    role.Progress().m_DailyOnLineDuration = msg.m_DailyOnLineDuration();
    role.Progress().m_OnLineDurationRewardedIndex = msg.m_OnLineDurationRewardedIndex();
}

// Turns a rebate's time text into a table time. Absent or empty text quietly gives MinValue; text
// that does not parse gives MinValue too, but with a warning naming the rebate and the field. The
// caller therefore keeps the row in either case.
TableDateTime RebateTime(const std::optional<std::string>& text, int id, const char* what)
{
    if (!text || text->empty())
        return TableDateTime::MinValue();
    if (auto parsed = PaymentRebateConfig::ParseTime(*text))
        return *parsed;
    LogSystem::Warn("role enter: payment rebate {0} has the {1} \"{2}\", not of the form {3}", id, what, *text,
                    PaymentRebateConfig::c_TimeFormat);
    return TableDateTime::MinValue();
}

void LoadPaymentRebates(RoleInfo& role, const std::vector<MerrowgateMessage::PaymentRebateDataMsg>& rebates)
{
    auto& configs = role.Progress().m_PaymentRebate.m_Configs;
    configs.clear();
    for (const auto& msg : rebates) {
        PaymentRebateConfig& row = configs.emplace_back();
        row.Id = msg.Id();
        row.Group = msg.Group();
        row.Describe = TextOf(msg.Describe());
        row.AnnounceTime = RebateTime(msg.AnnounceTime(), msg.Id(), "announce time");
        row.StartTime = RebateTime(msg.StartTime(), msg.Id(), "start time");
        row.EndTime = RebateTime(msg.EndTime(), msg.Id(), "end time");
        row.TotalDiamond = msg.TotalDiamond();
        row.Diamond = msg.Diamond();
        row.Gold = msg.Gold();
        row.Exp = msg.Exp();
        // ItemCount is the length of both lists below, which run in parallel. Awards of 2 of item
        // 5 and 1 of item 9 give a count of 2, ids 5, 9 and numbers 2, 1. An award must be added
        // to both lists or the indexes drift apart.
        row.ItemCount = static_cast<int>(msg.AwardItems().size());
        for (const auto& award : msg.AwardItems()) {
            row.ItemIdList.push_back(award.m_Id());
            row.ItemNumList.push_back(award.m_Num());
        }
    }
}

}  // namespace

// Copies the whole result into the role. Lists and tables are emptied before they are filled, so
// nothing of an earlier entry remains in them. Absent optional parts differ: without robot data
// the robots end up empty, while absent corps, Gow or activity data leaves the old values in
// place.
void RoleInfo::LoadFromRoleEnterResult(const Msg_LC_RoleEnterResult& msg)
{
    m_Guid = msg.m_Guid();
    m_Nickname = TextOf(msg.m_Nickname());
    m_HeroId = msg.m_HeroId();
    m_Level = msg.m_Level();
    m_Exp = msg.m_Exp();
    m_Money = msg.m_Money();
    m_Gold = msg.m_Gold();
    m_BindDiamond = msg.m_BindDiamond();
    m_Vip = msg.m_Vip();
    m_CurStamina = msg.m_Stamina();
    m_BagLevel = msg.m_BagLevel();
    m_CitySceneId = msg.m_CitySceneId();
    m_FightingScore = msg.m_FightingScore();
    m_Vigor = msg.m_Vigor();
    m_TodayReceiveVigorTimes = msg.m_TodayReceiveVigorTimes();
    m_BuyMoneyCount = msg.m_BuyMoneyCount();
    m_BuyStaminaCount = msg.m_BuyStaminaCount();
    m_Skills.m_SkillSlotLevel = msg.m_SkillSlotLevel();
    m_Progress.m_GuideFlag = msg.m_GuideFlag();
    m_WatchAdsTimes = msg.m_WatchAdsTimes();
    m_GoldCurAcceptedCount = msg.m_GoldCurAcceptedCount();
    m_Progress.m_NewbieFlag = msg.m_NewbieFlag();
    m_Progress.m_NewbieActionFlag = msg.m_NewbieActionFlag();
    // The fraction is cut off, not rounded: 1000.9 is stored as 1000.
    m_LoginTimestamp = static_cast<std::int64_t>(std::trunc(TimeUtility::CurTimestamp()));

    m_Bag.m_Items.clear();
    for (const auto& itemMsg : msg.m_BagItems())
        m_Bag.m_Items.push_back(MakeBagItem(itemMsg));

    // Dropped here and set again below only if the result carries upgrade data, so an upgrade from
    // an earlier entry does not linger.
    m_UpGradeInfo = nullptr;
    // Reset before the test, so a result without battle robots leaves an empty list and zero
    // slots.
    m_Bag.m_BattleRobots.m_Robots.clear();
    m_Bag.m_BattleRobots.m_SlotCount = 0;
    if (const auto& battle = msg.m_BattleRobots()) {
        m_Bag.m_BattleRobots.m_SlotCount = battle->m_SlotCount();
        for (const auto& robotMsg : battle->m_Robots())
            m_Bag.m_BattleRobots.m_Robots.push_back(MakeRobot(robotMsg));
    }
    // Depot robots go through AddNewRobot, which keeps one robot per guid: if guid 7 is listed
    // twice, the first stays. The battle list above makes no such test.
    m_Bag.m_DepotRobots.clear();
    if (const auto& depot = msg.m_DepotRobots())
        for (const auto& robotMsg : depot->m_Robots())
            RoleInfoMessageHelperx::AddNewRobot(*this, robotMsg);
    if (const auto& upgrade = msg.m_UpgradeData())
        SetUpGradeInfo(static_cast<OperationItemType>(upgrade->Type()), static_cast<std::uint64_t>(upgrade->UgGuid()),
                       upgrade->UpgradeTime(), upgrade->m_RobotEquipped(),
                       static_cast<std::uint64_t>(upgrade->m_RobotGuid()));

    LoadSkills(*this, msg.m_SkillInfo());
    LoadTalents(*this, msg.m_EquipTalents());
    LoadMissions(*this, msg.m_Missions());

    // Records are keyed by achievement id, so if an id is listed twice, the later entry stands.
    m_Progress.m_AchievementInfo.clear();
    for (const auto& a : msg.m_Achievements())
        m_Progress.m_AchievementInfo[a.m_AchievementId()] =
            AchievementInfo{a.m_AchievementId(), a.m_AchievementState(), a.m_Progress(), a.m_AchievementStep()};

    m_PartnerStateInfo.Reset();
    for (const auto& p : msg.m_Partners())
        m_PartnerStateInfo.AddPartner(p.m_Id(), p.m_SkillStage(), p.m_AdditionLevel());
    // The active partner is set after the partners are added, so it is chosen among the new ones.
    // An id of 0 or less leaves what Reset gave.
    if (msg.m_ActivePartnerId() > 0)
        m_PartnerStateInfo.SetActivePartner(msg.m_ActivePartnerId());

    // The clear matters because SetSceneGrade only ever raises a grade: without it, an old 3 would
    // survive a 2 sent by the lobby.
    m_Progress.m_SceneInfo.clear();
    for (const auto& scene : msg.m_SceneData())
        m_Progress.SetSceneGrade(scene.m_SceneId(), scene.m_Grade());
    m_Progress.m_ScenesCompletedCount.clear();
    for (const auto& count : msg.m_ScenesCompletedCount())
        m_Progress.m_ScenesCompletedCount[count.m_SceneId()] = count.m_Count();
    m_Progress.m_MpveAward.clear();
    for (const auto& mpve : msg.m_MpveInfo())
        m_Progress.m_MpveAward[mpve.m_SceneType()] =
            MpveAwardInfo{mpve.m_SceneType(), mpve.m_DareCount(), mpve.m_AwardIndex(), mpve.m_IsGet()};
    // Only the role's own rating and rank come with role entry; the list of top players is filled
    // by GowStarsSynced.
    if (const auto& gow = msg.m_GowData()) {
        m_Progress.m_Gow.GowElo = gow->m_GowElo();
        m_Progress.m_Gow.RankId = gow->m_RankId();
    }

    // Cleared, never replaced: windows keep reading the same table.
    m_Social.m_Friends.Clear();
    for (const auto& f : msg.m_Friends()) {
        FriendInfo info;
        info.Guid = f.Guid();
        info.Nickname = TextOf(f.Nickname());
        info.Level = f.Level();
        info.FightingScore = f.FightingScore();
        info.HeroId = f.HeroId();
        info.PresentVigor = f.PresentVigor();
        info.FriendType = static_cast<::FriendType>(f.FriendType());
        info.TodayPresentState = f.ToDayPresentState();
        // Copied before info is moved into the table. The warning below reads the guid from the
        // message, not from the moved info.
        const auto guid = info.Guid;
        if (!m_Social.m_Friends.TryAdd(guid, std::move(info)))
            LogSystem::Warn("role enter: friend {0} listed twice, the first kept", f.Guid());
    }

    m_Reputation = msg.m_CorpsPopularity();
    // Role entry brings icon, name, guid and level only. Experience, contribution and the building
    // levels are set by GodAsylumOffered.
    if (const auto& corps = msg.m_CorpsInfo()) {
        m_Social.m_Corps.IconIndex = corps->m_CorpsIconIndex();
        m_Social.m_Corps.Name = TextOf(corps->m_CorpsName());
        m_Social.m_Corps.Guid = corps->m_CorpsId();
        m_Social.m_Corps.Level = corps->m_CorpsLevel();
    }

    LoadActivity(*this, msg);
    m_ExchangeGoodsDic.Clear();
    for (const auto& goods : msg.m_ExchangeGoods())
        m_ExchangeGoodsDic.Set(goods.m_ExchangeId(), goods.m_ExchangeNum());
    m_RefreshDic.clear();
    for (const auto& refresh : msg.m_ExchangeRefresh())
        m_RefreshDic[refresh.m_CurrencyId()] = refresh.m_RefreshNum();
    LoadPaymentRebates(*this, msg.m_PaymentRebates());
}

// Replaces the account's role list. A result other than 0 returns false before anything is
// touched, so the earlier list survives a failed request. A successful result without roles
// returns true and leaves the list empty.
bool AccountInfo::LoadRoleList(const MerrowgateMessage::Msg_LC_RoleListResult& msg)
{
    if (msg.m_Result() != 0)
        return false;
    Players.clear();
    for (const auto& user : msg.m_UserInfos())
        AddPlayer(user.m_UserGuid(), TextOf(user.m_Nickname()), user.m_HeroId(), user.m_Level());
    return true;
}

// Returns the depot robot with the message's guid, adding it if there is none. A robot already
// there is returned unchanged, and the message's equipment is then ignored. The depot list owns
// the robot, so the caller must not delete it, and the pointer ends with the robot's removal.
RobotInfo* RoleInfoMessageHelperx::AddNewRobot(RoleInfo& roleInfo, const MerrowgateMessage::RobotDataMessage& robotMsg)
{
    const auto guid = static_cast<std::uint64_t>(robotMsg.RobotGuid());
    for (const auto& robot : roleInfo.Bag().m_DepotRobots)
        if (robot->guId == guid)
            return robot.get();
    roleInfo.Bag().m_DepotRobots.push_back(MakeRobot(robotMsg));
    return roleInfo.Bag().m_DepotRobots.back().get();
}

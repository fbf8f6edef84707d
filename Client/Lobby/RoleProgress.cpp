/*
 * Keeps the role's progress up to date as lobby results arrive, and answers questions about it:
 * tasks, achievements, scene grades, sign-in, cards, claimed rewards and the Gow ranking. Role
 * entry fills the records first; the methods here then apply single changes to them. Methods that
 * apply a lobby result hold the player data's write lock until they return, while the queries,
 * SetSceneGrade and AddCompletedSceneCount take no lock themselves. Flags and claimed rewards are
 * bits in optional byte records, and a record not yet filled is refused rather than created.
 * Several methods return whether the change took place or should be shown.
 */
#include "Client/Lobby/RoleProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/AchievementConfig.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/SaturatingCount.h"

namespace {

// Sets reward bit n of a claimed-bit record; false, with nothing set, when
// the record was never filled or n lies outside it.
bool SetRewardBit(FlagBytes& record, int bit)
{
    // Two bytes hold bits 0 to 15: bit 15 falls in byte 1 and passes, bit 16 would need byte 2 and
    // is refused. Negative bits need their own test, since -3 / 8 is 0 in C++ and would pass as
    // byte 0.
    if (!record || bit < 0 || bit / 8 >= static_cast<int>(record->size()))
        return false;
    Helper::SetBitValueForBytes(*record, bit);
    return true;
}

// The life card's days are not in the month-card table.
constexpr int c_LifeCardDays = 10;

// The days a card of the month-card table adds; 0 without its row.
int CardDays(GrowingCardType card)
{
    const MonthCardConfig* row = MonthCardConfigProvider::Instacne().GetDataById(static_cast<int>(card));
    return row ? row->Duration : 0;
}

// A task record with its row (null without one).
MissionInfo MakeMission(int missionId, MissionStateType state, const std::string& progress)
{
    MissionInfo mission;
    mission.MissionId = missionId;
    mission.MissionState = state;
    mission.Progress = progress;
    // The row is looked up from the id each time a record is made, so callers need not supply it.
    mission.Config = MissionConfigProvider::Instance().GetDataById(missionId);
    return mission;
}

}  // namespace

RoleProgress::RoleProgress() = default;
RoleProgress::~RoleProgress() = default;

// The mask keeps the shift within 0 to 63, as shifting a 64-bit value by 64 or more is undefined.
// The number wraps instead: 65 reads bit 1. With a flag of 5, actions 0 and 2 are done and action
// 1 is not.
bool RoleProgress::IsDoneAction(int n) const { return ((m_GuideFlag >> (static_cast<unsigned>(n) & 63u)) & 1u) != 0; }

// Reads one bit, lowest bit of each byte first. False can mean not done, not filled or out of
// range; only the log tells these apart, under the caller's name passed in what.
bool RoleProgress::IsDoneBit(const FlagBytes& bytes, int id, const char* what) const
{
    if (!bytes) {
        LogSystem::Warn("{0}({1}) refused: the flag bytes are not filled yet", what, id);
        return false;
    }
    // The sign is tested before the division, because -1 / 8 is 0 and would read byte 0.
    if (id < 0 || static_cast<std::size_t>(id / 8) >= bytes->size()) {
        LogSystem::Warn("{0}({1}) refused: bit outside the {2} flag bytes", what, id, bytes->size());
        return false;
    }
    // The shift binds tighter than the mask. Id 10 reads bit 2 of byte 1: a byte of 4 gives 4 >> 2
    // = 1, so it is done.
    return ((*bytes)[static_cast<std::size_t>(id / 8)] >> (id % 8) & 1) != 0;
}

bool RoleProgress::IsDoneGuide(int id) const { return IsDoneBit(m_NewbieFlag, id, "IsDoneGuide"); }

bool RoleProgress::IsDoneGuideAction(int id) const { return IsDoneBit(m_NewbieActionFlag, id, "IsDoneGuideAction"); }

// Gives a scene's grade as a row of stars, the earned ones first: grade 2 sets the first two. No
// value means the scene has no record, which differs from grade 0, where all stars are false.
std::optional<std::vector<bool>> RoleProgress::GetSceneGrade(int sceneId) const
{
    auto it = m_SceneInfo.find(sceneId);
    if (it == m_SceneInfo.end())
        return std::nullopt;
    // A negative grade counts as 0. The row has at least c_SceneStarCount stars and grows for a
    // higher grade, so the fill below stays inside it.
    const int grade = std::max(it->second, 0);
    std::vector<bool> stars(static_cast<std::size_t>(std::max(grade, c_SceneStarCount)), false);
    std::fill_n(stars.begin(), grade, true);
    return stars;
}

// Keeps the best grade. The first one is stored as it is; after that 2 then 3 gives 3, and a later
// 1 changes nothing. To lower a grade, the record must be removed first, as role entry does by
// clearing the table.
void RoleProgress::SetSceneGrade(int sceneId, int grade)
{
    auto [it, added] = m_SceneInfo.emplace(sceneId, grade);
    if (!added && grade > it->second)
        it->second = grade;
}

void RoleProgress::AddCompletedSceneCount(int sceneId, int count)
{
    // A scene not counted before gets an entry starting at 0.
    int& completed = m_ScenesCompletedCount[sceneId];
    completed = AddToCount(completed, count, "completions of scene " + std::to_string(sceneId));
}

// Sums steps over the achievements of one category, or over all for category 0; those without a
// row are left out. One completed with 4 steps and one at step 2 of 5 give finished 6, total 9 and
// the text "6/9".
std::string RoleProgress::GetAchievementProgress(int category, int& finished, int& total) const
{
    finished = 0;
    total = 0;
    constexpr int c_AllStepsDone = 3;
    for (const auto& [id, record] : m_AchievementInfo) {
        const AchievementConfig* row = AchievementConfigProvider::Instance().GetDataById(id);
        if (!row || (category != 0 && row->m_Type != category))
            continue;
        const int steps = static_cast<int>(row->m_StepConditionList.size());
        total += steps;
        // A completed achievement counts all steps of its row, whatever step its record holds.
        finished += record.state == c_AllStepsDone ? steps : record.step;
    }
    return std::to_string(finished) + "/" + std::to_string(total);
}

void RoleProgress::SignedIn()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    --m_RestSignInCount;
    ++m_SignInCountCurMonth;
}

void RoleProgress::WeeklyLoginRewardTaken()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_IsGetLoginReward = true;
    // The reward taken is today's: the welfare window marks the slot of this
    // index, so recording a fixed day would mark the wrong one.
    const int today = m_LoginAndOnlineRewardInfo.WeeklyLoginCount - 1;
    // The index is zero based: a login count of 3 records day 2. A count of 0 gives -1, which is
    // not recorded, and the search keeps a repeated result from adding the day twice.
    if (today >= 0 && std::find(m_WeeklyLoginRewardRecord.begin(), m_WeeklyLoginRewardRecord.end(), today) ==
                          m_WeeklyLoginRewardRecord.end())
        m_WeeklyLoginRewardRecord.push_back(today);
}

// The three values change together: with the claimed indexes gone, OnlineTimeRewardTaken accepts
// each index anew, and the start time moves to now along with the zeroed duration.
void RoleProgress::DailyOnlineDurationReset()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_DailyOnLineDuration = 0;
    m_OnLineDurationRewardedIndex.clear();
    m_OnlineDurationStartTime = Clock::now();
}

// Overwrites both counters with the lobby's numbers, replacing whatever SignedIn had counted
// locally.
void RoleProgress::SignInCountSynced(int restToday, int thisMonth)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_RestSignInCount = restToday;
    m_SignInCountCurMonth = thisMonth;
}

void RoleProgress::WeeklyLoginRewardReset()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_IsGetLoginReward = false;
}

// Returns false and changes nothing when the index is already recorded, so a repeated result is
// not counted as a new reward.
bool RoleProgress::OnlineTimeRewardTaken(int index)
{
    auto& taken = m_OnLineDurationRewardedIndex;
    if (std::find(taken.begin(), taken.end(), index) != taken.end())
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    taken.push_back(index);
    return true;
}

// Stores the new state and returns whether a window should show the change. An achievement without
// a record is always shown.
bool RoleProgress::AchievementUpdated(int id, int state, const std::optional<std::string>& progress, int step)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto [it, added] = m_AchievementInfo.try_emplace(id);
    AchievementInfo& record = it->second;
    bool shown = true;
    if (!added) {
        // Only the changes a window shows: a first real state, a reward
        // becoming ready, and completion.
        const int old = record.state;
        // The old state must be read before the record is overwritten below. From 1 to 2 and from
        // 2 to 3 are shown; from 0 to 1, or 3 again after 3, is not, though the record is still
        // updated.
        shown = old == -1 || (old == 1 && state == 2) || (state != old && state == 3);
    }
    record.id = id;
    record.state = state;
    record.progress = progress;
    record.step = step;
    return shown;
}

// Marks one activity reward as taken. The argument is used only by the types that set a bit, as
// the bit number. False comes only from SetRewardBit refusing that bit; an unlisted type changes
// nothing and returns true.
bool RoleProgress::ActivityRewardTaken(int rewardType, int arg0)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    GrowReward& grow = m_GrowRewardInfo;
    LoginAndOnlineReward& login = m_LoginAndOnlineRewardInfo;
    RechargeData& recharge = m_RechargeInfo;
    switch (rewardType) {
    case 1:
        --grow.WeekCardRemainTimes;
        grow.WeekCardRewardState = true;
        return true;
    case 2:
        --grow.MonthCardRemainTimes;
        grow.MonthCardRewardState = true;
        return true;
    case 3:
        --grow.LifeCardRemainTimes;
        grow.LifeCardRewardState = true;
        return true;
    case 4:
        return SetRewardBit(grow.VipRewardRecord, arg0);
    case 5:
        return SetRewardBit(grow.GrowFundRewardRecord, arg0);
    case 6:
        login.TodaySignInState = true;
        ++login.MonthSignInCount;
        return true;
    case 7:
        return SetRewardBit(login.WeeklyLoginRewardRecord, arg0);
    // Online time rewards are tracked by a running index, so this case counts up and ignores the
    // argument.
    case 8:
        ++login.OnlineTimeRewardIndex;
        return true;
    case 9:
        recharge.FirstRechargeRewardState = true;
        return true;
    case 10:
        return SetRewardBit(recharge.TotalRechargeRewardRecord, arg0);
    case 11:
        return SetRewardBit(recharge.TodayRechargeRewardRecord, arg0);
    case 12:
        return SetRewardBit(login.DailyFoodRewardRecord, arg0);
    default:
        return true;
    }
}

// The diamond time comes before the money time. All three parameters are plain ints, so swapped
// arguments would compile unnoticed.
void RoleProgress::LuckyDrawSynced(int nextFreeDiamondRemain, int nextFreeMoneyRemain, int todayFreeMoneyTimes)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_LuckyDrawInfo.NextFreeDiamondLuckyDrawRemainTime = nextFreeDiamondRemain;
    m_LuckyDrawInfo.NextFreeMoneyLuckyDrawRemainTime = nextFreeMoneyRemain;
    m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes = todayFreeMoneyTimes;
}

// Days are added to those left, so buying a card early loses nothing: a life card with 5 days left
// goes to 15. The reward states are not touched.
void RoleProgress::Recharged(RechargeType type)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    GrowReward& grow = m_GrowRewardInfo;
    switch (type) {
    case RechargeType::WeekCard:
        grow.WeekCardRemainTimes += CardDays(GrowingCardType::Week);
        break;
    case RechargeType::MonthCard:
        grow.MonthCardRemainTimes += CardDays(GrowingCardType::Month);
        break;
    case RechargeType::LifeCard:
        grow.LifeCardRemainTimes += c_LifeCardDays;
        break;
    case RechargeType::GrowFund:
        grow.HasGrowFund = true;
        break;
    default:
        break;
    }
}

// Drops the guide at the front and returns the one after it: 4, 7, 9 becomes 7, 9 and returns 7.
// No value means the list was empty or the last guide has just ended.
std::optional<int> RoleProgress::NewbieGuideEnded()
{
    if (m_NewbieGuides.empty())
        return std::nullopt;
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieGuides.erase(m_NewbieGuides.begin());
    if (m_NewbieGuides.empty())
        return std::nullopt;
    return m_NewbieGuides.front();
}

// Replaces the whole record. Passing absent flags makes IsDoneGuide refuse every id until filled
// ones arrive.
void RoleProgress::NewbieFlagSynced(FlagBytes flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieFlag = std::move(flags);
}

void RoleProgress::NewbieActionFlagSynced(FlagBytes flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieActionFlag = std::move(flags);
}

void RoleProgress::GuideFlagSynced(std::uint64_t flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GuideFlag = flags;
}

// The record is built before the lock is taken, which keeps the table lookup out of the locked
// part. The task then leaves the uncompleted table and enters the completed one under the same
// lock.
void RoleProgress::MissionCompleted(int missionId, const std::string& progress)
{
    MissionInfo mission = MakeMission(missionId, MissionStateType::COMPLETED, progress);
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MissionStateInfo.UnCompletedMissions.Remove(missionId);
    m_MissionStateInfo.CompletedMissions.Set(missionId, std::move(mission));
}

// The state alone picks the table, and a record of the same id already in that table is replaced.
void RoleProgress::MissionReceived(int missionId, MissionStateType state, const std::string& progress)
{
    MissionInfo mission = MakeMission(missionId, state, progress);
    auto lock = LobbyClient::Instance().LockForWrite();
    if (state == MissionStateType::COMPLETED)
        m_MissionStateInfo.CompletedMissions.Set(missionId, std::move(mission));
    else
        m_MissionStateInfo.UnCompletedMissions.Set(missionId, std::move(mission));
}

bool RoleProgress::MpveAwardTaken(int sceneType, int dareCount)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // A find is used because indexing would create an empty record for an unknown scene type. New
    // records come from role entry or MpveAwardSynced.
    auto award = m_MpveAward.find(sceneType);
    if (award == m_MpveAward.end()) {
        LogSystem::Error("HandleMpveAwardResult: the role has no award record of scene {0}", sceneType);
        return false;
    }
    award->second.IsGet = true;
    award->second.DareCount = dareCount;
    return true;
}

void RoleProgress::MpveAwardSynced(const MpveAwardInfo& award)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MpveAward[award.SceneType] = award;
}

// Replaces the top players, unless the message lists none, in which case the earlier list stays.
// The return value is a copy made while the lock is still held, so the caller can read it without
// the lock.
std::vector<GowDataForMsg> RoleProgress::GowStarsSynced(const MerrowgateMessage::Msg_LC_SyncGowStarList& msg)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    std::vector<GowDataForMsg>& gowTop = m_Gow.GowTop;
    if (!msg.m_Stars().empty()) {
        gowTop.clear();
        for (const auto& star : msg.m_Stars()) {
            GowDataForMsg entry;
            entry.m_Guid = star.m_Guid();
            entry.m_GowElo = star.m_GowElo();
            entry.m_Nick = star.m_Nick().value_or("");
            entry.m_Heroid = star.m_HeroId();
            entry.m_Level = star.m_Level();
            entry.m_FightingScore = star.m_FightingScore();
            entry.m_RankId = star.m_RankId();
            entry.m_Point = star.m_Point();
            entry.m_CriticalTotalMatches = star.m_CriticalTotalMatches();
            entry.m_CriticalAmassWinMatches = star.m_CriticalAmassWinMatches();
            entry.m_CriticalAmassLossMatches = star.m_CriticalAmassLossMatches();
            gowTop.push_back(std::move(entry));
        }
    }
    return gowTop;
}

void RoleProgress::MissionHandedIn(int missionId, const std::vector<MissionInfo>& unlocked)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The removal comes before the additions, so a task that unlocks itself again stays in the
    // tables.
    m_MissionStateInfo.CompletedMissions.Remove(missionId);
    for (const MissionInfo& entry : unlocked) {
        // Each entry is rebuilt rather than copied, so its row comes from the table and not from
        // whatever the caller's entry holds.
        MissionInfo mission = MakeMission(entry.MissionId, entry.MissionState, entry.Progress);
        if (entry.MissionState == MissionStateType::COMPLETED)
            m_MissionStateInfo.CompletedMissions.Set(entry.MissionId, std::move(mission));
        else
            m_MissionStateInfo.UnCompletedMissions.Set(entry.MissionId, std::move(mission));
    }
}

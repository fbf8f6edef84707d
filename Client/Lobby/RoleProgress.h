#pragma once
// How far the role has come: achievements, missions, stage grades and
// clears, guides, multi-player awards, the ranked battle, and its activity
// records (sign-in, login and online rewards, cards, recharges, lucky draws,
// rebates).  Written on the logic thread under LobbyClient's write lock, read
// like the rest of the role (see RoleInfo.h); each datum is a public field
// named m_ + the name the windows use for it.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"

namespace MerrowgateMessage {
class Msg_LC_SyncGowStarList;
}

class RoleProgress {
public:
    using Clock = std::chrono::system_clock;

    // Star conditions per stage.
    static constexpr int c_SceneStarCount = 3;

    RoleProgress();
    ~RoleProgress();
    RoleProgress(const RoleProgress&) = delete;
    RoleProgress& operator=(const RoleProgress&) = delete;

    // ---- guides and one-time actions
    // Bit (n AND 63) of m_GuideFlag.
    bool IsDoneAction(int n) const;
    // Bit (id mod 8) of byte (id / 8) of m_NewbieFlag / m_NewbieActionFlag; a
    // negative id, one beyond the bytes, or bytes not filled are refused with
    // a log line and answer false.
    bool IsDoneGuide(int id) const;
    bool IsDoneGuideAction(int id) const;

    // ---- scenes
    // The star flags of a stage (one per star condition, the first `grade`
    // set), or none when no grade is recorded.
    std::optional<std::vector<bool>> GetSceneGrade(int sceneId) const;
    // Records a grade; an existing grade only rises.
    void SetSceneGrade(int sceneId, int grade);
    void AddCompletedSceneCount(int sceneId, int count);

    // ---- achievements and missions
    MissionStateInfo* GetMissionStateInfo() { return &m_MissionStateInfo; }
    const MissionStateInfo* GetMissionStateInfo() const { return &m_MissionStateInfo; }
    // finished + "/" + total over the records of that category (0: all).
    std::string GetAchievementProgress(int category, int& finished, int& total) const;

    // ---- what the lobby's results change; each takes the player data's
    // write lock for the whole change.
    // The first pending system guide is over: the next one, if any.
    std::optional<int> NewbieGuideEnded();
    void NewbieFlagSynced(FlagBytes flags);
    void NewbieActionFlagSynced(FlagBytes flags);
    void GuideFlagSynced(std::uint64_t flags);
    // Today's sign-in went through: one sign-in fewer left, one more this month.
    void SignedIn();
    // Today's weekly login reward is taken: today's index (this week's login
    // count − 1) is recorded once.
    void WeeklyLoginRewardTaken();
    // A new day of online time: nothing counted, nothing rewarded, from now.
    void DailyOnlineDurationReset();
    // The lobby's count of sign-ins left today and made this month.
    void SignInCountSynced(int restToday, int thisMonth);
    // A new week: this week's login reward can be taken again.
    void WeeklyLoginRewardReset();
    // The online-time reward of that index is taken; false (nothing changes)
    // when it was taken already.
    bool OnlineTimeRewardTaken(int index);
    // An achievement's new state; true when the windows show the change (a
    // new record, a first real state, a reward becoming ready, completion).
    bool AchievementUpdated(int id, int state, const std::optional<std::string>& progress, int step);
    // An activity reward is claimed: its card day, bit or counter is marked.
    // False when its bit lies outside a record the role holds (nothing
    // changes); a type without a change is no error.
    bool ActivityRewardTaken(int rewardType, int arg0);
    // The free lucky draws' timers and today's free money draws.
    void LuckyDrawSynced(int nextFreeDiamondRemain, int nextFreeMoneyRemain, int todayFreeMoneyTimes);
    // A recharge went through: a card adds its days, the grow fund is bought.
    void Recharged(RechargeType type);
    void MissionCompleted(int missionId, const std::string& progress);
    // A task received: a completed one is kept with the completed.
    void MissionReceived(int missionId, MissionStateType state, const std::string& progress);
    // A task handed in leaves the completed tasks; the tasks it unlocks (id,
    // state and progress; their rows are looked up here) are kept by state.
    void MissionHandedIn(int missionId, const std::vector<MissionInfo>& unlocked);
    // The award of a multi-player stage is taken; false (with a log line)
    // when the role has no award record of the scene.
    bool MpveAwardTaken(int sceneType, int dareCount);
    void MpveAwardSynced(const MpveAwardInfo& award);
    // The ranked battle's stars; an empty list keeps the last.  Answers a copy
    // of the list kept.
    std::vector<GowDataForMsg> GowStarsSynced(const MerrowgateMessage::Msg_LC_SyncGowStarList& msg);

    // ---- progress
    std::map<int, AchievementInfo> m_AchievementInfo;
    MissionStateInfo m_MissionStateInfo;
    // Stage id to best grade (stars); a missing stage was not completed.
    std::map<int, int> m_SceneInfo;
    std::map<int, int> m_ScenesCompletedCount;
    // The pending system guides.
    std::vector<int> m_NewbieGuides;
    FlagBytes m_NewbieFlag;
    FlagBytes m_NewbieActionFlag;
    std::uint64_t m_GuideFlag = 0;
    std::map<int, MpveAwardInfo> m_MpveAward;
    GowInfo m_Gow;

    // ---- activity
    int m_SignInCountCurMonth = 0;
    int m_RestSignInCount = 0;
    bool m_IsGetLoginReward = false;
    std::vector<int> m_WeeklyLoginRewardRecord;
    int m_DailyOnLineDuration = 0;
    std::vector<int> m_OnLineDurationRewardedIndex;
    Clock::time_point m_OnlineDurationStartTime{};
    GrowReward m_GrowRewardInfo;
    LoginAndOnlineReward m_LoginAndOnlineRewardInfo;
    RechargeData m_RechargeInfo;
    LuckyDraw m_LuckyDrawInfo;
    PaymentRebateInfo m_PaymentRebate;

private:
    bool IsDoneBit(const FlagBytes& bytes, int id, const char* what) const;
};

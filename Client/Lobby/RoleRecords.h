#pragma once
// The records the player model keeps: friends, teams, corps, mail, chat,
// items and robots, achievements, missions, activity rewards, ranks and the
// lobby's enumerations.  Plain values written on the logic thread; see
// LobbyClient.h for how the main thread reads them.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/DataTable/Activity/TableDateTime.h"
#include "Common/DataTable/Recharge/PaymentRebateConfig.h"
#include "GameObjects/Partners/ItemDataInfo.h"

class EquipConfig;
class MissionConfig;
class RobotConfig;

// A map that enumerates its entries in the order they were first added, as
// the windows list friends, members and exchanges.
template <typename K, typename V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return m_Index.count(key) != 0; }
    V* Find(const K& key)
    {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    const V* Find(const K& key) const
    {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    // Adds the entry unless the key is present; false when it was.
    bool TryAdd(const K& key, V value)
    {
        if (Contains(key))
            return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value in place (the entry keeps its position) or appends.
    V& Set(const K& key, V value)
    {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return m_Entries.back().second;
    }
    bool Remove(const K& key)
    {
        auto it = m_Index.find(key);
        if (it == m_Index.end())
            return false;
        std::size_t pos = it->second;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(pos));
        m_Index.erase(it);
        // The entries after the removed one moved up by one.
        for (auto& [k, i] : m_Index)
            if (i > pos)
                --i;
        return true;
    }
    void Clear()
    {
        m_Entries.clear();
        m_Index.clear();
    }
    std::size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, std::size_t> m_Index;
};

// A claimed-bit record of the lobby: absent until the role-enter result fills it.
using FlagBytes = std::optional<std::vector<std::uint8_t>>;

// ---- result codes and enumerations

// The result codes of lobby results.  Numbers without a name here are not
// used by this client (5 gaps below 33, the others inside the families).
enum class GeneralOperationResult : int {
    LC_Succeed = 0,
    LC_Failure_CostError = 1,
    LC_Failure_Position = 2,
    LC_Failure_NotUnLock = 3,
    LC_Failure_LevelError = 4,
    LC_Failure_Overflow = 5,
    LC_Failure_Time = 6,
    LC_Failure_VigorError = 7,
    LC_Failure_Unknown = 8,
    // 9 unnamed
    LC_Failure_Code_Used = 10,
    LC_Failure_Code_Error = 11,
    // 12 to 14 unnamed
    LC_Failure_InCd = 15,
    // 16 unnamed
    LC_Failure_InMatching = 17,
    // 18, 19 unnamed
    LC_Failuer_Offline = 20,
    LC_Failuer_Busy = 21,
    // 22, 23 unnamed
    LC_Failuer_NotFindItem = 24,
    // 25 to 32 unnamed
    LC_Failuer_Bag_SpaceNotEnough = 33,
    LC_Failure_Corps_CostError = 101,
    LC_Failure_Corps_NameError = 102,
    LC_Failure_Corps_NoExistsError = 103,
    LC_Failure_Corps_OverflowError = 104,
    LC_Failure_Corps_UnknownError = 105,
    LC_Failure_Corps_TitleCapacityError = 106,
    LC_Failure_Corps_ClaimNotExistsError = 107,
    LC_Failure_Corps_ExistOtherMember = 108,
    LC_Failure_Corps_AsylumLimitError = 109,
    LC_Failure_Corps_UserInCorpsError = 110,
    LC_Failure_Corps_ChallengeNotFree = 111,
    LC_Failure_Corps_ChallengeLimit = 112,
    // 113 to 122 unnamed
    LC_Failure_Corps_NotEnoughMemberToJoinCorpsBattle = 123,
    LC_Failure_User_LevelError = 201,
    LC_Failure_User_InPenaltyTime = 202,
    LC_Failure_User_OwnCorps = 203,
    LC_Failure_User_NoInCorpsError = 204,
    LC_Failure_User_NoBossError = 205,
    LC_Failure_User_NoPowerError = 206,
    LC_Failure_User_InConfirms = 207,
    LC_Failure_User_NotExists = 208,
    LC_Failure_User_InCorps = 209,
    LC_Failure_User_RemainMemberError = 210,
    LC_Prompt_User_ClaimSucceed = 301,
    LC_Prompt_Corps_RefuseClaim = 302,
    LC_Failure_Shop_ItemNotEnough = 401,
    LC_Failure_Shop_RefreshCountNotEnough = 402,
    LC_Failuer_Active_Obtained = 502,
};

// The codes of the account login result.
enum class AccountLoginResult : int {
    Success = 0,
    FirstLogin = 1,
    Error = 2,
    Wait = 3,
    Banned = 4,
    AlreadyOnline = 5,
    Queueing = 6,
};

enum class RechargeType : int { GeneralRecharge = 1, WeekCard = 2, MonthCard = 3, LifeCard = 4, GrowFund = 5 };
enum class GrowingCardType : int { Month = 1, Week = 2, Life = 3, GrowFund = 4 };
enum class RankListType : int { FightScoreRank = 1, LevelRank = 2, CorpsRank = 3 };
// The hall's currencies, each held as the bag item of its own id.  The ids
// lie clear of the item table's other rows: 103 to 106 there are experience,
// the relive stone, the sweep ticket and the month card.
enum class MoneyItemId : int { silver = 111, gold = 112, factory = 113, purple = 114 };
enum class OperationItemType : int { robot = 1, equip = 2 };
// The scene ids of the match kinds.
enum class MatchSceneEnum : int { SinglePve = 2001, Gow = 3001 };
enum class UserPrepareState : int { NONE = 0, REDEAY = 1, REFUSE = 2 };
enum class MissionStateType : int {
    UNRECEIVE = 0,
    RECEIVE = 1,
    COMPLETED = 2,
    DEFAULT = 1001,
    LOCKED = 1002,
    NONE = -1
};
enum class MissionOperationType : int { ADD = 0, FINISH = 1, DELETE = 2, UPDATA = 3, FINISH_WITHOUT_REWARD = 4 };
enum class MpveAwardResult : int { Succeed = 0, Gained = 1, Nothing = 2, Failure = 3 };
enum class GowMatchResult : int {
    TYPE_ALREADYATTEMPT = 0,
    TYPE_ALREADYGOW = 1,
    TYPE_TIMEWRONG = 2,
    TYPE_LEVELWRONG = 3
};
enum class ModuleMailTypeEnum : int { None = 0, GowModule = 1, ArenaModule = 2 };

// ---- friends, team, corps

enum class FriendType : int { REQUEST = 0, FRIEND = 1, BLACK = 2 };

// ---- friends and teams: the codes and kinds of their requests and results
enum class PresentOrReceiveVigorType : int { SINGLE = 1, ALL = 2 };
enum class AddFriendResult : int {
    ADD_SUCCESS = 0,
    ADD_NONENTITY_ERROR = 1,
    ADD_OWN_ERROR = 2,
    ADD_PLAYERSELF_ERROR = 3,
    ADD_NOTICE = 4,
    ADD_OVERFLOW = 5,
    ERROR = 6
};
enum class DelFriendResult : int { DEL_SUCCESS = 0, DEL_NONENTITY_ERROR = 1, ERROR = 2 };
enum class QueryType : int { Guid = 0, Name = 1, Level = 2, Score = 3, Fortune = 4, Gender = 5, Unknown = 6 };
// What a team is for; the non-zero values are the scene ids of the team's stages.
enum class GroupType : int {
    UNKNOWN = 0,
    Attempt = 4011,
    Gold = 4021,
    PlatForm_Defense = 4031,
    Moba = 4032,
    Kill = 4033,
    CorpsPve = 7005
};
enum class UserState : int { Online = 0, Pve = 1, Teaming = 2, Room = 3, DropOrOffline = 4 };

struct FriendInfo {
    // An add result takes no further friend once the list holds this many.
    static constexpr int c_Friend_Max = 40;

    std::uint64_t Guid = 0;
    std::string Nickname;
    int HeroId = 0;
    int Level = 1;
    int FightingScore = 0;
    bool IsOnline = false;
    bool IsBlack = false;
    ::FriendType FriendType = ::FriendType::REQUEST;
    // This friend presented vigor that the player has not received yet.
    bool PresentVigor = false;
    // The player presented vigor to this friend today.
    bool TodayPresentState = false;
};

// One member (or applicant) of a team.
struct GroupMemberInfo {
    std::uint64_t Guid = 0;
    int HeroId = 0;
    std::string Nick;
    int Level = 0;
    int FightingScore = 0;
    UserState Status = UserState::Online;
    UserPrepareState PrepareStatus = UserPrepareState::NONE;
};

// A team: the player's own, or one of a team-list answer.
struct GroupInfo {
    static constexpr int c_MemberNumMax = 3;
    static constexpr int c_ConfirmNumMax = 50;

    int Count = 0;  // 0: the player has no team
    int MaxCount = 0;
    std::uint64_t CreatorGuid = 0;
    int CreatorHeroid = 0;
    int CreatorLevel = 0;
    std::string CreatorName;
    // The captain's nickname; join requests name a team by it.
    std::string GroupName;
    ::GroupType GroupType = ::GroupType::UNKNOWN;
    std::vector<GroupMemberInfo> Members;
    std::vector<GroupMemberInfo> Confirms;
    bool AutoMatch = false;

    // No team: no members or applicants, no captain or names, no type.  The
    // largest count and the captain's hero and level stay as they were.
    void Reset()
    {
        Count = 0;
        CreatorGuid = 0;
        Members.clear();
        Confirms.clear();
        CreatorName.clear();
        GroupName.clear();
        GroupType = ::GroupType::UNKNOWN;
        AutoMatch = false;
    }
};

// ---- corps: the role's corps record with its members and claimers, and the
// records the corps results hand to the windows

// A member's title in a corps.
enum class LegionTitle : int { Leader = 1, ViceLeader = 2, Member = 3 };

struct CorpsMemberInfo {
    std::uint64_t Guid = 0;
    std::string Nickname;
    int HeroId = 0;
    int Level = 0;
    int FightScore = 0;
    LegionTitle Title{};
    int Contribution = 0;
    // As the lobby sends it.
    int Status = 0;
};

// A player who applied to join the role's corps.
struct CorpsClaimerInfo {
    std::uint64_t Guid = 0;
    int HeroId = 0;
    std::string Nickname;
    int Level = 0;
    int FightScore = 0;
    TableDateTime Time;
    std::uint64_t CorpsId = 0;
    int Vip = 0;
};

// One per role, updated in place by the corps results; never replaced.
struct CorpsInfo {
    // 0 when the role has no corps.
    std::uint64_t Guid = 0;
    std::string Name;
    int Level = 0;
    int Score = 0;
    int Rank = 0;
    // Nothing sets it.
    int Capacity = 0;
    std::string Notice;
    std::string Declaration;
    int IconIndex = 0;
    int Experience = 0;
    int MagicLevel = 0;
    int AltarLevel = 0;
    int TrainLevel = 0;
    int ShopLevel = 0;
    std::string LeaderName;
    int MemberCount = 0;
    int MyContribution = 0;
    // A LegionTitle value.
    int MyTitle = 0;
    InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> Members;
    // In the lobby's order.
    std::vector<CorpsClaimerInfo> Confirms;
};

// One corps of the corps list.
struct CorpsBrief {
    std::uint64_t m_Guid = 0;
    std::string m_Name;
    int m_Level = 0;
    std::string m_ChiefName;
    int m_Rank = 0;
    std::uint64_t m_FightScore = 0;
    int m_Status = 0;
    int m_ChiefOnline = 0;
    std::string m_Notice;
    int m_MemberNum = 0;
    int m_IconIndex = 0;
    bool m_IsApplied = false;
};

// A notice of something done in the corps.
struct CorpsOpResult {
    int m_Result = 0;
    int m_Type = 0;
    std::string m_Nickname;
    std::uint64_t m_Targetid = 0;
};

// The items a research reward gave, position by position.
struct CorpsMagicLearnResult {
    int result = 0;
    std::vector<std::int32_t> itemid;
    std::vector<std::int32_t> itemnum;
};

// One function of the altar.
struct AltarInfo {
    bool m_IsOpened = false;
    int m_Level = 0;
};

// One row of a training challenge's damage ranking.
struct CorpsDamageRank {
    int rank = 0;
    std::string name;
    int damage = 0;
};

// One corps in the corps battle.
struct CorpsBattleRankInfo {
    int CorpsFightScore = 0;
    int CorpsIconIndex = 0;
    std::string CorpsName;
    int CorpsSeasonScore = 0;
    int Rank = 0;
};

// One room of the corps battle.
struct CorpsBattleRoomInfo {
    int CurrentMembers = 0;
    int MaxMembers = 0;
    int State = 0;
};

// ---- mail and chat

struct MailItem {
    int m_ItemId = 0;
    int m_ItemNum = 0;
};

struct MailInfo {
    bool m_AlreadyRead = false;
    std::uint64_t m_MailGuid = 0;
    std::string m_Title;
    std::string m_Sender;
    ModuleMailTypeEnum m_Module = ModuleMailTypeEnum::None;
    TableDateTime m_SendTime;
    std::string m_Text;
    // None when the mail carries no items.
    std::optional<std::vector<MailItem>> m_Items;
    int m_Money = 0;
    int m_Gold = 0;
    int m_Stamina = 0;
    // Seconds until the mail expires.
    std::int64_t m_RemainingTime = 0;
};

// One private chat message; key is the partner's guid.
struct ChatMsg {
    std::uint64_t key = 0;
    std::uint64_t m_SenderGuid = 0;
    std::uint64_t m_ReceiverGuid = 0;
    std::string m_Content;
};

// ---- upgradable items, equipment and robots

// Something the workshop can upgrade: a robot or an equipment piece.
class IUpGrade {
public:
    virtual ~IUpGrade() = default;
    virtual std::string GetName() const = 0;
    // The level of the next row of the chain, or the current one on the last.
    virtual int GetNextLevel() const = 0;
    virtual int GetNeedMoney() const = 0;
    // Seconds.
    virtual int GetNeedTime() const = 0;
    // Moves to the next row of the chain; nothing on the last.
    virtual void OnUpGradeSuccess() = 0;
    virtual std::uint64_t GetGuid() const = 0;
    virtual int GetMaxLevel() const = 0;
};

// The equipment row chain of an item whose item row names its equipment.
class EquipChain {
public:
    // The EquipConfig row of the item row's m_ExactId, or null.
    static const EquipConfig* EquipOf(int itemId);
    // The row named by m_NextLevelId, or null.
    static const EquipConfig* NextOf(const EquipConfig* row);
    // The last row of the chain of next levels (the row itself on the last level).
    static const EquipConfig* MaxOf(const EquipConfig* row);
};

// An equipment piece in the role's bag.
class RoleEquipInfo : public ItemDataInfo, public IUpGrade {
public:
    RoleEquipInfo(int itemId, std::uint64_t guid, int num)
        : ItemDataInfo(itemId, guid, num)
    { }

    const EquipConfig* equipConfig() const { return EquipChain::EquipOf(ItemId()); }
    const EquipConfig* nextEquipConfig() const { return EquipChain::NextOf(equipConfig()); }
    const EquipConfig* maxEquipConfig() const { return EquipChain::MaxOf(equipConfig()); }

    int GetLevel() const override;
    std::string GetName() const override;
    int GetNextLevel() const override;
    int GetNeedMoney() const override;
    int GetNeedTime() const override;
    void OnUpGradeSuccess() override;
    std::uint64_t GetGuid() const override { return ItemGuid(); }
    int GetMaxLevel() const override;

    std::int64_t upLevelStartTime = 0;
};

// An equipment piece mounted on a robot.
class RobotEquipInfo : public RoleEquipInfo {
public:
    RobotEquipInfo(int itemId, std::uint64_t guid, int num)
        : RoleEquipInfo(itemId, guid, num)
    { }

    // The guid of the robot that carries it.
    std::uint64_t robotId = 0;
    // The robot's equipment slot.
    int slot = 0;
};

class RobotInfo : public IUpGrade {
public:
    RobotInfo(std::uint64_t guid, int robotId, int slotPosition)
        : guId(guid)
        , robotId(robotId)
        , slotPosition(slotPosition)
    { }

    // The RobotConfig row of robotId, or null.
    const RobotConfig* robotConfig() const;
    const RobotConfig* nextRobotConfig() const;
    const RobotConfig* maxRobotConfig() const;
    // The row's level; 0 without a row.
    int level() const;
    // The equipment in that slot, or null.
    RobotEquipInfo* GetEquipBySlot(int slot) const;

    std::string GetName() const override;
    int GetNextLevel() const override;
    int GetNeedMoney() const override;
    int GetNeedTime() const override;
    void OnUpGradeSuccess() override;
    std::uint64_t GetGuid() const override { return guId; }
    int GetMaxLevel() const override;

    std::uint64_t guId = 0;
    int robotId = 0;
    // The battle slot; -1 in the warehouse.
    int slotPosition = -1;
    std::int64_t upLevelStartTime = 0;
    // In mounting order.
    std::vector<std::unique_ptr<RobotEquipInfo>> equips;
};

// The role's battle line-up.
class BattleRobotsInfo {
public:
    static constexpr int c_MaxSlotCount = 5;

    // The robot whose slotPosition equals slot, or null.
    RobotInfo* GetRobotBySlot(int slot) const;

    // Open battle slots.
    int m_SlotCount = 0;
    std::vector<std::unique_ptr<RobotInfo>> m_Robots;
};

// ---- achievements, missions, scenes, activity and ranks

struct AchievementInfo {
    int id = 0;
    // 1 in progress, 2 reward ready to claim, 3 every step done.
    int state = 0;
    std::optional<std::string> progress;
    // The index of the current step.
    int step = 0;
};

struct MissionInfo {
    int MissionId = 0;
    MissionStateType MissionState = MissionStateType::NONE;
    // "done/total"; may be empty.
    std::string Progress;
    // The MissionConfig row, or null.
    const MissionConfig* Config = nullptr;
};

class MissionStateInfo {
public:
    // The experience a finished task pays at that role level.
    static int GetMissionsExpReward(int missionId, int level);

    InsertionOrderedMap<int, MissionInfo> CompletedMissions;
    InsertionOrderedMap<int, MissionInfo> UnCompletedMissions;
};

struct MpveAwardInfo {
    int SceneType = 0;
    int DareCount = 0;
    // The award box that is due, from 1; 0 or less when none.
    int AwardIndex = 0;
    bool IsGet = false;
};

struct GowDataForMsg {
    std::uint64_t m_Guid = 0;
    int m_GowElo = 0;
    std::string m_Nick;
    int m_Heroid = 0;
    int m_Level = 0;
    int m_FightingScore = 0;
    int m_RankId = 0;
    int m_Point = 0;
    int m_CriticalTotalMatches = 0;
    int m_CriticalAmassWinMatches = 0;
    int m_CriticalAmassLossMatches = 0;
    std::vector<int> m_Equips;
    std::vector<int> m_Skills;
};

// The ranked-battle record.
struct GowInfo {
    int GowElo = 0;
    int RankId = 0;
    std::vector<GowDataForMsg> GowTop;
};

struct GrowReward {
    int WeekCardRemainTimes = 0;
    int MonthCardRemainTimes = 0;
    int LifeCardRemainTimes = 0;
    bool WeekCardRewardState = false;
    bool MonthCardRewardState = false;
    bool LifeCardRewardState = false;
    FlagBytes GrowFundRewardRecord;
    bool HasGrowFund = false;
    // A bit set of the bought VIP shop positions.
    FlagBytes VipRewardRecord;
};

struct LoginAndOnlineReward {
    bool TodaySignInState = false;
    int MonthSignInCount = 0;
    int WeeklyLoginCount = 0;
    FlagBytes WeeklyLoginRewardRecord;
    int OnlineTimeRewardIndex = 0;
    // Seconds online today at login.
    int OnlineTime = 0;
    FlagBytes DailyFoodRewardRecord;
};

struct RechargeData {
    int TotalRecharge = 0;
    int TodayRecharge = 0;
    bool FirstRechargeRewardState = false;
    FlagBytes TodayRechargeRewardRecord;
    FlagBytes TotalRechargeRewardRecord;
    FlagBytes RechargeRecord;
};

struct LuckyDraw {
    int TodayFreeMoneyLuckyDrawTimes = 0;
    // Seconds.
    int NextFreeMoneyLuckyDrawRemainTime = 0;
    int NextFreeDiamondLuckyDrawRemainTime = 0;
};

class PaymentRebateInfo {
public:
    // In the order the lobby sent them.
    const std::vector<PaymentRebateConfig>& GetAllConfig() const { return m_Configs; }
    std::vector<PaymentRebateConfig> m_Configs;
};

struct FightScoreRankInfo {
    int m_Rank = 0;
    std::uint64_t m_UserGuid = 0;
    std::string m_NickName;
    int m_HeroId = 0;
    std::uint64_t m_FightScore = 0;
};

struct LevelRankInfo {
    int m_Rank = 0;
    std::uint64_t m_UserGuid = 0;
    std::string m_NickName;
    int m_HeroId = 0;
    int m_Level = 0;
};

struct CorpsRankInfo {
    int m_Rank = 0;
    std::uint64_t m_CorpsGuid = 0;
    std::string m_CorpsName;
    int m_Level = 0;
    std::uint64_t m_FightScore = 0;
};

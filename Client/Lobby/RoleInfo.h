#pragma once
// The role in play as the client knows it: identity, currencies, bag,
// robots, skills, social records, activity records and the workshop's
// upgrade.  Written on the logic thread only, under LobbyClient's write
// lock; the main thread reads it through LobbyClient::ReadRole (see
// docs/CONVENTIONS.md, "Player data").  Every datum is a public field named
// m_ + the name the windows use for it (Money and m_Money are one member);
// the methods carry the names the windows call.

#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Skill/SkillUnionResult.h"
#include "GameObjects/Characters/TalentManager.h"
#include "GameObjects/Partners/PartnerStateInfo.h"
#include "GameObjects/Skills/SkillInfo.h"

class MechaInfo;
class StoreConfig;

namespace MerrowgateMessage {
class Msg_LC_RoleEnterResult;
class RobotDataMessage;
class ItemDataMsg;
class Msg_LC_SyncCorpsInfo;
class Msg_LC_RequestCorpsGeneralInfoResult;
class Msg_LC_RequestGodAsylumResult;
class Msg_LC_RequestShopInfoResult;
class Msg_LC_SyncGroupUsers;
class Msg_LC_SyncGroupEnterBattleState;
class Msg_LC_SyncGowStarList;
}

// What a partner grows in.
enum class PartnerGrowth { Level, Stage };

// What the hero wears on one of its nine equipment positions (0 the weapon, 1
// to 8 armour); item id 0 for an empty position.
struct HeroEquipment {
    int m_ItemId = 0;
    int m_Level = 0;
    int m_RandomProperty = 0;
    std::uint64_t m_ItemGuid = 0;
};

class RoleInfo {
public:
    using Clock = std::chrono::system_clock;

    // Currency types of CostCurrency.
    static constexpr int c_CurrencyMoney = 101;
    static constexpr int c_CurrencyGold = 102;
    static constexpr int c_CurrencyReputation = 108;
    static constexpr int c_CurrencyItemFirst = 200001;
    static constexpr int c_CurrencyItemSecond = 200007;
    static constexpr int c_InitialStaminaMax = 120;
    static constexpr int c_InitialVigorMax = 2000;
    // Star conditions per stage.
    static constexpr int c_SceneStarCount = 3;
    // Gold per refresh of the exchange store, times the refreshes made today.
    static constexpr int c_ExchangeRefreshGold = 50;

    RoleInfo();
    ~RoleInfo();
    RoleInfo(const RoleInfo&) = delete;
    RoleInfo& operator=(const RoleInfo&) = delete;

    // ---- filled from the lobby (RoleInfoFromMessages.cpp)
    // Every field the role-enter result carries; friends are cleared and
    // refilled, talents equipped.  Call on the logic thread before the role
    // becomes current, or under the write lock.
    void LoadFromRoleEnterResult(const MerrowgateMessage::Msg_LC_RoleEnterResult& msg);

    // ---- the player's character in the world
    // The world's player-self, or null when the world has none.
    MechaInfo* GetPlayerSelfInfo() const;
    // Publishes "ge_fightscore_change" ("lobby"; old, new) when the score differs
    // and the scene is pure-client or a field scene, and stores it in every
    // scene.  True when the score changed: the caller then hands it to the
    // lobby (the fight-score update request).
    bool FightingScoreChangeCB(float score, int id);
    // Stores the new level, marks the level-up pending, sets the common-attack
    // level on the character and publishes "ge_user_levelup" in group
    // "property".
    void OnLevelUp(int newLevel);
    // The common-attack step a role level reaches: 3 from the first number of
    // the hero's "CommonAttackStep3" on, else 2 from that of
    // "CommonAttackStep2" on, else 1 (an empty list is a step never reached).
    static int CommonAttackLevelFor(int roleLevel, const std::vector<int>& step2, const std::vector<int>& step3);
    // Sets the player's character's common-attack level from the role's level
    // and the hero's player row (1 without a row); nothing without a
    // character.  Logic thread, under the write lock: the skill window reads
    // it inside ReadRole.
    void UpdateCommonAttackLevel() const;

    // ---- bag
    // A copy of the first bag entry of that id and random property; null when
    // none or the item table has no row for the id.
    std::unique_ptr<ItemDataInfo> GetItemData(int itemId, int randomProperty) const;
    // The same lookup: the bag and the full item list are one list.
    std::unique_ptr<ItemDataInfo> GetItemDataInAll(int itemId, int randomProperty) const
    {
        return GetItemData(itemId, randomProperty);
    }
    // The count of the first entry of that id and property; 0 when none.
    int GetItemCount(int itemId, int randomProperty) const;
    // The sum of the counts of every entry of that id.
    int GetItemNumByItemId(int itemId) const;
    // A held item of the same id that stacks (m_MaxStack > 1) grows by the
    // record's count and the record is dropped; otherwise it is appended.
    // Publishes "ge_item_change" ("item") in a pure-client scene.
    void AddItemData(std::unique_ptr<ItemDataInfo> item);
    // From the last entry backwards, the first with that id and property loses
    // count when it holds at least that many; otherwise nothing changes.
    void ReduceItemData(int itemId, int randomProperty, int count);
    // Category ascending, then m_PropertyRank descending, item id ascending,
    // count ascending; publishes "ge_sort_items" ("bag").
    void SortItems();
    // 101 money, 102 gold, 108 reputation, 200001 and 200007 bag items of that
    // id; any other type does nothing.
    void CostCurrency(int currencyType, int count);
    // A price in any currency: 101, 102 and 108 as above, any other id takes
    // that many bag items of the id.
    void PayCurrency(int currency, int amount);
    // Takes count items of that id over its entries in bag order (entries
    // stay, at 0); takes what there is when the bag holds fewer.
    void RemoveItems(int itemId, int count);
    // The bag's equipment items in bag order, and those whose equipment row
    // has that type.
    std::vector<RoleEquipInfo*> GetAllEquipItemInfo() const;
    std::vector<RoleEquipInfo*> GetEquipItemsByEquipType(int type) const;
    RoleEquipInfo* GetRoleEquipByGuid(std::uint64_t guid) const;

    // ---- robots
    static constexpr int GetBattleRobotsSlotMaxCount() { return BattleRobotsInfo::c_MaxSlotCount; }
    int BattleCount() const { return m_BattleRobots.m_SlotCount; }
    RobotInfo* GetBattleRobotsByIndex(int index) const { return m_BattleRobots.GetRobotBySlot(index); }
    int GetDepotRobotsCount() const { return static_cast<int>(m_DepotRobots.size()); }
    RobotInfo* GetDepotRobotByIndex(int index) const;
    // The battle robot, else the warehouse robot, of that guid.
    RobotInfo* GetRobotByGuid(std::uint64_t guid) const;
    RobotEquipInfo* GetRobotEquipByGuid(std::uint64_t guid, std::uint64_t robotGuid) const;
    // A slot purchase succeeded: one more slot, paid from the slot shop row.
    void BuySlot();

    // ---- what the lobby's results change (RoleInfoChanges.cpp); each takes
    // the player data's write lock for the whole change.
    // A warehouse robot goes into the battle slot; the robot that held the
    // slot goes to the warehouse.
    void MountBattleRobot(std::uint64_t guid, int slot);
    // The lobby accepted a new nickname.
    void NicknameChanged(const std::string& nickName);
    // A lottery draw won a robot (into the warehouse) and/or a bag item.
    void LotteryWon(const MerrowgateMessage::RobotDataMessage* robot, const MerrowgateMessage::ItemDataMsg* item);
    // A bag piece goes onto the robot's slot; the piece that held the slot
    // goes back into the bag.  An upgrade under way follows the piece.
    void MountRobotEquip(std::uint64_t robotGuid, std::uint64_t equipGuid, int slot);
    void UnmountRobotEquip(std::uint64_t robotGuid, int slot);
    // A sold robot leaves with its upgrade; its pieces go back into the bag
    // and its price is paid in silver.  A sold bag piece likewise.
    void SellRobot(std::uint64_t guid);
    void SellEquip(std::uint64_t guid);
    // The lobby raised the partner's level or skill stage to `reached`: the
    // step from the one before is paid (its items and gold, as money) and the
    // partner keeps the new value.  False (nothing changes) without the partner.
    bool RaisePartner(PartnerGrowth growth, int partnerId, int reached);
    // A strengthen the lobby refused still leaves the partner at the level it
    // names (a failure may demote); nothing is paid.  False without the partner.
    bool SetPartnerLevel(int partnerId, int level);
    // A partner compounded from its fragments: the role gains it (level and
    // stage 1) and the fragments its row names are taken from the bag.
    void PartnerCompounded(int partnerId);
    // The exchange store was refreshed for that currency (0: every currency,
    // which pays nothing): today's refreshes are recorded, today's purchases
    // of goods in that currency are forgotten and the refresh is paid in gold.
    void ExchangeRefreshed(int currency, int refreshNum);
    // A stamina purchase went through: the next purchase row's gold is paid
    // and counted; without that row nothing changes (a log line says so).
    void StaminaBought();
    // The bag grew to that level, paid in money and gold.
    void BagExtended(int bagLevel, int costMoney, int costGold);
    // The lobby put the bag item of that id and property on a hero position:
    // one of it leaves the bag for the position, what the position wore
    // returns to the bag, and the items are sorted.  The worn item's level,
    // or nothing (and no change) when the bag holds no such item or the
    // position is not 0 to 8.
    std::optional<int> HeroEquipmentMounted(int itemId, int randomProperty, int position);
    // The lobby strengthened the piece worn on a hero position: its level
    // and random property become the result's and the coins are what the
    // lobby counted after paying.  False (and no change) when the position is
    // not 0 to 8 or does not wear that item.
    bool HeroEquipmentUpgraded(int position, int itemId, int level, int randomProperty, int money);
    // Money bought with gold; `count` is today's purchases so far.
    void MoneyBought(int count, int costGold, int gainMoney);
    // Goods of the exchange store bought, the `count`th time today: the count
    // is kept and the row's price for it is paid in its currency.
    void GoodsExchanged(int exchangeId, const StoreConfig& row, int count);
    // The skill is learnt (at level 1), or back to level 1 if the role had it.
    void SkillUnlocked(int skillId);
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

    // ---- the hall's bag, mail, vigor, workshop and guides (RoleInfoChanges.cpp)
    // A shop purchase: the price is paid and a currency row's currency gained
    // (gainCurrency 0: none), into its first bag entry or a new one.
    void ShopItemBought(int payCurrency, int price, int gainCurrency, int gain);
    // An item the lobby added joins the bag, which is sorted again.
    void ItemAdded(std::unique_ptr<ItemDataInfo> item);
    // A stage the client simulated is cleared: the lobby's coins, experience
    // and items (id, count) are the role's; a bag that gained is sorted again.
    void StageRewardsReceived(int money, int exp, const std::vector<std::pair<int, int>>& items);
    // Items sold (one property and count per id): the lobby's new money and
    // gold and the sale's income are kept.  Answers the money and gold gained.
    std::pair<int, int> ItemsSold(const std::vector<int>& ids, const std::vector<int>& properties,
                                  const std::vector<int>& counts, int money, int gold, int totalIncome);
    void VigorSynced(int vigor);
    void StaminaSynced(int stamina);
    void MailsSynced(const std::vector<MailInfo>& mails);
    // The mail is taken out of the list when its attachments are asked for.
    void MailReceived(std::uint64_t mailGuid);
    // One more advertisement watched; the running upgrade ends that many ms
    // sooner (none: the advertisement row is missing).
    void AdvertisementWatched(std::optional<int> upgradeReduceMs);
    // An upgrade of a robot or equipment piece started (paid) or finished.
    void UpgradeStarted(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid,
                        bool isFastUpgrade);
    void UpgradeFinished(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid);
    // A battle slot purchase went through.
    void SlotBought();
    // The first pending system guide is over: the next one, if any.
    std::optional<int> NewbieGuideEnded();
    void NewbieFlagSynced(FlagBytes flags);
    void NewbieActionFlagSynced(FlagBytes flags);
    void GuideFlagSynced(std::uint64_t flags);
    // Experience the tavern poured.
    void ExperienceGained(int exp);

    // ---- skills (RoleInfoChanges.cpp).  A preset outside the presets
    // changes nothing and answers false.
    void SkillPresetSelected(int presetIndex);
    void SkillSlotUnlocked(int skillSlotLevel);
    // The skill went up one level (the result names no level) and the
    // wallet holds what the lobby says is left; the skill's level now, or 0
    // without the skill (the wallet changes either way).
    int SkillUpgraded(int skillId, int money, int gold, int vigor);
    // The skill's level, 0 without it.
    int SkillLevelOf(int skillId) const;
    // The skill goes to the slot of the preset; a skill that held it is
    // unplaced; the skill is mounted.  False without the skill.
    bool PlaceHallSkill(int preset, int skillId, SlotPosition slot, int subPos);
    // The skill of that place leaves it; sub-position 1 unmounts it.  False
    // when no skill holds the place.
    bool UnplaceHallSkill(int preset, SlotPosition slot, int subPos);
    // Each skill takes the other's place; the mounted list follows both.
    bool SwapHallSkills(int preset, int sourceSkillId, int targetSkillId, SlotPosition sourceSlot, int sourceSubPos,
                        SlotPosition targetSlot, int targetSubPos);

    // ---- missions, stages and battles (RoleInfoChanges.cpp)
    void MissionCompleted(int missionId, const std::string& progress);
    // A task received: a completed one is kept with the completed.
    void MissionReceived(int missionId, MissionStateType state, const std::string& progress);
    // A task handed in: its reward is paid (money, experience, gold), it
    // leaves the completed tasks and the tasks it unlocks (id, state and
    // progress; their rows are looked up here) are kept by state.
    void MissionFinished(int missionId, int money, int exp, int gold, const std::vector<MissionInfo>& unlocked);
    // A life bought in battle: the lobby's gold; a relive stone is used (a
    // last stone stays until the next bag push).
    void LifeBought(int gold);
    // The award of a multi-player stage is taken; false (with a log line)
    // when the role has no award record of the scene.
    bool MpveAwardTaken(int sceneType, int dareCount);
    void MpveAwardSynced(const MpveAwardInfo& award);
    void GoldTollgateSynced(int acceptedCount);
    // A stage swept: counted, tickets paid, money and experience gained.
    void StageSwept(int sceneId, int ticketItemId, int ticketCost, int money, int exp);
    // The ranked battle's stars; an empty list keeps the last.  Answers a copy
    // of the list kept.
    std::vector<GowDataForMsg> GowStarsSynced(const MerrowgateMessage::Msg_LC_SyncGowStarList& msg);

    // ---- partners and ranks (RoleInfoChanges.cpp)
    void PartnerGained(int partnerId);
    void ActivePartnerSelected(int partnerId);
    // A summons restores the active partner's health.
    void PartnerSummoned();
    void FightScoreRankSynced(std::vector<FightScoreRankInfo> rows);
    void LevelRankSynced(std::vector<LevelRankInfo> rows);
    void CorpsRankSynced(std::vector<CorpsRankInfo> rows);

    // ---- chat and the exchange store (RoleInfoChanges.cpp)
    // A private line with the partner, sent or received by the player.
    void PrivateChatRecorded(std::uint64_t partner, bool fromPlayer, const std::string& content);
    // The exchange store shows that currency: its count is kept in step.
    void ExchangeCurrencyShown(int currencyId);

    // ---- friends, team and corps (RoleInfoSocialChanges.cpp)
    // A friend added (again: it moves to the end, its vigor flags cleared).
    void FriendAdded(FriendInfo added);
    void FriendRemoved(std::uint64_t guid);
    void FriendsSynced(InsertionOrderedMap<std::uint64_t, FriendInfo> friends);
    // False when the guid is not listed.
    bool FriendOnlineChanged(std::uint64_t guid, bool online);
    // Vigor presented to one friend (SINGLE) or to every friend (ALL).
    void FriendVigorPresented(std::uint64_t guid, PresentOrReceiveVigorType type);
    // Vigor received from one friend or every friend: one receipt, the vigor
    // added to the stamina, the friends' present flags cleared.
    void FriendVigorReceived(std::uint64_t guid, PresentOrReceiveVigorType type, int addVigor);
    void GroupLeft();
    // The team as the lobby sent it, with its members and applicants built
    // aside.  Answers a copy of the team.
    GroupInfo GroupSynced(const MerrowgateMessage::Msg_LC_SyncGroupUsers& msg, std::vector<GroupMemberInfo> members,
                          std::vector<GroupMemberInfo> confirms);
    void GroupListSynced(std::vector<GroupInfo> teams);
    // The team's prepare states before a battle.
    void GroupPrepareStateSynced(const MerrowgateMessage::Msg_LC_SyncGroupEnterBattleState& msg);
    void AppliedCorpsSynced(std::uint64_t corpsGuid);
    // A corps founded, paid in diamonds and bound diamonds.
    void CorpsCreated(std::uint64_t corpsGuid, int costDiamond, int costBindDiamond);
    void CorpsJoined(std::uint64_t corpsGuid);
    void CorpsLeft();
    // The corps' details (not its members, claimers or the player's standing).
    void ApplyCorpsInfo(const MerrowgateMessage::Msg_LC_SyncCorpsInfo& msg);
    // The corps' basement: details, member count and the player's standing.
    void ApplyCorpsBasementInfo(const MerrowgateMessage::Msg_LC_RequestCorpsGeneralInfoResult& msg);
    void CorpsMembersSynced(InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> members);
    void CorpsClaimersSynced(std::vector<CorpsClaimerInfo> claimers);
    void CorpsNoticeChanged(const std::string& notice, const std::string& declaration);
    void CorpsAsylumSynced(int experience, int level, int contribution);
    // An offering at the god asylum: the corps' experience, level (and with
    // it the buildings' levels), the player's contribution, its costs and
    // popularity.  True when the corps level changed.
    bool GodAsylumOffered(const MerrowgateMessage::Msg_LC_RequestGodAsylumResult& msg);
    // One set of shop tables for every shop: the last shop loaded owns them.
    void CorpsShopSynced(const MerrowgateMessage::Msg_LC_RequestShopInfoResult& msg);
    // A shop item bought: each (currency, count) paid; a VIP shop position
    // marks the VIP reward record, grown to hold it.
    void CorpsShopItemBought(const std::vector<std::pair<int, int>>& costs, std::optional<int> vipPosition);
    void CorpsShopRefreshed(int currencyType, int cost);

    // ---- workshop upgrade (one at a time)
    IUpGrade* GetUpGradeInfo() const { return m_UpGradeInfo; }
    bool GetCurIsHaveUpGradeItem() const { return m_UpGradeInfo != nullptr; }
    Clock::time_point GetCurUpGradeItemFinishedTime() const { return m_UpGradeFinishedTime; }
    // The gold price of finishing an upgrade at once with ms left.
    static double GetUpgradeNeedMoney(double milliseconds);
    void UpGradeEquipAndRobot(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid,
                              bool isFastUpgrade);
    void UpGradeEquipAndRobotSuccess(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                     std::uint64_t robotGuid);
    void SetUpGradeInfo(OperationItemType type, std::uint64_t guid, std::int64_t upgradeTimeMs, bool isRobotEquip,
                        std::uint64_t robotGuid);
    // The item an upgrade names, or null.
    IUpGrade* FindUpGradeItem(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                              std::uint64_t robotGuid) const;
    // Call before a robot or equipment piece leaves the role (sold, replaced).
    void ForgetUpGradeItem(const IUpGrade* item);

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

    // ---- social, mail, achievements, missions, skills
    // The corps member record under the role's own guid, or null.
    const CorpsMemberInfo* getMyCorpsInfo() const;
    void AddRecentChat(std::uint64_t guid);
    void AddRecentChatContent(std::uint64_t partner, std::uint64_t sender, std::uint64_t receiver,
                              const std::string& content);
    void RemoveMailByGuid(std::uint64_t mailGuid);
    MissionStateInfo* GetMissionStateInfo() { return &m_MissionStateInfo; }
    const MissionStateInfo* GetMissionStateInfo() const { return &m_MissionStateInfo; }
    // finished + "/" + total over the records of that category (0: all).
    std::string GetAchievementProgress(int category, int& finished, int& total) const;
    void UpdateSkillUnionInfo(int skillCategory, const std::vector<SkillUnionResult>& merged,
                              const std::vector<SkillUnionResult>& all);

    // ---- identity
    std::uint64_t m_Guid = 0;
    std::string m_Nickname;
    int m_HeroId = 0;
    int m_Level = 0;
    int m_Exp = 0;
    int m_Vip = 0;
    int m_MatchKey = 0;
    int m_CitySceneId = 0;
    int m_WaitMatchSceneId = -1;
    // A level-up waits to be shown.
    bool m_LevelUp = false;
    std::int64_t m_LoginTimestamp = 0;

    // ---- currencies and counters
    int m_Money = 0;
    int m_Gold = 0;
    int m_BindDiamond = 0;
    int m_Reputation = 0;
    int m_ExchangeCurrency = 0;
    int m_ExchangeSyncCurrency = 0;
    int m_BuyMoneyCount = 0;
    int m_BuyStaminaCount = 0;
    int m_CurStamina = 0;
    int m_StaminaMax = c_InitialStaminaMax;
    int m_Vigor = 0;
    int m_VigorMax = c_InitialVigorMax;
    int m_TodayReceiveVigorTimes = 0;
    int m_BagLevel = 0;
    float m_FightingScore = 0;
    int m_GoldCurAcceptedCount = 0;
    int m_WatchAdsTimes = 0;
    int m_SellIncome = 0;

    // ---- bag (the Items and AllItems of the windows), robots, talents, partners
    std::vector<std::unique_ptr<ItemDataInfo>> m_Items;
    static constexpr int c_HeroEquipmentCount = 9;
    std::array<HeroEquipment, c_HeroEquipmentCount> m_HeroEquipments{};
    BattleRobotsInfo m_BattleRobots;
    std::vector<std::unique_ptr<RobotInfo>> m_DepotRobots;
    TalentManager m_TalentManager;
    // The talent cards the role wears, as items the talent manager points at.
    std::vector<std::unique_ptr<ItemDataInfo>> m_TalentItems;
    PartnerStateInfo m_PartnerStateInfo;

    // ---- skills: every skill, the mounted ones (a slot, sub-position 1)
    std::vector<std::shared_ptr<SkillInfo>> m_AllSkillInfos;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfos;
    int m_SkillSlotLevel = 0;
    int m_CurPresetIndex = 0;
    std::map<int, std::vector<SkillUnionResult>> m_SkillUnionInfo;

    // ---- social
    InsertionOrderedMap<std::uint64_t, FriendInfo> m_Friends;
    GroupInfo m_Group;
    std::vector<GroupInfo> m_GroupList;
    CorpsInfo m_Corps;
    std::uint64_t m_AppliedCorpsId = 0;
    // Most recent first.
    std::list<std::uint64_t> m_RecentChatGuid;
    std::map<std::uint64_t, std::vector<ChatMsg>> m_ChatRecord;
    std::vector<MailInfo> m_MailInfos;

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

    // ---- ranks (FightScoreRank, LevelRank, CorpsRank): the last answer of each kind
    std::vector<FightScoreRankInfo> m_FightScoreRankInfo;
    std::vector<LevelRankInfo> m_LevelRankInfo;
    std::vector<CorpsRankInfo> m_CorpsRankInfo;

    // ---- shops: slot index to value, exchange good to purchases today,
    // currency to refreshes today
    std::map<int, int> m_GoodsId;
    std::map<int, int> m_GoodsCount;
    std::map<int, int> m_GoodsPrice;
    std::map<int, int> m_BuyTimes;
    InsertionOrderedMap<int, int> m_ExchangeGoodsDic;
    std::map<int, int> m_RefreshDic;

private:
    bool IsDoneBit(const FlagBytes& bytes, int id, const char* what) const;

    // Non-owning: a robot or equipment piece of this role.
    IUpGrade* m_UpGradeInfo = nullptr;
    Clock::time_point m_UpGradeFinishedTime{};
};

class RoleInfoMessageHelperx {
public:
    // A robot record from the message (guid, id, slot, equipment), added to the
    // warehouse unless a robot of that guid is already there.
    static RobotInfo* AddNewRobot(RoleInfo& roleInfo, const MerrowgateMessage::RobotDataMessage& robotMsg);
};

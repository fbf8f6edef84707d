#pragma once
// The role in play as the client knows it: identity, currencies, talents,
// partners, shops and the workshop's upgrade; and, as parts with their own
// state, the bag and robots (Bag()), progress and activity records
// (Progress()), skills (Skills()) and the other players (Social()).  Written
// on the logic thread only, under LobbyClient's write lock; the main thread
// reads it through LobbyClient::ReadRole (see docs/CONVENTIONS.md, "Player
// data").  Every datum is a public field named m_ + the name the windows use
// for it (Money and m_Money are one member); the methods carry the names the
// windows call.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/RoleBag.h"
#include "Client/Lobby/RoleProgress.h"
#include "Client/Lobby/RoleRecords.h"
#include "Client/Lobby/RoleSkills.h"
#include "Client/Lobby/RoleSocial.h"
#include "GameObjects/Characters/TalentManager.h"
#include "GameObjects/Partners/PartnerStateInfo.h"

class MechaInfo;
class StoreConfig;

namespace MerrowgateMessage {
class Msg_LC_RoleEnterResult;
class RobotDataMessage;
class ItemDataMsg;
class Msg_LC_RequestGodAsylumResult;
class Msg_LC_RequestShopInfoResult;
}

// What a partner grows in.
enum class PartnerGrowth { Level, Stage };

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

    // ---- the parts: the bag and robots, how far the role has come, its
    // skills, and the other players
    RoleBag& Bag() { return m_Bag; }
    const RoleBag& Bag() const { return m_Bag; }
    RoleProgress& Progress() { return m_Progress; }
    const RoleProgress& Progress() const { return m_Progress; }
    RoleSkills& Skills() { return m_Skills; }
    const RoleSkills& Skills() const { return m_Skills; }
    RoleSocial& Social() { return m_Social; }
    const RoleSocial& Social() const { return m_Social; }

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

    // ---- currencies
    // 101 money, 102 gold, 108 reputation, 200001 and 200007 bag items of that
    // id; any other type does nothing.
    void CostCurrency(int currencyType, int count);
    // A price in any currency: 101, 102 and 108 as above, any other id takes
    // that many bag items of the id.
    void PayCurrency(int currency, int amount);

    // ---- robots
    // A slot purchase succeeded: one more slot, paid from the slot shop row.
    void BuySlot();

    // ---- what the lobby's results change (RoleInfoChanges.cpp); each takes
    // the player data's write lock for the whole change.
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

    // ---- the hall's bag, mail, vigor, workshop and guides (RoleInfoChanges.cpp)
    // A shop purchase: the price is paid and a currency row's currency gained
    // (gainCurrency 0: none), into its first bag entry or a new one.
    void ShopItemBought(int payCurrency, int price, int gainCurrency, int gain);
    // A stage the client simulated is cleared: the lobby's coins, experience
    // and items (id, count) are the role's; a bag that gained is sorted again.
    void StageRewardsReceived(int money, int exp, const std::vector<std::pair<int, int>>& items);
    // Items sold (one property and count per id): the lobby's new money and
    // gold and the sale's income are kept.  Answers the money and gold gained.
    std::pair<int, int> ItemsSold(const std::vector<int>& ids, const std::vector<int>& properties,
                                  const std::vector<int>& counts, int money, int gold, int totalIncome);
    void VigorSynced(int vigor);
    void StaminaSynced(int stamina);
    // One more advertisement watched; the running upgrade ends that many ms
    // sooner (none: the advertisement row is missing).
    void AdvertisementWatched(std::optional<int> upgradeReduceMs);
    // An upgrade of a robot or equipment piece started (paid) or finished.
    void UpgradeStarted(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid,
                        bool isFastUpgrade);
    void UpgradeFinished(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid);
    // A battle slot purchase went through.
    void SlotBought();
    // Experience the tavern poured.
    void ExperienceGained(int exp);

    // ---- skills (RoleInfoChanges.cpp)
    // The skill went up one level (the result names no level) and the
    // wallet holds what the lobby says is left; the skill's level now, or 0
    // without the skill (the wallet changes either way).
    int SkillUpgraded(int skillId, int money, int gold, int vigor);

    // ---- missions, stages and battles (RoleInfoChanges.cpp)
    // A task handed in: its reward is paid (money, experience, gold), it
    // leaves the completed tasks and the tasks it unlocks (id, state and
    // progress; their rows are looked up here) are kept by state.
    void MissionFinished(int missionId, int money, int exp, int gold, const std::vector<MissionInfo>& unlocked);
    // A life bought in battle: the lobby's gold; a relive stone is used (a
    // last stone stays until the next bag push).
    void LifeBought(int gold);
    void GoldTollgateSynced(int acceptedCount);
    // A stage swept: counted, tickets paid, money and experience gained.
    void StageSwept(int sceneId, int ticketItemId, int ticketCost, int money, int exp);
    // A game master's grant of money, gold and experience.
    void AssetsAdded(int money, int gold, int exp);
    // The lobby's position of the role in the city scene it goes to.
    void ScenePositionGiven(float x, float z, float faceDir);

    // ---- partners (RoleInfoChanges.cpp)
    void PartnerGained(int partnerId);
    void ActivePartnerSelected(int partnerId);
    // A summons restores the active partner's health.
    void PartnerSummoned();

    // ---- chat and the exchange store (RoleInfoChanges.cpp)
    // A private line with the partner, sent or received by the player.
    void PrivateChatRecorded(std::uint64_t partner, bool fromPlayer, const std::string& content);
    // The exchange store shows that currency: its count is kept in step.
    void ExchangeCurrencyShown(int currencyId);

    // ---- friends, team and corps (RoleInfoSocialChanges.cpp)
    // Vigor received from one friend or every friend: one receipt, the vigor
    // added to the stamina, the friends' present flags cleared.
    void FriendVigorReceived(std::uint64_t guid, PresentOrReceiveVigorType type, int addVigor);
    // A corps founded, paid in diamonds and bound diamonds.
    void CorpsCreated(std::uint64_t corpsGuid, int costDiamond, int costBindDiamond);
    // An offering at the god asylum: the corps' experience, level (and with
    // it the buildings' levels), the player's contribution, its costs and
    // popularity.  True when the corps level changed.
    bool GodAsylumOffered(const MerrowgateMessage::Msg_LC_RequestGodAsylumResult& msg);
    // One set of shop tables for every shop: the last shop loaded owns them.
    void CorpsShopSynced(const MerrowgateMessage::Msg_LC_RequestShopInfoResult& msg);
    // A shop slot and the purchases it has left.
    struct ShopSlotLeft {
        int Position = 0;
        int PurchasesLeft = 0;
    };
    // A shop item bought: each (currency, count) paid; with a slot, its
    // purchases left replace that slot's in BuyTimes.  The VIP reward record
    // is left alone (see the definition).
    void CorpsShopItemBought(const std::vector<std::pair<int, int>>& costs, std::optional<ShopSlotLeft> slotLeft);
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

    // ---- social
    // The corps member record under the role's own guid, or null.
    const CorpsMemberInfo* getMyCorpsInfo() const;
    void AddRecentChat(std::uint64_t guid);

    // ---- identity
    std::uint64_t m_Guid = 0;
    std::string m_Nickname;
    int m_HeroId = 0;
    int m_Level = 0;
    int m_Exp = 0;
    int m_Vip = 0;
    int m_MatchKey = 0;
    int m_CitySceneId = 0;
    // Where the lobby keeps the role in its city scene (ground plane) and
    // which way it faces.
    float m_X = 0;
    float m_Z = 0;
    float m_FaceDir = 0;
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

    // ---- talents, partners
    TalentManager m_TalentManager;
    // The talent cards the role wears, as items the talent manager points at.
    std::vector<std::unique_ptr<ItemDataInfo>> m_TalentItems;
    PartnerStateInfo m_PartnerStateInfo;

    // ---- shops: slot index to value, exchange good to purchases today,
    // currency to refreshes today
    std::map<int, int> m_GoodsId;
    std::map<int, int> m_GoodsCount;
    std::map<int, int> m_GoodsPrice;
    std::map<int, int> m_BuyTimes;
    InsertionOrderedMap<int, int> m_ExchangeGoodsDic;
    std::map<int, int> m_RefreshDic;

private:
    RoleBag m_Bag;
    RoleProgress m_Progress;
    RoleSkills m_Skills;
    RoleSocial m_Social;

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

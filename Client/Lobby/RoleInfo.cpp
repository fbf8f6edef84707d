/*
 * Applies the changes the role goes through: level and fighting score, spending, battle slots,
 * timed upgrades and recent chats. Currencies are counters kept here, while payments in items are
 * taken from the bag. One upgrade is tracked at a time, by a pointer to an item the bag owns and a
 * finish time; starting or restoring an upgrade sets both, and success or ForgetUpGradeItem clears
 * the pointer.
 */
#include "Client/Lobby/RoleInfo.h"

#include <algorithm>
#include <cmath>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/PLBPlayerConfig.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfig.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/SaturatingCount.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

RoleInfo::RoleInfo() = default;
RoleInfo::~RoleInfo() = default;

// ---- the player's character

MechaInfo* RoleInfo::GetPlayerSelfInfo() const { return WorldSystem::Instance().Characters().GetPlayerSelf(); }

void RoleInfo::OnLevelUp(int newLevel)
{
    // Stored first, because UpdateCommonAttackLevel works from m_Level.
    m_Level = newLevel;
    m_LevelUp = true;
    UpdateCommonAttackLevel();
    GfxSystem::PublishGfxEvent(GfxTopics::GeUserLevelup, newLevel);
}

int RoleInfo::CommonAttackLevelFor(int roleLevel, const std::vector<int>& step2, const std::vector<int>& step3)
{
    // The first number of a step's list is the role level that unlocks it.
    if (!step3.empty() && roleLevel >= step3.front())
        return 3;
    if (!step2.empty() && roleLevel >= step2.front())
        return 2;
    return 1;
}

void RoleInfo::UpdateCommonAttackLevel() const
{
    MechaInfo* self = GetPlayerSelfInfo();
    // Without a character in the world there is nothing to set; the level is worked out afresh on
    // the next call.
    if (self == nullptr)
        return;
    const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(m_HeroId);
    self->SetCommonAttackLevel(
        hero ? CommonAttackLevelFor(m_Level, hero->m_CommonAttackStep2, hero->m_CommonAttackStep3) : 1);
}

bool RoleInfo::FightingScoreChangeCB(float score, int /*id*/)
{
    if (score == m_FightingScore)
        return false;
    const float old = m_FightingScore;
    WorldSystem& world = WorldSystem::Instance();
    if (world.Scenes().IsPureClientScene() || world.Scenes().IsFieldScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeFightscoreChange, old, score);
    // Stored before the next event goes out, so whoever reads the score in response gets the new
    // one. The event above carries both values itself.
    m_FightingScore = score;
    // The score follows the player's properties: what shows them reads them again.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpdateRoleDynamicProperty);
    return true;
}

// ---- currencies

void RoleInfo::CostCurrency(int currencyType, int count)
{
    switch (currencyType) {
    case c_CurrencyMoney:
        m_Money = SubtractFromCount(m_Money, count, "Money");
        break;
    case c_CurrencyGold:
        m_Gold = SubtractFromCount(m_Gold, count, "Gold");
        break;
    case c_CurrencyReputation:
        m_Reputation = SubtractFromCount(m_Reputation, count, "Reputation");
        break;
    case c_CurrencyItemFirst:
    case c_CurrencyItemSecond:
        // For these two currencies the type number is also the item id, so the price is taken from
        // the bag's entries of that id.
        m_Bag.RemoveItems(currencyType, count);
        break;
    default:
        break;
    }
}

void RoleInfo::PayCurrency(int currency, int amount)
{
    switch (currency) {
    case c_CurrencyMoney:
        m_Money = SubtractFromCount(m_Money, amount, "Money");
        break;
    case c_CurrencyGold:
        m_Gold = SubtractFromCount(m_Gold, amount, "Gold");
        break;
    case c_CurrencyReputation:
        m_Reputation = SubtractFromCount(m_Reputation, amount, "Reputation");
        break;
    default:
        // Any other number is taken as an item id and paid from the bag, whereas CostCurrency
        // ignores types it does not list.
        m_Bag.RemoveItems(currency, amount);
        break;
    }
}

// ---- robots

void RoleInfo::BuySlot()
{
    ++m_Bag.m_BattleRobots.m_SlotCount;
    if (m_Bag.m_BattleRobots.m_SlotCount > BattleRobotsInfo::c_MaxSlotCount)
        return;
    const PLBPlayerConfig* player = PLBPlayerConfigProvider::Instance().GetPLBPlayerConfigById(m_HeroId);
    const int initSlots = player ? player->m_InitRobotSlotNum : 0;
    // Shop rows count only the slots beyond the hero's initial ones: with 2 initial slots, growing
    // from 3 to 4 looks up row 2. If the row is missing, the slot remains and nothing is paid.
    const SlotShopConfig* row =
        SlotShopConfigProvider::Instance().GetSlotShopConfigBySlotIndex(m_Bag.m_BattleRobots.m_SlotCount - initSlots);
    if (!row) {
        LogSystem::Warn("BuySlot: no slot shop row for slot {0}", m_Bag.m_BattleRobots.m_SlotCount - initSlots);
        return;
    }
    PayCurrency(row->m_Currency, row->m_Price);
}

// ---- workshop

double RoleInfo::GetUpgradeNeedMoney(double milliseconds)
{
    if (milliseconds < 0)
        return 0;
    // A started minute counts in full: 60001 ms become 2 minutes.
    const double minutes = std::ceil(milliseconds / 1000.0 / 60.0);
    // Such a value would not fit the int below, where the cast is undefined, so the last band's
    // formula is applied in double.
    if (minutes > 2147483647.0)
        return std::ceil(508 + (3.0 * minutes - 10800) / 60);
    const int m = static_cast<int>(minutes);
    // Price by bands of minutes, each starting at the price where the one before ends: 6 at 10
    // minutes, 26 at 60, 320 at 1320, 428 at 2400 and 508 at 3600. Changing one band's rate means
    // moving the base of every later band, or the price jumps at the border.
    double b = 0;
    if (m == 0)
        b = 0;
    else if (m <= 10)
        b = m * 0.6;
    else if (m <= 60)
        b = (m - 10) * 0.4 + 6;
    else if (m <= 1320)
        b = (14 * m - 840) / 60.0 + 26;
    else if (m <= 2400)
        b = (m - 1320) * 0.1 + 320;
    else if (m <= 3600)
        b = (4 * m - 9600) / 60.0 + 428;
    else
        b = (3.0 * m - 10800) / 60.0 + 508;
    // Fractions round up: 7 minutes come to 4.2 and cost 5.
    return std::ceil(b);
}

IUpGrade* RoleInfo::FindUpGradeItem(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                    std::uint64_t robotGuid) const
{
    // The robot type decides first, whatever isRobotEquip says; robotGuid matters only for
    // equipment mounted on a robot.
    if (type == OperationItemType::robot)
        return m_Bag.GetRobotByGuid(guid);
    if (isRobotEquip)
        return m_Bag.GetRobotEquipByGuid(guid, robotGuid);
    return m_Bag.GetRoleEquipByGuid(guid);
}

void RoleInfo::UpGradeEquipAndRobot(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                    std::uint64_t robotGuid, bool isFastUpgrade)
{
    if (isFastUpgrade) {
        // Finishing early is priced on the time left: 90 minutes cost 33 gold, and a finish time
        // already past gives a negative span and costs nothing. The tracked item stays set until
        // UpGradeEquipAndRobotSuccess clears it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_UpGradeFinishedTime - Clock::now());
        PayCurrency(static_cast<int>(MoneyItemId::gold),
                    static_cast<int>(GetUpgradeNeedMoney(static_cast<double>(left.count()))));
        return;
    }
    IUpGrade* item = FindUpGradeItem(type, guid, isRobotEquip, robotGuid);
    // Checked before any change, so an unknown item neither costs silver nor replaces the upgrade
    // being tracked.
    if (!item) {
        LogSystem::Warn("UpGradeEquipAndRobot: no item {0} (robot {1})", guid, robotGuid);
        return;
    }
    m_UpGradeInfo = item;
    m_UpGradeFinishedTime = Clock::now() + std::chrono::seconds(item->GetNeedTime());
    PayCurrency(static_cast<int>(MoneyItemId::silver), item->GetNeedMoney());
}

void RoleInfo::UpGradeEquipAndRobotSuccess(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                           std::uint64_t robotGuid)
{
    if (IUpGrade* item = FindUpGradeItem(type, guid, isRobotEquip, robotGuid))
        item->OnUpGradeSuccess();
    else
        LogSystem::Warn("UpGradeEquipAndRobotSuccess: no item {0} (robot {1})", guid, robotGuid);
    // Cleared even when the item was not found, so the finished upgrade does not stay on record as
    // running.
    m_UpGradeInfo = nullptr;
}

void RoleInfo::SetUpGradeInfo(OperationItemType type, std::uint64_t guid, std::int64_t upgradeTimeMs, bool isRobotEquip,
                              std::uint64_t robotGuid)
{
    IUpGrade* item = FindUpGradeItem(type, guid, isRobotEquip, robotGuid);
    if (!item) {
        LogSystem::Warn("SetUpGradeInfo: no item {0} (robot {1})", guid, robotGuid);
        return;
    }
    m_UpGradeInfo = item;
    // Takes up an upgrade already under way: the time left is given in milliseconds and nothing is
    // paid, unlike a start in UpGradeEquipAndRobot.
    m_UpGradeFinishedTime = Clock::now() + std::chrono::milliseconds(upgradeTimeMs);
}

void RoleInfo::ForgetUpGradeItem(const IUpGrade* item)
{
    // Only the addresses are compared, so forgetting one item leaves another item's upgrade
    // running.
    if (item && m_UpGradeInfo == item)
        m_UpGradeInfo = nullptr;
}

// ---- social

const CorpsMemberInfo* RoleInfo::getMyCorpsInfo() const { return m_Social.m_Corps.Members.Find(m_Guid); }

void RoleInfo::AddRecentChat(std::uint64_t guid)
{
    if (guid == m_Guid)
        return;
    // Removing before adding keeps each partner once, latest first: 7, 5, 9 becomes 5, 7, 9 after
    // a chat with 5.
    m_Social.m_RecentChatGuid.remove(guid);
    m_Social.m_RecentChatGuid.push_front(guid);
}

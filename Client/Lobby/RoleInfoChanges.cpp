// The changes the lobby's results make to a role, as the role's own
// methods: a handler says what happened, the role keeps its records (the
// bag, the robots, the partners, the currencies) consistent.  Each takes the
// player data's write lock for the whole change (held already by a caller
// that holds it, it holds nothing more).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Skills/PresetInfo.h"

namespace {

// The milliseconds left of the upgrade under way (negative once it is over).
std::int64_t UpGradeMsLeft(const RoleInfo& role)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(role.GetCurUpGradeItemFinishedTime() -
                                                                 RoleInfo::Clock::now())
        .count();
}

// An equipment piece of the same item, count, attributes and upgrade start,
// as the class its new place keeps.
template <class T>
std::unique_ptr<T> CopyPiece(const RoleEquipInfo& piece)
{
    auto copy = std::make_unique<T>(piece.ItemId(), piece.ItemGuid(), piece.ItemNum());
    copy->RandomAttrs() = piece.RandomAttrs();
    copy->upLevelStartTime = piece.upLevelStartTime;
    return copy;
}

// A piece changes place (bag, robot) by being rebuilt there; an upgrade
// under way on it follows it to the new record.
class PieceMove {
public:
    PieceMove(RoleInfo& role, const RoleEquipInfo& piece)
        : m_Role(role)
        , m_WasUpgrading(role.GetUpGradeInfo() == &piece)
        , m_MsLeft(m_WasUpgrading ? UpGradeMsLeft(role) : 0)
    {
        role.ForgetUpGradeItem(&piece);
    }
    void Arrived(std::uint64_t guid, bool onRobot, std::uint64_t robotGuid)
    {
        if (m_WasUpgrading)
            m_Role.SetUpGradeInfo(OperationItemType::equip, guid, m_MsLeft, onRobot, robotGuid);
    }

private:
    RoleInfo& m_Role;
    bool m_WasUpgrading;
    std::int64_t m_MsLeft;
};

// Takes the piece out of the bag; null when the bag does not hold it.
std::unique_ptr<ItemDataInfo> TakeFromBag(RoleInfo& role, std::uint64_t guid)
{
    auto it = std::find_if(role.m_Items.begin(), role.m_Items.end(), [guid](const auto& item) {
        return item && item->ItemGuid() == guid && dynamic_cast<const RoleEquipInfo*>(item.get());
    });
    if (it == role.m_Items.end())
        return nullptr;
    std::unique_ptr<ItemDataInfo> item = std::move(*it);
    role.m_Items.erase(it);
    return item;
}

// Takes the piece of that slot off the robot; null when the slot is empty.
std::unique_ptr<RobotEquipInfo> TakeFromRobot(RobotInfo& robot, int slot)
{
    auto it = std::find_if(robot.equips.begin(), robot.equips.end(),
                           [slot](const auto& equip) { return equip && equip->slot == slot; });
    if (it == robot.equips.end())
        return nullptr;
    std::unique_ptr<RobotEquipInfo> equip = std::move(*it);
    robot.equips.erase(it);
    return equip;
}

// A piece taken off a robot goes back into the bag as a bag piece.
void ReturnToBag(RoleInfo& role, const RobotEquipInfo& piece)
{
    PieceMove move(role, piece);
    role.m_Items.push_back(CopyPiece<RoleEquipInfo>(piece));
    move.Arrived(piece.ItemGuid(), false, 0);
}

// Silver is held as a bag item: the first entry of it grows, or a new one holds the amount.
void AddSilver(RoleInfo& role, int amount)
{
    if (amount == 0)
        return;
    const int silver = static_cast<int>(MoneyItemId::silver);
    for (auto& item : role.m_Items) {
        if (item && item->ItemId() == silver) {
            item->SetItemNum(item->ItemNum() + amount);
            return;
        }
    }
    role.m_Items.push_back(std::make_unique<ItemDataInfo>(silver, 0, amount));
}

// The robot leaves the battle line-up or the warehouse; null when the role has none of that guid.
std::unique_ptr<RobotInfo> TakeRobot(RoleInfo& role, std::uint64_t guid)
{
    for (auto* list : {&role.m_BattleRobots.m_Robots, &role.m_DepotRobots}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [guid](const auto& robot) { return robot && robot->guId == guid; });
        if (it != list->end()) {
            std::unique_ptr<RobotInfo> robot = std::move(*it);
            list->erase(it);
            return robot;
        }
    }
    return nullptr;
}

// Pays a growth step: the step's items of that item id (random property 0)
// and its gold, taken as money.
template <class Row>
void PayGrowthStep(RoleInfo& role, int itemId, const Row& step)
{
    role.ReduceItemData(itemId, 0, step.ItemCost);
    role.m_Money -= step.GoldCost;
}

}  // namespace

// ---- robots and equipment

void RoleInfo::NicknameChanged(const std::string& nickName)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Nickname = nickName;
}

void RoleInfo::LotteryWon(const MerrowgateMessage::RobotDataMessage* robot, const MerrowgateMessage::ItemDataMsg* item)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (robot)
        RoleInfoMessageHelperx::AddNewRobot(*this, *robot);
    if (item)
        AddItemData(std::make_unique<ItemDataInfo>(item->ItemId(), item->Guid(), item->Num()));
}

void RoleInfo::MountBattleRobot(std::uint64_t guid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto& depot = m_DepotRobots;
    auto it =
        std::find_if(depot.begin(), depot.end(), [guid](const auto& robot) { return robot && robot->guId == guid; });
    if (it == depot.end()) {
        LogSystem::Warn("HandleMountBattleRobotResult: no robot {0} in the warehouse", guid);
        return;
    }
    std::unique_ptr<RobotInfo> robot = std::move(*it);
    depot.erase(it);
    auto& line = m_BattleRobots.m_Robots;
    auto held = std::find_if(line.begin(), line.end(), [slot](const auto& r) { return r && r->slotPosition == slot; });
    if (held != line.end()) {
        (*held)->slotPosition = -1;
        depot.push_back(std::move(*held));
        line.erase(held);
    }
    robot->slotPosition = slot;
    line.push_back(std::move(robot));
}

void RoleInfo::MountRobotEquip(std::uint64_t robotGuid, std::uint64_t equipGuid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RobotInfo* robot = GetRobotByGuid(robotGuid);
    const RoleEquipInfo* piece = GetRoleEquipByGuid(equipGuid);
    if (!robot || !piece) {
        LogSystem::Warn("HandleMountEquipResult: no robot {0} or no equipment {1} in the bag", robotGuid, equipGuid);
        return;
    }
    if (std::unique_ptr<RobotEquipInfo> replaced = TakeFromRobot(*robot, slot))
        ReturnToBag(*this, *replaced);
    PieceMove move(*this, *piece);
    auto mounted = CopyPiece<RobotEquipInfo>(*piece);
    mounted->robotId = robotGuid;
    mounted->slot = slot;
    robot->equips.push_back(std::move(mounted));
    TakeFromBag(*this, equipGuid);
    move.Arrived(equipGuid, true, robotGuid);
}

void RoleInfo::UnmountRobotEquip(std::uint64_t robotGuid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RobotInfo* robot = GetRobotByGuid(robotGuid);
    std::unique_ptr<RobotEquipInfo> piece = robot ? TakeFromRobot(*robot, slot) : nullptr;
    if (piece)
        ReturnToBag(*this, *piece);
    else
        LogSystem::Warn("HandleUnMountEquipResult: robot {0} has no equipment in slot {1}", robotGuid, slot);
}

void RoleInfo::SellRobot(std::uint64_t guid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    std::unique_ptr<RobotInfo> robot = TakeRobot(*this, guid);
    if (!robot) {
        LogSystem::Warn("HandleSellItemResult: no robot {0}", guid);
        return;
    }
    ForgetUpGradeItem(robot.get());
    for (const auto& equip : robot->equips)
        if (equip)
            ReturnToBag(*this, *equip);
    const RobotConfig* row = robot->robotConfig();
    AddSilver(*this, row ? row->m_SellPrice : 0);
}

void RoleInfo::SellEquip(std::uint64_t guid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    const RoleEquipInfo* piece = GetRoleEquipByGuid(guid);
    if (!piece) {
        LogSystem::Warn("HandleSellItemResult: no equipment {0} in the bag", guid);
        return;
    }
    const EquipConfig* row = piece->equipConfig();
    const int price = row ? row->m_SellPrice : 0;
    ForgetUpGradeItem(piece);
    TakeFromBag(*this, guid);
    AddSilver(*this, price);
}

// ---- partners

bool RoleInfo::RaisePartner(PartnerGrowth growth, int partnerId, int reached)
{
    std::shared_ptr<PartnerInfo> partner = m_PartnerStateInfo.GetPartnerInfoById(partnerId);
    if (!partner)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    const PartnerConfig* row = PartnerConfigProvider::Instance().GetDataById(partner->Id());
    if (growth == PartnerGrowth::Level) {
        const PartnerLevelUpConfig* step =
            PartnerLevelUpConfigProvider::Instance().GetDataById(partner->CurAdditionLevel());
        if (row && step)
            PayGrowthStep(*this, row->LevelUpItemId, *step);
        partner->SetCurAdditionLevel(reached);
    } else {
        const PartnerStageUpConfig* step =
            PartnerStageUpConfigProvider::Instance().GetDataById(partner->CurSkillStage());
        if (row && step)
            PayGrowthStep(*this, row->StageUpItemId, *step);
        partner->SetCurSkillStage(reached);
    }
    return true;
}

bool RoleInfo::SetPartnerLevel(int partnerId, int level)
{
    std::shared_ptr<PartnerInfo> partner = m_PartnerStateInfo.GetPartnerInfoById(partnerId);
    if (!partner)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    partner->SetCurAdditionLevel(level);
    return true;
}

void RoleInfo::PartnerCompounded(int partnerId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_PartnerStateInfo.AddPartner(partnerId, 1, 1);
    if (const PartnerConfig* row = PartnerConfigProvider::Instance().GetDataById(partnerId))
        ReduceItemData(row->PartnerFragId, 0, row->PartnerFragNum);
}

// ---- shops

void RoleInfo::ExchangeRefreshed(int currency, int refreshNum)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (currency == 0) {
        m_RefreshDic.clear();
        m_ExchangeGoodsDic.Clear();
        return;
    }
    m_RefreshDic[currency] = refreshNum;
    std::vector<int> refreshed;
    for (const auto& [goodId, count] : m_ExchangeGoodsDic) {
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(goodId);
        if (row && row->m_Currency == currency)
            refreshed.push_back(goodId);
    }
    for (int goodId : refreshed)
        m_ExchangeGoodsDic.Remove(goodId);
    m_Gold -= c_ExchangeRefreshGold * refreshNum;
}

void RoleInfo::StaminaBought()
{
    const BuyStaminaConfig* row = BuyStaminaConfigProvider::Instance().GetDataById(m_BuyStaminaCount + 1);
    if (!row) {
        LogSystem::Warn("HandleBuyStaminaResult: no stamina purchase row {0}", m_BuyStaminaCount + 1);
        return;
    }
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold -= row->m_CostGold;
    ++m_BuyStaminaCount;
}

void RoleInfo::GoodsExchanged(int exchangeId, const StoreConfig& row, int count)
{
    // The price the store showed for this purchase (its count includes it).
    const int price = row.PriceOfPurchase(count);
    auto lock = LobbyClient::Instance().LockForWrite();
    m_ExchangeGoodsDic.Set(exchangeId, count);
    if (row.m_Currency == c_CurrencyMoney) {
        m_Money -= price;
    } else if (row.m_Currency == c_CurrencyGold) {
        m_Gold -= price;
    } else {
        RemoveItems(row.m_Currency, price);
        if (row.m_Currency == m_ExchangeSyncCurrency)
            m_ExchangeCurrency = GetItemNumByItemId(row.m_Currency);
    }
}

// ---- the bag, the currencies and the skills

void RoleInfo::BagExtended(int bagLevel, int costMoney, int costGold)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money -= costMoney;
    m_Gold -= costGold;
    m_BagLevel = bagLevel;
}

std::optional<int> RoleInfo::HeroEquipmentMounted(int itemId, int randomProperty, int position)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (position < 0 || position >= c_HeroEquipmentCount)
        return std::nullopt;
    auto entry = std::find_if(m_Items.begin(), m_Items.end(), [&](const auto& item) {
        return item->ItemId() == itemId && item->RandomProperty() == randomProperty && item->ItemNum() > 0;
    });
    if (entry == m_Items.end())
        return std::nullopt;
    ItemDataInfo& item = **entry;
    const HeroEquipment worn{itemId, item.GetLevel(), randomProperty, item.ItemGuid()};
    if (item.ItemNum() > 1)
        item.SetItemNum(item.ItemNum() - 1);
    else
        m_Items.erase(entry);
    HeroEquipment& slot = m_HeroEquipments[static_cast<std::size_t>(position)];
    if (slot.m_ItemId > 0) {
        auto back = std::make_unique<ItemDataInfo>(slot.m_ItemId, slot.m_ItemGuid, 1);
        back->SetRandomProperty(slot.m_RandomProperty);
        m_Items.push_back(std::move(back));
    }
    slot = worn;
    SortItems();
    return worn.m_Level;
}

bool RoleInfo::HeroEquipmentUpgraded(int position, int itemId, int level, int randomProperty, int money)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (position < 0 || position >= c_HeroEquipmentCount)
        return false;
    HeroEquipment& slot = m_HeroEquipments[static_cast<std::size_t>(position)];
    if (itemId <= 0 || slot.m_ItemId != itemId)
        return false;
    slot.m_Level = level;
    slot.m_RandomProperty = randomProperty;
    m_Money = money;
    return true;
}

void RoleInfo::MoneyBought(int count, int costGold, int gainMoney)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_BuyMoneyCount = count;
    m_Gold -= costGold;
    m_Money += gainMoney;
}

void RoleInfo::SkillUnlocked(int skillId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto known =
        std::find_if(m_AllSkillInfos.begin(), m_AllSkillInfos.end(),
                     [skillId](const std::shared_ptr<SkillInfo>& skill) { return skill && skill->SkillId == skillId; });
    if (known != m_AllSkillInfos.end())
        (*known)->SkillLevel = 1;
    else
        m_AllSkillInfos.push_back(std::make_shared<SkillInfo>(skillId, 1));
}

// ---- activities

void RoleInfo::SignedIn()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    --m_RestSignInCount;
    ++m_SignInCountCurMonth;
}

void RoleInfo::WeeklyLoginRewardTaken()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_IsGetLoginReward = true;
    // The reward taken is today's: the welfare window marks the slot of this
    // index, so recording a fixed day would mark the wrong one.
    const int today = m_LoginAndOnlineRewardInfo.WeeklyLoginCount - 1;
    if (today >= 0 && std::find(m_WeeklyLoginRewardRecord.begin(), m_WeeklyLoginRewardRecord.end(), today) ==
                          m_WeeklyLoginRewardRecord.end())
        m_WeeklyLoginRewardRecord.push_back(today);
}

void RoleInfo::DailyOnlineDurationReset()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_DailyOnLineDuration = 0;
    m_OnLineDurationRewardedIndex.clear();
    m_OnlineDurationStartTime = Clock::now();
}

void RoleInfo::SignInCountSynced(int restToday, int thisMonth)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_RestSignInCount = restToday;
    m_SignInCountCurMonth = thisMonth;
}

void RoleInfo::WeeklyLoginRewardReset()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_IsGetLoginReward = false;
}

bool RoleInfo::OnlineTimeRewardTaken(int index)
{
    auto& taken = m_OnLineDurationRewardedIndex;
    if (std::find(taken.begin(), taken.end(), index) != taken.end())
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    taken.push_back(index);
    return true;
}

bool RoleInfo::AchievementUpdated(int id, int state, const std::optional<std::string>& progress, int step)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto [it, added] = m_AchievementInfo.try_emplace(id);
    AchievementInfo& record = it->second;
    bool shown = true;
    if (!added) {
        // Only the changes a window shows: a first real state, a reward
        // becoming ready, and completion.
        const int old = record.state;
        shown = old == -1 || (old == 1 && state == 2) || (state != old && state == 3);
    }
    record.id = id;
    record.state = state;
    record.progress = progress;
    record.step = step;
    return shown;
}

namespace {

// Sets reward bit n of a claimed-bit record; false, with nothing set, when
// the record was never filled or n lies outside it.
bool SetRewardBit(FlagBytes& record, int bit)
{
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

}  // namespace

bool RoleInfo::ActivityRewardTaken(int rewardType, int arg0)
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

void RoleInfo::LuckyDrawSynced(int nextFreeDiamondRemain, int nextFreeMoneyRemain, int todayFreeMoneyTimes)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_LuckyDrawInfo.NextFreeDiamondLuckyDrawRemainTime = nextFreeDiamondRemain;
    m_LuckyDrawInfo.NextFreeMoneyLuckyDrawRemainTime = nextFreeMoneyRemain;
    m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes = todayFreeMoneyTimes;
}

void RoleInfo::Recharged(RechargeType type)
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

// ---- the hall's bag, mail, vigor, workshop and guides

void RoleInfo::ShopItemBought(int payCurrency, int price, int gainCurrency, int gain)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    PayCurrency(payCurrency, price);
    if (gainCurrency == 0)
        return;
    // A currency item grows its first bag entry, or makes one.
    for (auto& item : m_Items) {
        if (item && item->ItemId() == gainCurrency) {
            item->SetItemNum(item->ItemNum() + gain);
            return;
        }
    }
    AddItemData(std::make_unique<ItemDataInfo>(gainCurrency, 0, gain));
}

void RoleInfo::ItemAdded(std::unique_ptr<ItemDataInfo> item)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    AddItemData(std::move(item));
    SortItems();
}

void RoleInfo::StageRewardsReceived(int money, int exp, const std::vector<std::pair<int, int>>& items)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money += money;
    m_Exp += exp;
    bool gained = false;
    for (const auto& [itemId, count] : items) {
        if (itemId <= 0 || count <= 0) {
            LogSystem::Error("HandleStageClearResult: reward of item {0} x {1} is no item, not taken", itemId, count);
            continue;
        }
        AddItemData(std::make_unique<ItemDataInfo>(itemId, 0, count));
        gained = true;
    }
    if (gained)
        SortItems();
}

std::pair<int, int> RoleInfo::ItemsSold(const std::vector<int>& ids, const std::vector<int>& properties,
                                        const std::vector<int>& counts, int money, int gold, int totalIncome)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i >= properties.size() || i >= counts.size()) {
            LogSystem::Error("HandleDiscardItemResult: item {0} sold without its property or count", ids[i]);
            continue;
        }
        ReduceItemData(ids[i], properties[i], counts[i]);
    }
    const std::pair<int, int> gains{money - m_Money, gold - m_Gold};
    m_SellIncome = totalIncome;
    m_Money = money;
    m_Gold = gold;
    SortItems();
    return gains;
}

void RoleInfo::VigorSynced(int vigor)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Vigor = vigor;
}

void RoleInfo::StaminaSynced(int stamina)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_CurStamina = stamina;
}

void RoleInfo::MailsSynced(const std::vector<MailInfo>& mails)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MailInfos = mails;
}

void RoleInfo::MailReceived(std::uint64_t mailGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RemoveMailByGuid(mailGuid);
}

void RoleInfo::AdvertisementWatched(std::optional<int> upgradeReduceMs)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    ++m_WatchAdsTimes;
    if (!upgradeReduceMs || !m_UpGradeInfo)
        return;
    IUpGrade* item = m_UpGradeInfo;
    const std::int64_t remaining = UpGradeMsLeft(*this) - *upgradeReduceMs;
    if (dynamic_cast<RobotInfo*>(item))
        SetUpGradeInfo(OperationItemType::robot, item->GetGuid(), remaining, false, 0);
    else if (auto* mounted = dynamic_cast<RobotEquipInfo*>(item))
        SetUpGradeInfo(OperationItemType::equip, item->GetGuid(), remaining, true, mounted->robotId);
    else
        SetUpGradeInfo(OperationItemType::equip, item->GetGuid(), remaining, false, 0);
}

void RoleInfo::UpgradeStarted(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid,
                              bool isFastUpgrade)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    UpGradeEquipAndRobot(type, guid, isRobotEquip, robotGuid, isFastUpgrade);
}

void RoleInfo::UpgradeFinished(OperationItemType type, std::uint64_t guid, bool isRobotEquip, std::uint64_t robotGuid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    UpGradeEquipAndRobotSuccess(type, guid, isRobotEquip, robotGuid);
}

void RoleInfo::SlotBought()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    BuySlot();
}

std::optional<int> RoleInfo::NewbieGuideEnded()
{
    if (m_NewbieGuides.empty())
        return std::nullopt;
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieGuides.erase(m_NewbieGuides.begin());
    if (m_NewbieGuides.empty())
        return std::nullopt;
    return m_NewbieGuides.front();
}

void RoleInfo::NewbieFlagSynced(FlagBytes flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieFlag = std::move(flags);
}

void RoleInfo::NewbieActionFlagSynced(FlagBytes flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_NewbieActionFlag = std::move(flags);
}

void RoleInfo::GuideFlagSynced(std::uint64_t flags)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GuideFlag = flags;
}

void RoleInfo::ExperienceGained(int exp)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Exp += exp;
}

// ---- skills

namespace {

constexpr int c_MaxPresetIndex = PresetInfo::PresetNum - 1;

bool IsPreset(int preset) { return preset >= 0 && preset <= c_MaxPresetIndex; }

SlotPosition SlotOf(const SkillInfo& skill, int preset)
{
    return skill.Postions.Presets[static_cast<std::size_t>(preset)];
}
int SubPosOf(const SkillInfo& skill, int preset) { return skill.Postions.SubPos[static_cast<std::size_t>(preset)]; }
void Place(SkillInfo& skill, int preset, SlotPosition slot, int subPos)
{
    skill.Postions.Presets[static_cast<std::size_t>(preset)] = slot;
    skill.Postions.SubPos[static_cast<std::size_t>(preset)] = subPos;
}

std::shared_ptr<SkillInfo> FindSkill(const RoleInfo& role, int skillId)
{
    for (const auto& skill : role.m_AllSkillInfos)
        if (skill && skill->SkillId == skillId)
            return skill;
    return nullptr;
}

std::shared_ptr<SkillInfo> SkillAt(const RoleInfo& role, int preset, SlotPosition slot, int subPos)
{
    for (const auto& skill : role.m_AllSkillInfos)
        if (skill && SlotOf(*skill, preset) == slot && SubPosOf(*skill, preset) == subPos)
            return skill;
    return nullptr;
}

void AddMounted(RoleInfo& role, const std::shared_ptr<SkillInfo>& skill)
{
    if (std::find(role.m_SkillInfos.begin(), role.m_SkillInfos.end(), skill) == role.m_SkillInfos.end())
        role.m_SkillInfos.push_back(skill);
}

void RemoveMounted(RoleInfo& role, const std::shared_ptr<SkillInfo>& skill)
{
    role.m_SkillInfos.erase(std::remove(role.m_SkillInfos.begin(), role.m_SkillInfos.end(), skill),
                            role.m_SkillInfos.end());
}

// The mounted list follows a skill's place: mounted at sub-position 1.
void FollowPlace(RoleInfo& role, const std::shared_ptr<SkillInfo>& skill, int preset)
{
    if (SlotOf(*skill, preset) != SlotPosition::SP_None && SubPosOf(*skill, preset) == 1)
        AddMounted(role, skill);
    else
        RemoveMounted(role, skill);
}

}  // namespace

void RoleInfo::SkillPresetSelected(int presetIndex)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_CurPresetIndex = presetIndex;
}

void RoleInfo::SkillSlotUnlocked(int skillSlotLevel)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_SkillSlotLevel = skillSlotLevel;
}

int RoleInfo::SkillUpgraded(int skillId, int money, int gold, int vigor)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money = money;
    m_Gold = gold;
    m_Vigor = vigor;
    for (const auto& skill : m_AllSkillInfos) {
        if (skill && skill->SkillId == skillId)
            return ++skill->SkillLevel;
    }
    return 0;
}

int RoleInfo::SkillLevelOf(int skillId) const
{
    for (const auto& skill : m_AllSkillInfos) {
        if (skill && skill->SkillId == skillId)
            return skill->SkillLevel;
    }
    return 0;
}

bool RoleInfo::PlaceHallSkill(int preset, int skillId, SlotPosition slot, int subPos)
{
    if (!IsPreset(preset))
        return false;
    std::shared_ptr<SkillInfo> skill = FindSkill(*this, skillId);
    if (!skill)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    if (auto old = SkillAt(*this, preset, slot, subPos); old && old != skill)
        Place(*old, preset, SlotPosition::SP_None, SubPosOf(*old, preset));
    Place(*skill, preset, slot, subPos);
    AddMounted(*this, skill);
    return true;
}

bool RoleInfo::UnplaceHallSkill(int preset, SlotPosition slot, int subPos)
{
    if (!IsPreset(preset))
        return false;
    std::shared_ptr<SkillInfo> skill = SkillAt(*this, preset, slot, subPos);
    if (!skill)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    Place(*skill, preset, SlotPosition::SP_None, 0);
    if (subPos == 1)
        RemoveMounted(*this, skill);
    return true;
}

bool RoleInfo::SwapHallSkills(int preset, int sourceSkillId, int targetSkillId, SlotPosition sourceSlot,
                              int sourceSubPos, SlotPosition targetSlot, int targetSubPos)
{
    if (!IsPreset(preset))
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    std::shared_ptr<SkillInfo> sourceSkill = FindSkill(*this, sourceSkillId);
    std::shared_ptr<SkillInfo> targetSkill = FindSkill(*this, targetSkillId);
    if (targetSkill) {
        Place(*targetSkill, preset, sourceSlot, sourceSubPos);
        FollowPlace(*this, targetSkill, preset);
    }
    if (sourceSkill) {
        Place(*sourceSkill, preset, targetSlot, targetSubPos);
        FollowPlace(*this, sourceSkill, preset);
    }
    return true;
}

// ---- missions, stages and battles

namespace {

// A task record with its row (null without one).
MissionInfo MakeMission(int missionId, MissionStateType state, const std::string& progress)
{
    MissionInfo mission;
    mission.MissionId = missionId;
    mission.MissionState = state;
    mission.Progress = progress;
    mission.Config = MissionConfigProvider::Instance().GetDataById(missionId);
    return mission;
}

}  // namespace

void RoleInfo::MissionCompleted(int missionId, const std::string& progress)
{
    MissionInfo mission = MakeMission(missionId, MissionStateType::COMPLETED, progress);
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MissionStateInfo.UnCompletedMissions.Remove(missionId);
    m_MissionStateInfo.CompletedMissions.Set(missionId, std::move(mission));
}

void RoleInfo::MissionReceived(int missionId, MissionStateType state, const std::string& progress)
{
    MissionInfo mission = MakeMission(missionId, state, progress);
    auto lock = LobbyClient::Instance().LockForWrite();
    if (state == MissionStateType::COMPLETED)
        m_MissionStateInfo.CompletedMissions.Set(missionId, std::move(mission));
    else
        m_MissionStateInfo.UnCompletedMissions.Set(missionId, std::move(mission));
}

void RoleInfo::MissionFinished(int missionId, int money, int exp, int gold, const std::vector<MissionInfo>& unlocked)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money += money;
    m_Exp += exp;
    m_Gold += gold;
    m_MissionStateInfo.CompletedMissions.Remove(missionId);
    for (const MissionInfo& entry : unlocked) {
        MissionInfo mission = MakeMission(entry.MissionId, entry.MissionState, entry.Progress);
        if (entry.MissionState == MissionStateType::COMPLETED)
            m_MissionStateInfo.CompletedMissions.Set(entry.MissionId, std::move(mission));
        else
            m_MissionStateInfo.UnCompletedMissions.Set(entry.MissionId, std::move(mission));
    }
}

void RoleInfo::LifeBought(int gold)
{
    constexpr int c_ReliveStoneItemId = 104;
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold = gold;
    // The life was paid with a stone when the bag held one: that stone is
    // gone, the last one too.
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it) {
        auto& item = *it;
        if (item != nullptr && item->ItemId() == c_ReliveStoneItemId) {
            if (item->ItemNum() >= 2)
                item->SetItemNum(item->ItemNum() - 1);
            else
                m_Items.erase(it);
            break;
        }
    }
}

bool RoleInfo::MpveAwardTaken(int sceneType, int dareCount)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto award = m_MpveAward.find(sceneType);
    if (award == m_MpveAward.end()) {
        LogSystem::Error("HandleMpveAwardResult: the role has no award record of scene {0}", sceneType);
        return false;
    }
    award->second.IsGet = true;
    award->second.DareCount = dareCount;
    return true;
}

void RoleInfo::MpveAwardSynced(const MpveAwardInfo& award)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_MpveAward[award.SceneType] = award;
}

void RoleInfo::GoldTollgateSynced(int acceptedCount)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GoldCurAcceptedCount = acceptedCount;
}

void RoleInfo::StageSwept(int sceneId, int ticketItemId, int ticketCost, int money, int exp)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    AddCompletedSceneCount(sceneId, ticketCost);
    ReduceItemData(ticketItemId, 0, ticketCost);
    m_Money += money;
    m_Exp += exp;
}

std::vector<GowDataForMsg> RoleInfo::GowStarsSynced(const MerrowgateMessage::Msg_LC_SyncGowStarList& msg)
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

// ---- partners and ranks

void RoleInfo::PartnerGained(int partnerId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_PartnerStateInfo.AddPartner(partnerId, 1, 1);
}

void RoleInfo::ActivePartnerSelected(int partnerId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_PartnerStateInfo.SetActivePartner(partnerId);
}

void RoleInfo::PartnerSummoned()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_PartnerStateInfo.SetActivePartnerHpPercent(1.0f);
}

void RoleInfo::FightScoreRankSynced(std::vector<FightScoreRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_FightScoreRankInfo = std::move(rows);
}

void RoleInfo::LevelRankSynced(std::vector<LevelRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_LevelRankInfo = std::move(rows);
}

void RoleInfo::CorpsRankSynced(std::vector<CorpsRankInfo> rows)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_CorpsRankInfo = std::move(rows);
}

// ---- chat and the exchange store

void RoleInfo::PrivateChatRecorded(std::uint64_t partner, bool fromPlayer, const std::string& content)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    const std::uint64_t self = m_Guid;
    AddRecentChat(partner);
    AddRecentChatContent(partner, fromPlayer ? self : partner, fromPlayer ? partner : self, content);
}

void RoleInfo::ExchangeCurrencyShown(int currencyId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_ExchangeSyncCurrency = currencyId;
    m_ExchangeCurrency = GetItemNumByItemId(currencyId);
}

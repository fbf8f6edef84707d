// The changes the lobby's results make to a role, as the role's own
// methods: a handler says what happened, the role keeps its records (the
// bag, the robots, the partners, the currencies) consistent.  Each takes the
// player data's write lock for the whole change (held already by a caller
// that holds it, it holds nothing more).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/LogSystem.h"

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
    const int index = std::max(count - 1, 0);
    int price = 0;
    if (row.m_HaveDayLimit)
        price = index < static_cast<int>(row.m_Price.size()) ? row.m_Price[static_cast<std::size_t>(index)] : 0;
    else
        price = row.m_Price.empty() ? 0 : row.m_Price.front();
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
    if (std::find(m_WeeklyLoginRewardRecord.begin(), m_WeeklyLoginRewardRecord.end(), 1) ==
        m_WeeklyLoginRewardRecord.end())
        m_WeeklyLoginRewardRecord.push_back(1);
}

void RoleInfo::DailyOnlineDurationReset()
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_DailyOnLineDuration = 0;
    m_OnLineDurationRewardedIndex.clear();
    m_OnlineDurationStartTime = Clock::now();
}

// The changes the lobby's results make to a role, as the role's own
// methods: a handler says what happened, the role keeps its records (the
// bag, the robots, the partners, the currencies) consistent.  The changes
// that touch one part only are that part's (RoleBag.cpp, RoleProgress.cpp,
// RoleSkills.cpp, RoleSocial.cpp).  Each takes the player data's write lock
// for the whole change (held already by a caller that holds it, it holds
// nothing more).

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
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/SaturatingCount.h"

namespace {

// The milliseconds left of the upgrade under way (negative once it is over).
std::int64_t UpGradeMsLeft(const RoleInfo& role)
{
    // The end time minus now, cut toward zero to whole milliseconds: an end 30.5 seconds ahead
    // gives 30500. Without an upgrade under way the end time means nothing, so both callers check
    // m_UpGradeInfo first. The clock is the system clock, so setting the device's time shifts the
    // result.
    return std::chrono::duration_cast<std::chrono::milliseconds>(role.GetCurUpGradeItemFinishedTime() -
                                                                 RoleInfo::Clock::now())
        .count();
}

// An equipment piece of the same item, count, attributes and upgrade start,
// as the class its new place keeps.
template <class T>
std::unique_ptr<T> CopyPiece(const RoleEquipInfo& piece)
{
    // Only what is named here survives a change of place. A new field of RoleEquipInfo that
    // belongs to the piece itself has to be copied here too, or mounting and unmounting would drop
    // it. What belongs to the place, such as slot and robotId, is left to the caller.
    auto copy = std::make_unique<T>(piece.ItemId(), piece.ItemGuid(), piece.ItemNum());
    copy->RandomAttrs() = piece.RandomAttrs();
    copy->upLevelStartTime = piece.upLevelStartTime;
    return copy;
}

// A piece changes place (bag, robot) by being rebuilt there; an upgrade
// under way on it follows it to the new record.
class PieceMove {
public:
    // Construct it while the old record is still alive and before anything else touches the
    // upgrade. Whether this piece is the one being upgraded is decided by comparing addresses,
    // which works only for the record the role holds, not for a copy of it.
    PieceMove(RoleInfo& role, const RoleEquipInfo& piece)
        : m_Role(role)
        , m_WasUpgrading(role.GetUpGradeInfo() == &piece)
        , m_MsLeft(m_WasUpgrading ? UpGradeMsLeft(role) : 0)
    {
        // The role's upgrade pointer does not own its item, so it must let go of this record
        // before the record is destroyed. The flag and the time left are taken in the initializers
        // above, because they could not be read from the role afterwards.
        role.ForgetUpGradeItem(&piece);
    }
    // Call it once the new record is in its place: SetUpGradeInfo gets only a guid and a location,
    // not the record. The remaining time is handed on as it was, so a piece with 90000 ms left
    // arrives with 90000 ms left. For a piece that was not being upgraded it does nothing.
    void Arrived(std::uint64_t guid, bool onRobot, std::uint64_t robotGuid)
    {
        if (m_WasUpgrading)
            m_Role.SetUpGradeInfo(OperationItemType::equip, guid, m_MsLeft, onRobot, robotGuid);
    }

private:
    RoleInfo& m_Role;
    // Must stay declared before m_MsLeft: members are initialized in the order of declaration, and
    // the initializer of m_MsLeft reads this flag.
    bool m_WasUpgrading;
    std::int64_t m_MsLeft;
};

// Takes the piece out of the bag; null when the bag does not hold it.
std::unique_ptr<ItemDataInfo> TakeFromBag(RoleInfo& role, std::uint64_t guid)
{
    // The cast limits the search to equipment. Other entries are also found in this list, and
    // those made here for silver and rewards all share guid 0.
    auto it = std::find_if(role.Bag().m_Items.begin(), role.Bag().m_Items.end(), [guid](const auto& item) {
        return item && item->ItemGuid() == guid && dynamic_cast<const RoleEquipInfo*>(item.get());
    });
    if (it == role.Bag().m_Items.end())
        return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the item. It leaves an
    // empty pointer only until the next line. A caller that ignores the result thereby destroys
    // the piece.
    std::unique_ptr<ItemDataInfo> item = std::move(*it);
    role.Bag().m_Items.erase(it);
    return item;
}

// Takes the piece of that slot off the robot; null when the slot is empty.
std::unique_ptr<RobotEquipInfo> TakeFromRobot(RobotInfo& robot, int slot)
{
    auto it = std::find_if(robot.equips.begin(), robot.equips.end(),
                           [slot](const auto& equip) { return equip && equip->slot == slot; });
    if (it == robot.equips.end())
        return nullptr;
    // The caller now owns the piece, so it stays readable after it has left the robot's list;
    // ReturnToBag copies from it.
    std::unique_ptr<RobotEquipInfo> equip = std::move(*it);
    robot.equips.erase(it);
    return equip;
}

// A piece taken off a robot goes back into the bag as a bag piece.
void ReturnToBag(RoleInfo& role, const RobotEquipInfo& piece)
{
    // The order matters: the move notes the upgrade and detaches it from the old record, then the
    // copy enters the bag, then the upgrade is attached to the copy. The old record is not
    // destroyed here; it must outlive this call and is dropped by its owner.
    PieceMove move(role, piece);
    role.Bag().m_Items.push_back(CopyPiece<RoleEquipInfo>(piece));
    move.Arrived(piece.ItemGuid(), false, 0);
}

// Silver is held as a bag item: the first entry of it grows, or a new one holds the amount.
void AddSilver(RoleInfo& role, int amount)
{
    // Leaves early so that a sale worth nothing, such as one whose config row is missing, does not
    // put an entry of zero silver into the bag.
    if (amount == 0)
        return;
    const int silver = static_cast<int>(MoneyItemId::silver);
    for (auto& item : role.Bag().m_Items) {
        if (item && item->ItemId() == silver) {
            RoleBag::GrowStack(*item, amount);
            return;
        }
    }
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(silver, 0, amount));
}

// The robot leaves the battle line-up or the warehouse; null when the role has none of that guid.
std::unique_ptr<RobotInfo> TakeRobot(RoleInfo& role, std::uint64_t guid)
{
    // The list holds pointers so that the erase below changes the role's own lists. The battle
    // line-up is searched first, then the warehouse. The robot leaves with its equipment still on
    // it, and the caller has to deal with those pieces.
    for (auto* list : {&role.Bag().m_BattleRobots.m_Robots, &role.Bag().m_DepotRobots}) {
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
    role.Bag().ReduceItemData(itemId, 0, step.ItemCost);
    role.m_Money = SubtractFromCount(role.m_Money, step.GoldCost, "Money");
}

}  // namespace

// ---- robots and equipment

void RoleInfo::NicknameChanged(const std::string& nickName)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Nickname = nickName;
}

// The two prizes are independent and either pointer may be null. The bag item keeps the guid the
// lobby gave it, unlike the entries built for stage rewards, which get guid 0.
void RoleInfo::LotteryWon(const MerrowgateMessage::RobotDataMessage* robot, const MerrowgateMessage::ItemDataMsg* item)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (robot)
        RoleInfoMessageHelperx::AddNewRobot(*this, *robot);
    if (item)
        m_Bag.AddItemData(std::make_unique<ItemDataInfo>(item->ItemId(), item->Guid(), item->Num()));
}

void RoleInfo::MountRobotEquip(std::uint64_t robotGuid, std::uint64_t equipGuid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RobotInfo* robot = m_Bag.GetRobotByGuid(robotGuid);
    // This points at the item itself, not at its place in the list. ReturnToBag below may make the
    // list of owning pointers reallocate, but the item does not move, so the pointer holds until
    // TakeFromBag.
    const RoleEquipInfo* piece = m_Bag.GetRoleEquipByGuid(equipGuid);
    if (!robot || !piece) {
        LogSystem::Warn("HandleMountEquipResult: no robot {0} or no equipment {1} in the bag", robotGuid, equipGuid);
        return;
    }
    // The slot is emptied first, so it never holds two pieces. Both checks are done by now, so a
    // mount that fails leaves the old piece on the robot. If the old piece was being upgraded, its
    // upgrade is already re-attached in the bag before the new piece's move begins.
    if (std::unique_ptr<RobotEquipInfo> replaced = TakeFromRobot(*robot, slot))
        ReturnToBag(*this, *replaced);
    PieceMove move(*this, *piece);
    auto mounted = CopyPiece<RobotEquipInfo>(*piece);
    mounted->robotId = robotGuid;
    mounted->slot = slot;
    robot->equips.push_back(std::move(mounted));
    // The result is dropped on purpose: it destroys the bag record, whose copy now sits on the
    // robot. From here on piece dangles, which is why the next line uses the guid and not the
    // pointer.
    TakeFromBag(*this, equipGuid);
    move.Arrived(equipGuid, true, robotGuid);
}

void RoleInfo::UnmountRobotEquip(std::uint64_t robotGuid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    RobotInfo* robot = m_Bag.GetRobotByGuid(robotGuid);
    // A missing robot and an empty slot both end as null, so the one warning below covers both.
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
    // Only an upgrade of the robot itself ends here. One that runs on a mounted piece is carried
    // into the bag by ReturnToBag in the loop below. The local pointer keeps the robot and its
    // pieces alive until the method returns.
    ForgetUpGradeItem(robot.get());
    for (const auto& equip : robot->equips)
        if (equip)
            ReturnToBag(*this, *equip);
    const RobotConfig* row = robot->robotConfig();
    // A robot without a config row still leaves the role; it just brings in nothing.
    AddSilver(*this, row ? row->m_SellPrice : 0);
}

void RoleInfo::SellEquip(std::uint64_t guid)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    const RoleEquipInfo* piece = m_Bag.GetRoleEquipByGuid(guid);
    if (!piece) {
        LogSystem::Warn("HandleSellItemResult: no equipment {0} in the bag", guid);
        return;
    }
    const EquipConfig* row = piece->equipConfig();
    // The price is read into a local because TakeFromBag destroys the piece, and the upgrade
    // pointer has to be released before that as well.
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
        // The row is looked up by the level the partner has now, so the payment must come before
        // the new level is set. Going from 4 to 5 pays row 4. Exactly one row is paid, whatever
        // value was reached.
        const PartnerLevelUpConfig* step =
            PartnerLevelUpConfigProvider::Instance().GetDataById(partner->CurAdditionLevel());
        // If the partner's row or the step's row is missing, nothing is paid, but the partner
        // still takes the reached level and the method returns true. The lobby's answer stands
        // either way.
        if (row && step)
            PayGrowthStep(*this, row->LevelUpItemId, *step);
        partner->SetCurAdditionLevel(reached);
    } else {
        // Same order as for levels, with the stage as the key and its own upgrade item from the
        // partner's row.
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
    // Taken as given, up or down. The skill stage is not touched.
    partner->SetCurAdditionLevel(level);
    return true;
}

void RoleInfo::PartnerCompounded(int partnerId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The partner is added whether or not its config row exists; without the row only the removal
    // of the fragments is skipped.
    m_PartnerStateInfo.AddPartner(partnerId, 1, 1);
    if (const PartnerConfig* row = PartnerConfigProvider::Instance().GetDataById(partnerId))
        m_Bag.ReduceItemData(row->PartnerFragId, 0, row->PartnerFragNum);
}

// ---- shops

void RoleInfo::ExchangeRefreshed(int currency, int refreshNum)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Currency 0 resets the whole day's record: every refresh count and every purchase count goes,
    // and it returns before the payment at the end.
    if (currency == 0) {
        m_RefreshDic.clear();
        m_ExchangeGoodsDic.Clear();
        return;
    }
    // The count is replaced, not added to, and the payment below is worked out from it: the third
    // refresh of the day costs 50 * 3 = 150 gold.
    m_RefreshDic[currency] = refreshNum;
    // The ids are collected first and removed in a second loop, so that the map is not changed
    // while it is being walked. Goods whose row is missing have no known currency and keep their
    // count.
    std::vector<int> refreshed;
    for (const auto& [goodId, count] : m_ExchangeGoodsDic) {
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(goodId);
        if (row && row->m_Currency == currency)
            refreshed.push_back(goodId);
    }
    for (int goodId : refreshed)
        m_ExchangeGoodsDic.Remove(goodId);
    // The product in 64 bits: a refresh count near the limit must not wrap it.
    m_Gold = SubtractFromCount(m_Gold, SaturatingCount(std::int64_t{c_ExchangeRefreshGold} * refreshNum).Value, "Gold");
}

void RoleInfo::StaminaBought()
{
    // Rows are numbered from the first purchase: with two purchases already made, row 3 is the one
    // to pay. The count goes up only after the row has been found and paid, so a missing row
    // leaves both gold and count as they were.
    const BuyStaminaConfig* row = BuyStaminaConfigProvider::Instance().GetDataById(m_BuyStaminaCount + 1);
    if (!row) {
        LogSystem::Warn("HandleBuyStaminaResult: no stamina purchase row {0}", m_BuyStaminaCount + 1);
        return;
    }
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold = SubtractFromCount(m_Gold, row->m_CostGold, "Gold");
    ++m_BuyStaminaCount;
}

void RoleInfo::GoodsExchanged(int exchangeId, const StoreConfig& row, int count)
{
    // The price the store showed for this purchase (its count includes it).
    const int price = row.PriceOfPurchase(count);
    auto lock = LobbyClient::Instance().LockForWrite();
    // The day's count is set rather than increased, so recording the same purchase count again
    // leaves the record unchanged.
    m_ExchangeGoodsDic.Set(exchangeId, count);
    if (row.m_Currency == c_CurrencyMoney) {
        m_Money = SubtractFromCount(m_Money, price, "Money");
    } else if (row.m_Currency == c_CurrencyGold) {
        m_Gold = SubtractFromCount(m_Gold, price, "Gold");
    } else {
        m_Bag.RemoveItems(row.m_Currency, price);
        // m_ExchangeCurrency is a stored count, not a live view of the bag. When the currency just
        // spent is the one the store shows, it has to be counted again after the items are gone.
        if (row.m_Currency == m_ExchangeSyncCurrency)
            m_ExchangeCurrency = m_Bag.GetItemNumByItemId(row.m_Currency);
    }
}

// ---- the bag, the currencies and the skills

void RoleInfo::BagExtended(int bagLevel, int costMoney, int costGold)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money = SubtractFromCount(m_Money, costMoney, "Money");
    m_Gold = SubtractFromCount(m_Gold, costGold, "Gold");
    m_BagLevel = bagLevel;
}

bool RoleInfo::HeroEquipmentUpgraded(int position, int itemId, int level, int randomProperty, int money)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The range is checked before the position is used as an index. Each refusal comes before the
    // first write, so a false result leaves the money alone as well.
    if (position < 0 || position >= RoleBag::c_HeroEquipmentCount)
        return false;
    HeroEquipment& slot = m_Bag.m_HeroEquipments[static_cast<std::size_t>(position)];
    // An id of zero or less is refused even if the slot holds the same number, so it cannot pass
    // as a match.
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
    m_Gold = SubtractFromCount(m_Gold, costGold, "Gold");
    // gainMoney is an amount to add, while count above is a total that replaces the old one.
    m_Money = AddToCount(m_Money, gainMoney, "Money");
}

// ---- the hall's bag, mail, vigor, workshop and guides

void RoleInfo::ShopItemBought(int payCurrency, int price, int gainCurrency, int gain)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Paying comes before the search below because the price itself may be taken from bag items.
    // The loop therefore sees the bag as the payment left it.
    PayCurrency(payCurrency, price);
    if (gainCurrency == 0)
        return;
    // A currency item grows its first bag entry, or makes one.
    for (auto& item : m_Bag.m_Items) {
        if (item && item->ItemId() == gainCurrency) {
            RoleBag::GrowStack(*item, gain);
            return;
        }
    }
    m_Bag.AddItemData(std::make_unique<ItemDataInfo>(gainCurrency, 0, gain));
}

// Money and experience are amounts gained, added to what the role has, not new totals.
void RoleInfo::StageRewardsReceived(int money, int exp, const std::vector<std::pair<int, int>>& items)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money = AddToCount(m_Money, money, "Money");
    m_Exp = AddToCount(m_Exp, exp, "Exp");
    bool gained = false;
    for (const auto& [itemId, count] : items) {
        // A bad entry is logged and skipped, and the rest are still taken. Money and experience
        // have been added by then and stay.
        if (itemId <= 0 || count <= 0) {
            LogSystem::Error("HandleStageClearResult: reward of item {0} x {1} is no item, not taken", itemId, count);
            continue;
        }
        m_Bag.AddItemData(std::make_unique<ItemDataInfo>(itemId, 0, count));
        gained = true;
    }
    // Sorted once after all the items are in, and not at all when each entry was skipped.
    if (gained)
        m_Bag.SortItems();
}

std::pair<int, int> RoleInfo::ItemsSold(const std::vector<int>& ids, const std::vector<int>& properties,
                                        const std::vector<int>& counts, int money, int gold, int totalIncome)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The three lists run in parallel by index. An id without its property or count is not
        // removed from the bag, but the wallet below still takes the lobby's totals.
        if (i >= properties.size() || i >= counts.size()) {
            LogSystem::Error("HandleDiscardItemResult: item {0} sold without its property or count", ids[i]);
            continue;
        }
        m_Bag.ReduceItemData(ids[i], properties[i], counts[i]);
    }
    // Must be worked out before m_Money and m_Gold are overwritten, since money and gold are the
    // new totals. With 500 money held and 620 reported, the gain is 120; a lower total gives a
    // negative gain.
    const std::pair<int, int> gains{SaturatingSubtract(money, m_Money).Value, SaturatingSubtract(gold, m_Gold).Value};
    m_SellIncome = totalIncome;
    m_Money = money;
    m_Gold = gold;
    m_Bag.SortItems();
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

void RoleInfo::AdvertisementWatched(std::optional<int> upgradeReduceMs)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The advertisement counts even when there is no reduction to apply or no upgrade is running.
    ++m_WatchAdsTimes;
    if (!upgradeReduceMs || !m_UpGradeInfo)
        return;
    IUpGrade* item = m_UpGradeInfo;
    // With 90000 ms left and a reduction of 30000, the upgrade is set again with 60000. A
    // reduction larger than the time left gives a negative number, which is passed on unchanged.
    const std::int64_t remaining = UpGradeMsLeft(*this) - *upgradeReduceMs;
    // SetUpGradeInfo names the item by kind, guid and place, so these are recovered from its
    // class. A mounted piece also needs its robot's guid, which MountRobotEquip stored in robotId.
    // Whatever is neither a robot nor a mounted piece is treated as a piece in the bag.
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

void RoleInfo::ExperienceGained(int exp)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Exp = AddToCount(m_Exp, exp, "Exp");
}

// ---- skills

int RoleInfo::SkillUpgraded(int skillId, int money, int gold, int vigor)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // The three values are totals that replace the old ones, and they are set before the search so
    // that an unknown skill still leaves the wallet right.
    m_Money = money;
    m_Gold = gold;
    m_Vigor = vigor;
    // The level is raised by one from the local value, 4 becoming 5, and the raised value is
    // returned. Each call raises it again, so call it once per result.
    for (const auto& skill : m_Skills.m_AllSkillInfos) {
        if (skill && skill->SkillId == skillId)
            return ++skill->SkillLevel;
    }
    return 0;
}

// ---- missions, stages and battles

void RoleInfo::MissionFinished(int missionId, int money, int exp, int gold, const std::vector<MissionInfo>& unlocked)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money = AddToCount(m_Money, money, "Money");
    m_Exp = AddToCount(m_Exp, exp, "Exp");
    m_Gold = AddToCount(m_Gold, gold, "Gold");
    m_Progress.MissionHandedIn(missionId, unlocked);
}

void RoleInfo::AssetsAdded(int money, int gold, int exp)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Money = AddToCount(m_Money, money, "Money");
    m_Gold = AddToCount(m_Gold, gold, "Gold");
    m_Exp = AddToCount(m_Exp, exp, "Exp");
}

void RoleInfo::ScenePositionGiven(float x, float z, float faceDir)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_X = x;
    m_Z = z;
    m_FaceDir = faceDir;
}

// gold is the total left after paying, not the price.
void RoleInfo::LifeBought(int gold)
{
    constexpr int c_ReliveStoneItemId = 104;
    auto lock = LobbyClient::Instance().LockForWrite();
    m_Gold = gold;
    // The life was paid with a stone when the bag held one: that stone is
    // gone, the last one too.
    for (auto it = m_Bag.m_Items.begin(); it != m_Bag.m_Items.end(); ++it) {
        auto& item = *it;
        if (item != nullptr && item->ItemId() == c_ReliveStoneItemId) {
            if (item->ItemNum() >= 2)
                item->SetItemNum(item->ItemNum() - 1);
            else
                m_Bag.m_Items.erase(it);
            // Leaving the loop here is required: the erase invalidates both the iterator and the
            // item reference. It also limits the use to one stone when several entries hold them.
            break;
        }
    }
}

void RoleInfo::GoldTollgateSynced(int acceptedCount)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_GoldCurAcceptedCount = acceptedCount;
}

void RoleInfo::StageSwept(int sceneId, int ticketItemId, int ticketCost, int money, int exp)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // ticketCost serves twice: as the number added to the scene's completed count and as the
    // number of tickets taken from the bag.
    m_Progress.AddCompletedSceneCount(sceneId, ticketCost);
    m_Bag.ReduceItemData(ticketItemId, 0, ticketCost);
    m_Money = AddToCount(m_Money, money, "Money");
    m_Exp = AddToCount(m_Exp, exp, "Exp");
}

// ---- partners

void RoleInfo::PartnerGained(int partnerId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Starts at level 1 and stage 1 like a compounded partner, but nothing is taken from the bag.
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

// ---- chat and the exchange store

void RoleInfo::PrivateChatRecorded(std::uint64_t partner, bool fromPlayer, const std::string& content)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    const std::uint64_t self = m_Guid;
    AddRecentChat(partner);
    // The partner comes first in both directions, and only the two guids after it swap with the
    // direction: the player's then the partner's for a line sent, the reverse for one received.
    m_Social.AddRecentChatContent(partner, fromPlayer ? self : partner, fromPlayer ? partner : self, content);
}

void RoleInfo::ExchangeCurrencyShown(int currencyId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    // Remembers which currency the stored count belongs to. GoodsExchanged compares against it to
    // decide whether a purchase must refresh the count, so the two fields have to be set together.
    m_ExchangeSyncCurrency = currencyId;
    m_ExchangeCurrency = m_Bag.GetItemNumByItemId(currencyId);
}

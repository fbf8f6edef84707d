#include "Client/Lobby/RoleInfo.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/AchievementConfig.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/PLBPlayerConfig.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfig.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

RoleInfo::RoleInfo() = default;
RoleInfo::~RoleInfo() = default;

// ---- the player's character

MechaInfo* RoleInfo::GetPlayerSelfInfo() const { return WorldSystem::Instance().Characters().GetPlayerSelf(); }

void RoleInfo::OnLevelUp(int newLevel)
{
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
    m_FightingScore = score;
    return true;
}

// ---- bag

std::unique_ptr<ItemDataInfo> RoleInfo::GetItemData(int itemId, int randomProperty) const
{
    if (!ItemConfigProvider::Instance().GetDataById(itemId))
        return nullptr;
    for (const auto& item : m_Items) {
        if (item->ItemId() != itemId || item->RandomProperty() != randomProperty)
            continue;
        auto copy = std::make_unique<ItemDataInfo>(item->ItemId(), item->ItemGuid(), item->ItemNum());
        copy->RandomAttrs() = item->RandomAttrs();
        return copy;
    }
    return nullptr;
}

int RoleInfo::GetItemCount(int itemId, int randomProperty) const
{
    for (const auto& item : m_Items)
        if (item->ItemId() == itemId && item->RandomProperty() == randomProperty)
            return item->ItemNum();
    return 0;
}

int RoleInfo::GetItemNumByItemId(int itemId) const
{
    int sum = 0;
    for (const auto& item : m_Items)
        if (item->ItemId() == itemId)
            sum += item->ItemNum();
    return sum;
}

void RoleInfo::AddItemData(std::unique_ptr<ItemDataInfo> item)
{
    if (!item)
        return;
    const ItemConfig* row = item->GetItemConfig();
    ItemDataInfo* held = nullptr;
    for (const auto& entry : m_Items)
        if (entry->ItemId() == item->ItemId()) {
            held = entry.get();
            break;
        }
    if (held && row && row->m_MaxStack > 1)
        held->SetItemNum(held->ItemNum() + item->ItemNum());
    else
        m_Items.push_back(std::move(item));
    if (WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeItemChange);
}

void RoleInfo::ReduceItemData(int itemId, int randomProperty, int count)
{
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        ItemDataInfo& item = **it;
        if (item.ItemId() != itemId || item.RandomProperty() != randomProperty)
            continue;
        if (item.ItemNum() >= count)
            item.SetItemNum(item.ItemNum() - count);
        return;
    }
}

void RoleInfo::SortItems()
{
    const auto key = [](const ItemDataInfo& item) {
        const ItemConfig* row = item.GetItemConfig();
        const int category = row ? static_cast<int>(row->m_ItemCategory) : 0;
        const int rank = row ? row->m_PropertyRank : 0;
        return std::make_tuple(category, -rank, item.ItemId(), item.ItemNum());
    };
    std::stable_sort(m_Items.begin(), m_Items.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    GfxSystem::PublishGfxEvent(GfxTopics::GeSortItems);
}

void RoleInfo::CostCurrency(int currencyType, int count)
{
    switch (currencyType) {
    case c_CurrencyMoney:
        m_Money -= count;
        break;
    case c_CurrencyGold:
        m_Gold -= count;
        break;
    case c_CurrencyReputation:
        m_Reputation -= count;
        break;
    case c_CurrencyItemFirst:
    case c_CurrencyItemSecond:
        RemoveItems(currencyType, count);
        break;
    default:
        break;
    }
}

void RoleInfo::PayCurrency(int currency, int amount)
{
    switch (currency) {
    case c_CurrencyMoney:
        m_Money -= amount;
        break;
    case c_CurrencyGold:
        m_Gold -= amount;
        break;
    case c_CurrencyReputation:
        m_Reputation -= amount;
        break;
    default:
        RemoveItems(currency, amount);
        break;
    }
}

void RoleInfo::RemoveItems(int itemId, int count)
{
    for (const auto& item : m_Items) {
        if (count <= 0)
            return;
        if (item->ItemId() != itemId)
            continue;
        const int taken = std::min(count, item->ItemNum());
        item->SetItemNum(item->ItemNum() - taken);
        count -= taken;
    }
}

std::vector<RoleEquipInfo*> RoleInfo::GetAllEquipItemInfo() const
{
    std::vector<RoleEquipInfo*> list;
    for (const auto& item : m_Items)
        if (item->GetCategory() == static_cast<int>(ItemCategory::kEquipment))
            if (auto* equip = dynamic_cast<RoleEquipInfo*>(item.get()))
                list.push_back(equip);
    return list;
}

std::vector<RoleEquipInfo*> RoleInfo::GetEquipItemsByEquipType(int type) const
{
    std::vector<RoleEquipInfo*> list;
    for (RoleEquipInfo* equip : GetAllEquipItemInfo()) {
        const EquipConfig* row = equip->equipConfig();
        if (row && row->m_Type == type)
            list.push_back(equip);
    }
    return list;
}

RoleEquipInfo* RoleInfo::GetRoleEquipByGuid(std::uint64_t guid) const
{
    for (const auto& item : m_Items)
        if (item->ItemGuid() == guid)
            if (auto* equip = dynamic_cast<RoleEquipInfo*>(item.get()))
                return equip;
    return nullptr;
}

// ---- robots

RobotInfo* RoleInfo::GetDepotRobotByIndex(int index) const
{
    if (index < 0 || index >= GetDepotRobotsCount())
        return nullptr;
    return m_DepotRobots[static_cast<std::size_t>(index)].get();
}

RobotInfo* RoleInfo::GetRobotByGuid(std::uint64_t guid) const
{
    for (const auto& robot : m_BattleRobots.m_Robots)
        if (robot->guId == guid)
            return robot.get();
    for (const auto& robot : m_DepotRobots)
        if (robot->guId == guid)
            return robot.get();
    return nullptr;
}

RobotEquipInfo* RoleInfo::GetRobotEquipByGuid(std::uint64_t guid, std::uint64_t robotGuid) const
{
    RobotInfo* robot = GetRobotByGuid(robotGuid);
    if (!robot)
        return nullptr;
    for (const auto& equip : robot->equips)
        if (equip->ItemGuid() == guid)
            return equip.get();
    return nullptr;
}

void RoleInfo::BuySlot()
{
    ++m_BattleRobots.m_SlotCount;
    if (m_BattleRobots.m_SlotCount > BattleRobotsInfo::c_MaxSlotCount)
        return;
    const PLBPlayerConfig* player = PLBPlayerConfigProvider::Instance().GetPLBPlayerConfigById(m_HeroId);
    const int initSlots = player ? player->m_InitRobotSlotNum : 0;
    const SlotShopConfig* row =
        SlotShopConfigProvider::Instance().GetSlotShopConfigBySlotIndex(m_BattleRobots.m_SlotCount - initSlots);
    if (!row) {
        LogSystem::Warn("BuySlot: no slot shop row for slot {0}", m_BattleRobots.m_SlotCount - initSlots);
        return;
    }
    PayCurrency(row->m_Currency, row->m_Price);
}

// ---- workshop

double RoleInfo::GetUpgradeNeedMoney(double milliseconds)
{
    if (milliseconds < 0)
        return 0;
    const double minutes = std::ceil(milliseconds / 1000.0 / 60.0);
    if (minutes > 2147483647.0)
        return std::ceil(508 + (3.0 * minutes - 10800) / 60);
    const int m = static_cast<int>(minutes);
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
    return std::ceil(b);
}

IUpGrade* RoleInfo::FindUpGradeItem(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                    std::uint64_t robotGuid) const
{
    if (type == OperationItemType::robot)
        return GetRobotByGuid(guid);
    if (isRobotEquip)
        return GetRobotEquipByGuid(guid, robotGuid);
    return GetRoleEquipByGuid(guid);
}

void RoleInfo::UpGradeEquipAndRobot(OperationItemType type, std::uint64_t guid, bool isRobotEquip,
                                    std::uint64_t robotGuid, bool isFastUpgrade)
{
    if (isFastUpgrade) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_UpGradeFinishedTime - Clock::now());
        PayCurrency(static_cast<int>(MoneyItemId::gold),
                    static_cast<int>(GetUpgradeNeedMoney(static_cast<double>(left.count()))));
        return;
    }
    IUpGrade* item = FindUpGradeItem(type, guid, isRobotEquip, robotGuid);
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
    m_UpGradeFinishedTime = Clock::now() + std::chrono::milliseconds(upgradeTimeMs);
}

void RoleInfo::ForgetUpGradeItem(const IUpGrade* item)
{
    if (item && m_UpGradeInfo == item)
        m_UpGradeInfo = nullptr;
}

// ---- guides

bool RoleInfo::IsDoneAction(int n) const { return ((m_GuideFlag >> (static_cast<unsigned>(n) & 63u)) & 1u) != 0; }

bool RoleInfo::IsDoneBit(const FlagBytes& bytes, int id, const char* what) const
{
    if (!bytes) {
        LogSystem::Warn("{0}({1}) refused: the flag bytes are not filled yet", what, id);
        return false;
    }
    if (id < 0 || static_cast<std::size_t>(id / 8) >= bytes->size()) {
        LogSystem::Warn("{0}({1}) refused: bit outside the {2} flag bytes", what, id, bytes->size());
        return false;
    }
    return ((*bytes)[static_cast<std::size_t>(id / 8)] >> (id % 8) & 1) != 0;
}

bool RoleInfo::IsDoneGuide(int id) const { return IsDoneBit(m_NewbieFlag, id, "IsDoneGuide"); }

bool RoleInfo::IsDoneGuideAction(int id) const { return IsDoneBit(m_NewbieActionFlag, id, "IsDoneGuideAction"); }

// ---- scenes

std::optional<std::vector<bool>> RoleInfo::GetSceneGrade(int sceneId) const
{
    auto it = m_SceneInfo.find(sceneId);
    if (it == m_SceneInfo.end())
        return std::nullopt;
    const int grade = std::max(it->second, 0);
    std::vector<bool> stars(static_cast<std::size_t>(std::max(grade, c_SceneStarCount)), false);
    std::fill_n(stars.begin(), grade, true);
    return stars;
}

void RoleInfo::SetSceneGrade(int sceneId, int grade)
{
    auto [it, added] = m_SceneInfo.emplace(sceneId, grade);
    if (!added && grade > it->second)
        it->second = grade;
}

void RoleInfo::AddCompletedSceneCount(int sceneId, int count) { m_ScenesCompletedCount[sceneId] += count; }

// ---- social, mail, achievements, skills

const CorpsMemberInfo* RoleInfo::getMyCorpsInfo() const { return m_Corps.Members.Find(m_Guid); }

void RoleInfo::AddRecentChat(std::uint64_t guid)
{
    if (guid == m_Guid)
        return;
    m_RecentChatGuid.remove(guid);
    m_RecentChatGuid.push_front(guid);
}

void RoleInfo::AddRecentChatContent(std::uint64_t partner, std::uint64_t sender, std::uint64_t receiver,
                                    const std::string& content)
{
    m_ChatRecord[partner].push_back(ChatMsg{partner, sender, receiver, content});
}

void RoleInfo::RemoveMailByGuid(std::uint64_t mailGuid)
{
    std::erase_if(m_MailInfos, [&](const MailInfo& mail) { return mail.m_MailGuid == mailGuid; });
}

std::string RoleInfo::GetAchievementProgress(int category, int& finished, int& total) const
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
        finished += record.state == c_AllStepsDone ? steps : record.step;
    }
    return std::to_string(finished) + "/" + std::to_string(total);
}

void RoleInfo::UpdateSkillUnionInfo(int skillCategory, const std::vector<SkillUnionResult>& /*merged*/,
                                    const std::vector<SkillUnionResult>& all)
{
    m_SkillUnionInfo[skillCategory] = all;
}

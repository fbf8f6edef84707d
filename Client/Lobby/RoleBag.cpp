/*
 * Holds and changes the role's items, worn equipment and robots. The lookups walk the lists in
 * order and return either copies or pointers that the bag still owns, so such a pointer is good
 * only while its entry stays in the bag. MountBattleRobot, HeroEquipmentMounted and ItemAdded take
 * the write lock themselves; the smaller changing methods do not, and ItemAdded calls AddItemData
 * and SortItems under its own lock. Changes to the item list are announced to the windows by
 * events from AddItemData and SortItems.
 */
#include "Client/Lobby/RoleBag.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/SaturatingCount.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

RoleBag::RoleBag() = default;
RoleBag::~RoleBag() = default;

std::string RoleBag::ItemCountName(int itemId) { return "item " + std::to_string(itemId); }

void RoleBag::GrowStack(ItemDataInfo& stack, int amount)
{
    stack.SetItemNum(AddToCount(stack.ItemNum(), amount, ItemCountName(stack.ItemId())));
}

std::unique_ptr<ItemDataInfo> RoleBag::GetItemData(int itemId, int randomProperty) const
{
    if (!ItemConfigProvider::Instance().GetDataById(itemId))
        return nullptr;
    for (const auto& item : m_Items) {
        if (item->ItemId() != itemId || item->RandomProperty() != randomProperty)
            continue;
        // The caller gets a separate object, so changing its count or attributes leaves the bag as
        // it was.
        auto copy = std::make_unique<ItemDataInfo>(item->ItemId(), item->ItemGuid(), item->ItemNum());
        copy->RandomAttrs() = item->RandomAttrs();
        return copy;
    }
    return nullptr;
}

int RoleBag::GetItemCount(int itemId, int randomProperty) const
{
    for (const auto& item : m_Items)
        if (item->ItemId() == itemId && item->RandomProperty() == randomProperty)
            return item->ItemNum();
    return 0;
}

int RoleBag::GetItemNumByItemId(int itemId) const
{
    int sum = 0;
    // Random properties are ignored here, unlike in GetItemCount. The sum saturates: 2147483000
    // plus 1000 gives 2147483647 instead of wrapping to a negative count.
    for (const auto& item : m_Items)
        if (item && item->ItemId() == itemId)
            sum = SaturatingAdd(sum, item->ItemNum()).Value;
    return sum;
}

void RoleBag::AddItemData(std::unique_ptr<ItemDataInfo> item)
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
    // An item without a table row is appended, since its stack limit is unknown. When the held
    // stack grows instead, the new record is destroyed as the parameter goes out of scope.
    if (held && row && row->m_MaxStack > 1)
        GrowStack(*held, item->ItemNum());
    else
        m_Items.push_back(std::move(item));
    if (WorldSystem::Instance().Scenes().IsPureClientScene())
        GfxSystem::PublishGfxEvent(GfxTopics::GeItemChange);
}

void RoleBag::ReduceItemData(int itemId, int randomProperty, int count)
{
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        ItemDataInfo& item = **it;
        if (item.ItemId() != itemId || item.RandomProperty() != randomProperty)
            continue;
        // Only the last matching entry is tried: with entries of 5 and then 2, reducing by 3 meets
        // the 2 first, changes nothing and leaves the 5 alone.
        if (item.ItemNum() >= count)
            item.SetItemNum(SubtractFromCount(item.ItemNum(), count, ItemCountName(itemId)));
        return;
    }
}

void RoleBag::SortItems()
{
    // Tuples compare field by field, and negating the rank puts high ranks first: ranks 3 and 1
    // become -3 and -1. An item without a table row sorts as category 0, rank 0.
    const auto key = [](const ItemDataInfo& item) {
        const ItemConfig* row = item.GetItemConfig();
        const int category = row ? static_cast<int>(row->m_ItemCategory) : 0;
        const int rank = row ? row->m_PropertyRank : 0;
        return std::make_tuple(category, -rank, item.ItemId(), item.ItemNum());
    };
    // A stable sort keeps entries with equal keys in their present order, so sorting again does
    // not shuffle them.
    std::stable_sort(m_Items.begin(), m_Items.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    GfxSystem::PublishGfxEvent(GfxTopics::GeSortItems);
}

void RoleBag::RemoveItems(int itemId, int count)
{
    for (const auto& item : m_Items) {
        if (count <= 0)
            return;
        if (item->ItemId() != itemId)
            continue;
        // Each entry gives what it can: taking 5 from entries of 3 and 4 leaves 0 and 2. Nothing
        // is erased, so the loop's iterators stay valid, but other code must expect entries with a
        // count of 0.
        const int taken = std::min(count, item->ItemNum());
        item->SetItemNum(item->ItemNum() - taken);
        count -= taken;
    }
}

std::vector<RoleEquipInfo*> RoleBag::GetAllEquipItemInfo() const
{
    std::vector<RoleEquipInfo*> list;
    for (const auto& item : m_Items)
        if (item->GetCategory() == static_cast<int>(ItemCategory::kEquipment))
            if (auto* equip = dynamic_cast<RoleEquipInfo*>(item.get()))
                list.push_back(equip);
    return list;
}

std::vector<RoleEquipInfo*> RoleBag::GetEquipItemsByEquipType(int type) const
{
    std::vector<RoleEquipInfo*> list;
    for (RoleEquipInfo* equip : GetAllEquipItemInfo()) {
        const EquipConfig* row = equip->equipConfig();
        if (row && row->m_Type == type)
            list.push_back(equip);
    }
    return list;
}

RoleEquipInfo* RoleBag::GetRoleEquipByGuid(std::uint64_t guid) const
{
    for (const auto& item : m_Items)
        if (item->ItemGuid() == guid)
            if (auto* equip = dynamic_cast<RoleEquipInfo*>(item.get()))
                return equip;
    return nullptr;
}

RobotInfo* RoleBag::GetDepotRobotByIndex(int index) const
{
    // Checked while the index is signed, as a negative one would become a huge value in the cast
    // below.
    if (index < 0 || index >= GetDepotRobotsCount())
        return nullptr;
    return m_DepotRobots[static_cast<std::size_t>(index)].get();
}

RobotInfo* RoleBag::GetRobotByGuid(std::uint64_t guid) const
{
    for (const auto& robot : m_BattleRobots.m_Robots)
        if (robot->guId == guid)
            return robot.get();
    for (const auto& robot : m_DepotRobots)
        if (robot->guId == guid)
            return robot.get();
    return nullptr;
}

RobotEquipInfo* RoleBag::GetRobotEquipByGuid(std::uint64_t guid, std::uint64_t robotGuid) const
{
    RobotInfo* robot = GetRobotByGuid(robotGuid);
    if (!robot)
        return nullptr;
    for (const auto& equip : robot->equips)
        if (equip->ItemGuid() == guid)
            return equip.get();
    return nullptr;
}

void RoleBag::MountBattleRobot(std::uint64_t guid, int slot)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto& depot = m_DepotRobots;
    auto it =
        std::find_if(depot.begin(), depot.end(), [guid](const auto& robot) { return robot && robot->guId == guid; });
    if (it == depot.end()) {
        LogSystem::Warn("HandleMountBattleRobotResult: no robot {0} in the warehouse", guid);
        return;
    }
    // Ownership is taken out first, because erasing the element would otherwise destroy the robot.
    std::unique_ptr<RobotInfo> robot = std::move(*it);
    depot.erase(it);
    auto& line = m_BattleRobots.m_Robots;
    auto held = std::find_if(line.begin(), line.end(), [slot](const auto& r) { return r && r->slotPosition == slot; });
    if (held != line.end()) {
        (*held)->slotPosition = -1;
        // If robot A holds slot 2 and B is mounted there, A ends in the warehouse with slot -1 and
        // B in the line-up with slot 2. The push may move the warehouse's storage, which is
        // harmless as its iterator is no longer used.
        depot.push_back(std::move(*held));
        line.erase(held);
    }
    robot->slotPosition = slot;
    line.push_back(std::move(robot));
}

std::optional<int> RoleBag::HeroEquipmentMounted(int itemId, int randomProperty, int position)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    if (position < 0 || position >= c_HeroEquipmentCount)
        return std::nullopt;
    // The count is tested because RemoveItems leaves entries at 0, and such an entry has nothing
    // to wear.
    auto entry = std::find_if(m_Items.begin(), m_Items.end(), [&](const auto& item) {
        return item->ItemId() == itemId && item->RandomProperty() == randomProperty && item->ItemNum() > 0;
    });
    if (entry == m_Items.end())
        return std::nullopt;
    ItemDataInfo& item = **entry;
    // Copied before the count changes, since erasing the entry below destroys the item this
    // reference points to.
    const HeroEquipment worn{itemId, item.GetLevel(), randomProperty, item.ItemGuid()};
    if (item.ItemNum() > 1)
        item.SetItemNum(item.ItemNum() - 1);
    else
        m_Items.erase(entry);
    HeroEquipment& slot = m_HeroEquipments[static_cast<std::size_t>(position)];
    if (slot.m_ItemId > 0) {
        // The old piece returns as an entry of its own with count 1, not merged into a stack. It
        // must be built before the slot is overwritten.
        auto back = std::make_unique<ItemDataInfo>(slot.m_ItemId, slot.m_ItemGuid, 1);
        back->SetRandomProperty(slot.m_RandomProperty);
        m_Items.push_back(std::move(back));
    }
    slot = worn;
    SortItems();
    return worn.m_Level;
}

void RoleBag::ItemAdded(std::unique_ptr<ItemDataInfo> item)
{
    // Adding and sorting share one lock, so a reader that locks never finds the new item in an
    // unsorted bag.
    auto lock = LobbyClient::Instance().LockForWrite();
    AddItemData(std::move(item));
    SortItems();
}

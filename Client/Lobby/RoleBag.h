#pragma once
// The role's bag (the Items and AllItems of the windows), the hero's worn
// equipment and the robots of the battle line-up and the warehouse: what the
// role holds.  Written on the logic thread under LobbyClient's write lock,
// read like the rest of the role (see RoleInfo.h); each datum is a public
// field named m_ + the name the windows use for it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"

// What the hero wears on one of its nine equipment positions (0 the weapon, 1
// to 8 armour); item id 0 for an empty position.
struct HeroEquipment {
    int m_ItemId = 0;
    int m_Level = 0;
    int m_RandomProperty = 0;
    std::uint64_t m_ItemGuid = 0;
};

class RoleBag {
public:
    static constexpr int c_HeroEquipmentCount = 9;

    RoleBag();
    ~RoleBag();
    RoleBag(const RoleBag&) = delete;
    RoleBag& operator=(const RoleBag&) = delete;

    // ---- items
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
    // The sum of the counts of every entry of that id, held at the 32-bit
    // limits.
    int GetItemNumByItemId(int itemId) const;
    // A held item of the same id that stacks (m_MaxStack > 1) grows by the
    // record's count (GrowStack) and the record is dropped; otherwise it is
    // appended.
    // Publishes "ge_item_change" ("item") in a pure-client scene.
    void AddItemData(std::unique_ptr<ItemDataInfo> item);
    // From the last entry backwards, the first with that id and property loses
    // count when it holds at least that many; otherwise nothing changes.
    void ReduceItemData(int itemId, int randomProperty, int count);
    // A stack grows by an amount (a negative one takes): the sum holds at the
    // 32-bit limits, with one warning naming the item when it does.
    static void GrowStack(ItemDataInfo& stack, int amount);
    // "item 104": how the warnings of a held count name an item.
    static std::string ItemCountName(int itemId);
    // Category ascending, then m_PropertyRank descending, item id ascending,
    // count ascending; publishes "ge_sort_items" ("bag").
    void SortItems();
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

    // ---- what the lobby's results change; each takes the player data's
    // write lock for the whole change.
    // A warehouse robot goes into the battle slot; the robot that held the
    // slot goes to the warehouse.
    void MountBattleRobot(std::uint64_t guid, int slot);
    // An item the lobby added joins the bag, which is sorted again.
    void ItemAdded(std::unique_ptr<ItemDataInfo> item);
    // The lobby put the bag item of that id and property on a hero position:
    // one of it leaves the bag for the position, what the position wore
    // returns to the bag, and the items are sorted.  The worn item's level,
    // or nothing (and no change) when the bag holds no such item or the
    // position is not 0 to 8.
    std::optional<int> HeroEquipmentMounted(int itemId, int randomProperty, int position);

    std::vector<std::unique_ptr<ItemDataInfo>> m_Items;
    std::array<HeroEquipment, c_HeroEquipmentCount> m_HeroEquipments{};
    BattleRobotsInfo m_BattleRobots;
    std::vector<std::unique_ptr<RobotInfo>> m_DepotRobots;
};

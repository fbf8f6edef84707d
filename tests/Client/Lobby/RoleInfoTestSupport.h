#pragma once
// A world on fresh tables (see WorldFixture) with a small item, equipment and
// robot table, and a role to work on.

#include <sstream>
#include <string>

#include "../../Common/Support/FreshDataTables.h"
#include "../World/WorldFixture.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"

namespace RoleInfoTests {

// Items: 501 stacks (category 3), 502 does not (category 3, rank 2), 601 and
// 602 are equipment pieces (category 2) of equipment rows 61 and 62 (the next
// level of 61), 200001 and 200007 are currency items.
constexpr int c_Stacking = 501;
constexpr int c_Single = 502;
constexpr int c_Equip = 601;
constexpr int c_EquipNext = 602;

class RoleInfoFixture : public WorldTests::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\tPropertyRank\n"
                                 "501\tPotion\t3\t0\t99\t1\n"
                                 "502\tBadge\t3\t0\t1\t2\n"
                                 "503\tLowBadge\t3\t0\t1\t0\n"
                                 "601\tGun\t2\t61\t1\t0\n"
                                 "602\tGun+\t2\t62\t1\t0\n"
                                 "200001\tToken\t4\t0\t999\t0\n"
                                 "200007\tMedal\t4\t0\t999\t0\n"
                                 "103\tSilver\t4\t0\t99999\t0\n"
                                 "104\tGold\t4\t0\t99999\t0\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tUpgradeTime\tUpgradePrice\tNextLevelId\n"
                                  "61\t601\tGun\t2\t1\t30000\t40\t62\n"
                                  "62\t602\tGun+\t2\t2\t0\t0\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        std::istringstream robots("Id\tName\tLevel\tUpgradeTime\tUpgradePrice\tNextLevelId\n"
                                  "11\tWalker\t1\t60000\t100\t12\n"
                                  "12\tWalker II\t2\t90000\t200\t13\n"
                                  "13\tWalker III\t3\t0\t0\t0\n");
        RobotConfigProvider::Instance().Load(&robots);
    }

    void AddItem(int itemId, int num, int property = 0, std::uint64_t guid = 0)
    {
        auto item = std::make_unique<ItemDataInfo>(itemId, guid, num);
        item->SetRandomProperty(property);
        m_Role.Bag().m_Items.push_back(std::move(item));
    }
    std::vector<std::pair<int, int>> Bag() const
    {
        std::vector<std::pair<int, int>> bag;
        for (const auto& item : m_Role.Bag().m_Items)
            bag.emplace_back(item->ItemId(), item->ItemNum());
        return bag;
    }

    FreshDataTables m_Tables;
    RoleInfo m_Role;
};

}  // namespace RoleInfoTests

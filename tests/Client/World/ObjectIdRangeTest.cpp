// The object ids the client hands out itself come from blocks that never
// overlap: the player's hero, the city users, the NPCs made off and on the
// client, the player's robots in the simulated room and the room's AI users.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Client/World/AiClientRoomManager.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

// One run of object ids with both ends included, so a block holding a single id has first equal to
// last, as the hero's 1 to 1 does.
struct IdBlock {
    const char* name;
    long long first;
    long long last;  // included
};

// The End constant and each start plus c_MaxIdNum name the id just past their block, so 1 is taken
// off to get the included last id. The AI users' block has no end constant here and runs up to
// 0x7fffffff, the largest 32-bit signed int.
std::vector<IdBlock> Blocks()
{
    using Room = AiClientRoomManager;
    return {
        {"hero and the player's own robot outside the room", 1, 1},
        {"city users", 2, NpcManager::c_StartId - 1},
        {"NPCs made off the client", NpcManager::c_StartId, NpcManager::c_StartId + NpcManager::c_MaxIdNum - 1},
        {"NPCs made on the client", NpcManager::c_StartId_Client,
         NpcManager::c_StartId_Client + NpcManager::c_MaxIdNum - 1},
        {"the player's robots and items in the simulated room", Room::c_PlayerRobotIdStart,
         Room::c_PlayerRobotIdEnd - 1},
        {"AI users, their mechas and items in the simulated room", Room::c_StartFakeGuid + 1, 0x7fffffffLL},
    };
}

TEST(ObjectIdRangeTest, TheBlocksDoNotOverlap)
{
    const std::vector<IdBlock> blocks = Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // A block whose last lies below its first could pass the comparison below without meaning
        // anything, so the order is checked first.
        EXPECT_LE(blocks[i].first, blocks[i].last) << blocks[i].name;
        // Starting at i + 1 compares each pair once and never a block with itself.
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            // Both ends are included, so the comparison is strict: 1 to 1 and a block from 2 are
            // apart because 1 < 2, while sharing a single id makes both sides false.
            const bool apart = blocks[i].last < blocks[j].first || blocks[j].last < blocks[i].first;
            EXPECT_TRUE(apart) << blocks[i].name << " / " << blocks[j].name;
        }
    }
}

TEST(ObjectIdRangeTest, ThePlayersRobotsAndItemsTakeDistinctIdsOfTheirBlock)
{
    // Robots and items go into the same set, so an item's id that equals some robot's id is caught
    // as well as two equal item ids. With 100 slots of one robot and 99 items each, 10000 distinct
    // ids are expected.
    std::set<int> ids;
    for (int slot = 0; slot < 100; ++slot) {
        const int robot = AiClientRoomManager::PlayerRobotId(slot);
        ASSERT_GE(robot, AiClientRoomManager::c_PlayerRobotIdStart) << slot;
        ASSERT_LT(robot, AiClientRoomManager::c_PlayerRobotIdEnd) << slot;
        EXPECT_TRUE(ids.insert(robot).second) << slot;
        for (int item = 0; item < 99; ++item) {
            const int equip = AiClientRoomManager::PlayerEquipId(slot, item);
            ASSERT_GE(equip, AiClientRoomManager::c_PlayerRobotIdStart) << slot << "/" << item;
            ASSERT_LT(equip, AiClientRoomManager::c_PlayerRobotIdEnd) << slot << "/" << item;
            EXPECT_TRUE(ids.insert(equip).second) << slot << "/" << item;
        }
    }
    struct Outside {
        int slot, item;
    };
    // Each pair is one step outside the accepted slots 0 to 99 or items 0 to 98, and has to give
    // -1 instead of an id that belongs to a neighbour.
    for (Outside o : {Outside{-1, 0}, Outside{100, 0}, Outside{0, -1}, Outside{0, 99}}) {
        EXPECT_EQ(AiClientRoomManager::PlayerEquipId(o.slot, o.item), -1) << o.slot << "/" << o.item;
    }
    EXPECT_EQ(AiClientRoomManager::PlayerRobotId(-1), -1);
    EXPECT_EQ(AiClientRoomManager::PlayerRobotId(100), -1);
}

class CityUserIdTest : public WorldFixture { };

TEST_F(CityUserIdTest, CityUsersCountFromTwoBesideThePlayersHero)
{
    ASSERT_TRUE(World().Scenes().ChangeScene(c_City, true));
    DeliverUnits(c_City, "Id\tPos\n1\t20,0,20\n");
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    // The first new user, 9001, is expected at object id 2 and the next, 9002, at 3. The repeated
    // 9001 keeps 2, which is why nothing may be found at 4.
    World().Missions().AddCityUser(9001, 1, "a", 30, 30, 0, "", 0);
    World().Missions().AddCityUser(9002, 1, "b", 31, 31, 0, "", 0);
    World().Missions().AddCityUser(9001, 1, "a", 32, 32, 0, "", 0);  // known: moves
    // Asserted, not just expected, because the nickname check at the end dereferences this result.
    ASSERT_NE(World().Characters().GetMechaInfoById(2), nullptr);
    ASSERT_NE(World().Characters().GetMechaInfoById(3), nullptr);
    EXPECT_EQ(World().Characters().GetMechaInfoById(4), nullptr);
    EXPECT_EQ(World().Characters().GetMechaInfoById(2)->GetNickName(), "a");
}

}  // namespace

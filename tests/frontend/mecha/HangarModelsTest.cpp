// The hangar bays' robot models: a re-bind of the same robot only changes
// the bound pieces (a piece that left is released, a new one bound, an
// unchanged one kept), an empty bay and a bay without its spawn point, a
// shop robot with exactly its initial pieces, and table paths outside the
// resources refused.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/RobotBgModel.h"

namespace FrontendTests {
namespace {

// Each test builds a bay under the model stage's row, turns a robot description into a
// ShowcaseRobot, hands it to the bay's RobotBgModel and reads back the RobotModel and its pieces
// slot by slot. The item and robot tables are small texts loaded in SetUp, so every model path a
// test expects comes from there. Tables and stage are shared singletons, so the stage and the role
// are reset around each test and the tables must be loaded before a bay is given a robot. Refusals
// are counted by their log lines.
class HangarModelsTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        DefineProjectLayers();
        ModelShowManager::ResetForTests();
        // Items 3001 to 3003 carry usable model paths. Item 3009's path climbs out with ".."
        // segments and serves the refusal test alone.
        std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tModel\tMaxStackNum\n"
                                 "3001\tPulse Rifle\t2\t3001\tEquip/PulseRifle\t1\n"
                                 "3002\tArc Blade\t2\t3002\tEquip/ArcBlade\t1\n"
                                 "3003\tRocket Pod\t2\t3003\tEquip/RocketPod\t1\n"
                                 "3009\tStolen\t2\t3009\t../../etc/passwd\t1\n");
        ItemConfigProvider::Instance().Load(&items);
        // Robot 1001 is the sound one, with 3001 and 3003 as its initial pieces. 1002 has an
        // absolute model path and 1003 one with ".." segments; both have empty piece lists, so a
        // refusal logged for them can only concern the robot itself.
        std::istringstream robots("Id\tName\tLevel\tModel\tEquipSlotType\tSlotPos\tInitEquipList\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\t1,1,2\t1,2,3\t3001,3003\n"
                                  "1002\tBroken\t1\t/abs/Robot\t1\t1\t\n"
                                  "1003\tEscaped\t1\tRobot/../../x\t1\t1\t\n");
        RobotConfigProvider::Instance().Load(&robots);
    }
    void TearDown() override
    {
        // The stage and the role are cleared while the hall still stands; the base teardown comes
        // last, mirroring SetUp. The tables member lives on until the fixture object is destroyed.
        ModelShowManager::ResetForTests();
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }
    // Builds a robot with the fixed guid 77 from (item, slot) pairs. A piece's own id is 700 plus
    // its slot, so {3002, 1} becomes piece 701, and the same pair in a later call gives the same
    // id again, which lets a re-bind see an unchanged piece.
    static std::unique_ptr<::RobotInfo> Robot(int config, std::vector<std::pair<int, int>> pieces)
    {
        auto robot = std::make_unique<::RobotInfo>(77, config, 0);
        for (auto [item, slot] : pieces) {
            auto piece = std::make_unique<RobotEquipInfo>(item, 700 + static_cast<std::uint64_t>(slot), 1);
            piece->slot = slot;
            robot->equips.push_back(std::move(piece));
        }
        return robot;
    }
    // A bay under the hangar row, with its spawn point unless asked.
    Engine::GameObject* Bay(bool spawnPoint = true)
    {
        Engine::GameObject* bay = Engine::CreateGameObject("testBay");
        bay->GetTransform().SetParent(&ModelShowManager::Instance().robotsSlotParent()->GetTransform(), false);
        if (spawnPoint) {
            Engine::GameObject* spawn = Engine::CreateGameObject(RobotBgModel::c_SpawnPoint);
            spawn->GetTransform().SetParent(&bay->GetTransform(), false);
        }
        // The component is added last, when the spawn point already hangs under the bay.
        bay->AddComponent<RobotBgModel>();
        return bay;
    }

    FreshDataTables m_Tables;
};

TEST_F(HangarModelsTest, ARebindOfTheSameRobotReleasesBindsAndKeepsPieces)
{
    RobotBgModel& bay = *Bay()->GetComponent<RobotBgModel>();
    // The RobotInfo is a temporary that dies at the end of this statement; from here on only the
    // ShowcaseRobot is used.
    const ShowcaseRobot first = ShowcaseRobot::Of(*Robot(1001, {{3001, 0}, {3002, 1}}));
    bay.SetRobot(&first);
    ASSERT_NE(bay.robot(), nullptr);
    RobotModel* model = bay.robotModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->guid, 77u);
    EXPECT_EQ(model->configId, 1001);
    EXPECT_EQ(model->mode, "Robot/Vanguard");
    EXPECT_EQ(model->GetExistEquipName(0), "Equip/PulseRifle");
    EXPECT_EQ(model->GetExistEquipName(1), "Equip/ArcBlade");
    EXPECT_EQ(model->GetExistEquipName(2), "");
    // Slot 7 lies beyond the robot's three configured slots and still answers with an empty name,
    // like the empty slot 2.
    EXPECT_EQ(model->GetExistEquipName(7), "");
    Engine::GameObject* rifle = model->EquipAt(0);
    Engine::GameObject* blade = model->EquipAt(1);
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(blade, nullptr);
    // Each piece goes with the model.
    EXPECT_TRUE(rifle->GetTransform().IsChildOf(bay.robot()->GetTransform()));

    // The same robot: slot 0 kept, slot 1 released, slot 2 bound.
    Engine::GameObject* robot = bay.robot();
    const ShowcaseRobot second = ShowcaseRobot::Of(*Robot(1001, {{3001, 0}, {3003, 2}}));
    bay.SetRobot(&second);
    // The comparison is by object: the model must not be rebuilt, which is also why `model` and
    // `rifle` from the first binding may be used again below.
    EXPECT_EQ(bay.robot(), robot);
    EXPECT_EQ(model->EquipAt(0), rifle);
    EXPECT_EQ(model->EquipAt(1), nullptr);
    EXPECT_EQ(model->GetExistEquipName(1), "");
    // Either half being false is enough: a released piece may be switched off or may hang
    // somewhere other than under the robot.
    EXPECT_FALSE(blade->ActiveInHierarchy() && blade->GetTransform().IsChildOf(robot->GetTransform()));
    ASSERT_NE(model->EquipAt(2), nullptr);
    EXPECT_EQ(model->GetExistEquipName(2), "Equip/RocketPod");

    // Cleared: the pieces and the model go.
    bay.SetRobot(nullptr);
    EXPECT_EQ(bay.robot(), nullptr);
    EXPECT_FALSE(bay.robotInfo());
}

TEST_F(HangarModelsTest, AnEmptyBayOrOneWithoutItsSpawnPointShowsNoModel)
{
    struct Case {
        const char* name;
        bool spawnPoint;
        bool robot;
    };
    // The second case keeps its robot information although no model can be placed, so robotInfo()
    // having a value does not imply that robot() is non-null.
    const Case cases[] = {{"none on an empty bay", true, false}, {"no spawn point", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RobotBgModel& bay = *Bay(c.spawnPoint)->GetComponent<RobotBgModel>();
        const ShowcaseRobot robot = ShowcaseRobot::Of(*Robot(1001, {{3001, 0}}));
        bay.SetRobot(c.robot ? &robot : nullptr);
        EXPECT_EQ(bay.robot(), nullptr);
        EXPECT_EQ(bay.robotInfo().has_value(), c.robot);
    }
}

TEST_F(HangarModelsTest, AShopRobotShowsExactlyItsInitialPiecesAndNoGuid)
{
    std::istringstream offers("Id\tRobotId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                              "1\t1001\t1\t104\t10\t1\n");
    RobotShopConfigProvider::Instance().Load(&offers);
    RobotBgModel& bay = *Bay()->GetComponent<RobotBgModel>();
    // Offer 1 sells robot 1001. Its initial list "3001,3003" fills slots 0 and 1 in list order, so
    // the rocket pod stands in slot 1 here and slot 2 stays empty.
    bay.SetRobotInShop(RobotShopConfigProvider::Instance().GetRobotShopConfigById(1));
    RobotModel* model = bay.robotModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->guid, 0u);
    EXPECT_EQ(model->configId, 1001);
    EXPECT_EQ(model->GetExistEquipName(0), "Equip/PulseRifle");
    EXPECT_EQ(model->GetExistEquipName(1), "Equip/RocketPod");
    EXPECT_EQ(model->GetExistEquipName(2), "");
    bay.SetRobotInShop(nullptr);
    EXPECT_EQ(bay.robot(), nullptr);
}

TEST_F(HangarModelsTest, TablePathsOutsideTheResourcesAreRefusedWithOneLine)
{
    struct Case {
        const char* path;
        bool sound;
    };
    // A ".." counts only as a whole segment, so "Robot/a..b" passes. Backslashes separate segments
    // as slashes do, and a leading slash or a drive letter is refused.
    const Case paths[] = {
        {"Robot/Vanguard", true}, {"../x", false}, {"Robot/../../x", false}, {"/abs/Robot", false}, {"C:/x", false},
        {"Robot/a..b", true},     {"..", false},   {"Robot\\..\\x", false}};
    for (const Case& c : paths) {
        ClearLog();
        EXPECT_EQ(IsResourcePath(c.path, "robot"), c.sound) << c.path;
        EXPECT_EQ(LogLinesWith("outside the resources").size(), c.sound ? 0u : 1u) << c.path;
    }
    for (int config : {1002, 1003}) {
        // The log is emptied for each robot, so the count of one below belongs to this binding
        // alone.
        ClearLog();
        RobotBgModel& bay = *Bay()->GetComponent<RobotBgModel>();
        const ShowcaseRobot robot = ShowcaseRobot::Of(*Robot(config, {}));
        bay.SetRobot(&robot);
        EXPECT_EQ(bay.robot(), nullptr) << config;
        EXPECT_EQ(LogLinesWith("outside the resources").size(), 1u) << config;
    }
    // A piece with such a path is not bound; the robot stands.
    ClearLog();
    RobotBgModel& bay = *Bay()->GetComponent<RobotBgModel>();
    const ShowcaseRobot armed = ShowcaseRobot::Of(*Robot(1001, {{3009, 0}, {3002, 1}}));
    bay.SetRobot(&armed);
    ASSERT_NE(bay.robotModel(), nullptr);
    EXPECT_EQ(bay.robotModel()->EquipAt(0), nullptr);
    EXPECT_NE(bay.robotModel()->EquipAt(1), nullptr);
    // One line for two pieces: 3009 in slot 0 is refused and logged, while 3002 in slot 1 is bound
    // without a message.
    EXPECT_EQ(LogLinesWith("outside the resources").size(), 1u);
}

}
}

// The robot development window: the slot widgets placed by the robot row's
// widget positions, the robot's figures, the swipes through the row it was
// opened on, the weapon list of a slot (the mounted piece first, levels by
// the item's exact id), replace and unmount and their answers, the level-up
// buttons, and the state each opening starts with.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HangarFixture.h"
#include "HangarWindowSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/RobotBgModel.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotLevelUpWindow.h"
#include "frontend/mecha/RobotsDevelopWindow.h"
#include "frontend/mecha/SlotShowWindow.h"

namespace FrontendTests {
namespace {

constexpr std::uint64_t c_Vanguard = 100;
constexpr std::uint64_t c_Strider = 101;
constexpr std::uint64_t c_Bulwark = 300;

class RobotsDevelopTest : public HangarFixture {
protected:
    void SetUp() override
    {
        HangarFixture::SetUp();
        // Item 3011's exact id names row 3012 (level 2); its own id names row
        // 3011 (level 1).
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\tMaxStackNum\n"
                                 "3001\tPulse Rifle\ticon_equip_3001\t2\t3001\t1\n"
                                 "3003\tRocket Pod\ticon_equip_3003\t2\t3003\t1\n"
                                 "3004\tFlak Cannon\ticon_equip_3004\t2\t3004\t1\n"
                                 "3011\tPulse Rifle II\ticon_equip_3011\t2\t3012\t1\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tReloadDuration\tAddAd\tAddAttackRange\t"
                                  "Desc\tNextLevelId\n"
                                  "3001\t3001\tPulse Rifle\t1\t1\t2.5\t1550\t3000\tA rifle.\t0\n"
                                  "3003\t3003\tRocket Pod\t2\t2\t4\t4000\t6000\tRockets.\t0\n"
                                  "3004\t3004\tFlak Cannon\t2\t3\t1.25\t2500\t1500\tFlak.\t0\n"
                                  "3011\t3011\tPulse Rifle II\t1\t1\t2\t1600\t3000\tFaster.\t3012\n"
                                  "3012\t3012\tPulse Rifle II\t1\t2\t2\t1700\t3000\tFaster.\t3013\n"
                                  "3013\t3013\tPulse Rifle II\t1\t3\t2\t1800\t3000\tFaster.\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        // The Vanguard's three slots at widgets 1 to 3; the Strider's slot 0
        // at widget 2 and slot 1 at a position no widget has; the Bulwark's
        // four in reverse.
        std::istringstream robots(
            "Id\tName\tLevel\tModel\tAddHpMax\tAddSpd\tEquipSlotType\tUiPos\tNextLevelId\t"
            "RobotIntroduce1\tRobotIntroduce2\n"
            "1001\tVanguard\t1\tRobot/Vanguard\t200000\t600\t1,1,2\t1,2,3\t1011\tFront.\tArmour.\n"
            "1011\tVanguard\t2\tRobot/Vanguard\t250000\t620\t1,1,2\t1,2,3\t0\tFront.\tArmour.\n"
            "1002\tStrider\t1\tRobot/Strider\t150000\t750\t2,1\t2,5\t0\tFast.\tLight.\n"
            "1003\tBulwark\t1\tRobot/Bulwark\t300000\t500\t2,2,3,3\t4,3,2,1\t0\tHeavy.\tSlow.\n");
        RobotConfigProvider::Instance().Load(&robots);
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_SlotCount = 3;
        auto vanguard = std::make_unique<::RobotInfo>(c_Vanguard, 1001, 0);
        auto rifle = std::make_unique<RobotEquipInfo>(3001, 401, 1);
        rifle->robotId = c_Vanguard;
        rifle->slot = 0;
        vanguard->equips.push_back(std::move(rifle));
        role->Bag().m_BattleRobots.m_Robots.push_back(std::move(vanguard));
        role->Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<::RobotInfo>(c_Strider, 1002, 1));
        role->Bag().m_DepotRobots.push_back(std::make_unique<::RobotInfo>(c_Bulwark, 1003, -1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3004, 501, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3011, 502, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3001, 503, 1));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    RobotsDevelopWindow& Develop() { return Controller().getUI<RobotsDevelopWindow>(); }
    float RigX() { return ModelShowManager::Instance().cameraObj()->GetTransform().Position().x; }
    std::vector<std::string> Tips() { return Controller().getUI<FloatTipsWindow>().Messages(); }
    std::vector<std::uint64_t> Listed()
    {
        std::vector<std::uint64_t> guids;
        for (const auto& piece : Develop().ListedPieces())
            guids.push_back(piece.Guid);
        return guids;
    }
    std::string RowName(int row)
    {
        Engine::Transform& rows =
            HangarChild(Develop(), "equipListPanel/Scroll View/Viewport/equipList")->GetTransform();
        return rows.GetChild(row)->Find("name")->GetGameObject().GetComponent<Ui::Text>()->GetText();
    }
    static std::string Widget(int u, const char* part)
    {
        return "robotEquipPanel/equips/equip" + std::to_string(u) + "/" + part;
    }

    FreshDataTables m_Tables;
};

// Widget u shows the first slot whose position is u; a position outside 1
// to 4 has none; the widgets of listed positions only are shown.
TEST_F(RobotsDevelopTest, TheSlotWidgetsFollowTheRobotRowsPositions)
{
    struct Case {
        const char* name;
        bool warehouse;
        int index;
        std::vector<int> slotsByWidget;  // -1: hidden
        const char* speed;
    };
    const Case cases[] = {
        {"three slots", false, 0, {0, 1, 2, -1}, "216KM/H"},
        {"fewer positions, one outside", false, 1, {-1, 0, -1, -1}, "270KM/H"},
        {"four in reverse", true, 0, {3, 2, 1, 0}, "180KM/H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.warehouse)
            Develop().OpenDevelopWarehouseRobots(c.index);
        else
            Develop().OpenDevelopBattleRobots(c.index);
        ASSERT_TRUE(Develop().IsOpen());
        for (int u = 1; u <= RobotsDevelopWindow::Max_Equip_Count; ++u) {
            const auto& view = Develop().SlotViews().at(static_cast<std::size_t>(u - 1));
            const int slot = c.slotsByWidget.at(static_cast<std::size_t>(u - 1));
            EXPECT_EQ(HangarShown(Develop(), "robotEquipPanel/equips/equip" + std::to_string(u)), slot >= 0) << u;
            EXPECT_EQ(view.Slot, slot) << u;
        }
        EXPECT_EQ(HangarText(Develop(), "robotBottomPanel/speedNum/num"), c.speed);
    }
    // The Vanguard's slot 0 holds its rifle: name, level and type; slot 1 is empty.
    Develop().OpenDevelopBattleRobots(0);
    EXPECT_TRUE(HangarShown(Develop(), Widget(1, "disEmpty")));
    EXPECT_FALSE(HangarShown(Develop(), Widget(1, "empty")));
    EXPECT_EQ(HangarText(Develop(), Widget(1, "disEmpty/name")), "Pulse Rifle");
    EXPECT_EQ(HangarText(Develop(), Widget(1, "disEmpty/level")), "Lv.1");
    EXPECT_EQ(HangarText(Develop(), Widget(1, "type")), "Light");
    EXPECT_FALSE(HangarShown(Develop(), Widget(2, "disEmpty")));
    EXPECT_TRUE(HangarShown(Develop(), Widget(2, "empty")));
    EXPECT_EQ(HangarText(Develop(), "robotBottomPanel/hpNum/num"), "2K");
}

// Swipes move one robot and 2 units; at either end nothing moves.
TEST_F(RobotsDevelopTest, SwipesStepThroughTheRowItWasOpenedOnAndStopAtBothEnds)
{
    Develop().OpenDevelopBattleRobots(0);
    EXPECT_FLOAT_EQ(RigX(), 0.0f);
    struct Step {
        bool left;
        int index;
        float rig;
        std::uint64_t guid;
    };
    const Step steps[] = {{false, 0, 0.0f, c_Vanguard},
                          {true, 1, 2.0f, c_Strider},
                          {true, 1, 2.0f, c_Strider},
                          {false, 0, 0.0f, c_Vanguard}};
    for (const Step& s : steps) {
        Develop().OnRobotsSlidingEnd(s.left);
        EXPECT_EQ(Develop().curCheckedRobotIndex(), s.index);
        EXPECT_FLOAT_EQ(RigX(), s.rig);
        ASSERT_TRUE(Develop().curCheckedRobotInfo());
        EXPECT_EQ(Develop().curCheckedRobotInfo()->Guid, s.guid);
    }
    // One warehouse robot: no step either way.
    Develop().OpenDevelopWarehouseRobots(0);
    for (bool left : {true, false}) {
        Develop().OnRobotsSlidingEnd(left);
        EXPECT_EQ(Develop().curCheckedRobotIndex(), 0);
        EXPECT_FLOAT_EQ(RigX(), 0.0f);
    }
}

// A slot's list: the piece mounted there first (unmount), then the bag's
// pieces of the slot's type in bag order (replace); levels by exact id.
TEST_F(RobotsDevelopTest, TheWeaponListPutsTheMountedPieceFirstAndMountsOrUnmountsIt)
{
    Develop().OpenDevelopBattleRobots(0);
    HangarClick(Develop(), Widget(1, "bg"));
    EXPECT_TRUE(Develop().WeaponListShown());
    EXPECT_FALSE(HangarShown(Develop(), "robotEquipPanel"));
    EXPECT_FALSE(HangarShown(Develop(), "robotBottomPanel"));
    EXPECT_EQ(Develop().curCheckedEquipSlot(), 0);
    EXPECT_EQ(Develop().curCheckedEquipType(), 1);
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{401, 502, 503}));
    EXPECT_EQ(RowName(0), "Lv.1  <color=#FF8C26>Pulse Rifle</color>");
    // A list row's level is the row of the item id itself.
    EXPECT_EQ(RowName(1), "Lv.1  <color=#FF8C26>Pulse Rifle II</color>");
    ASSERT_TRUE(Develop().curCheckedItem());
    EXPECT_TRUE(Develop().curCheckedItem()->Mounted);
    EXPECT_TRUE(HangarShown(Develop(), "equipBottomPanel/unMountBtn"));
    EXPECT_FALSE(HangarShown(Develop(), "equipBottomPanel/replaceBtn"));
    EXPECT_EQ(HangarText(Develop(), "equipBottomPanel/damageNum/num"), "15.5");
    EXPECT_EQ(HangarText(Develop(), "equipBottomPanel/attackDis/num"), "30m");
    EXPECT_EQ(HangarText(Develop(), "equipBottomPanel/reloadTime/num"), "2.5s");
    HangarClick(Develop(), "equipBottomPanel/helpBtn");
    EXPECT_TRUE(HangarShown(Develop(), "equipHelpPanel"));
    EXPECT_EQ(HangarText(Develop(), "equipHelpPanel/bg/name"), "Pulse Rifle");
    EXPECT_EQ(HangarText(Develop(), "equipHelpPanel/bg/type"), "Light");
    EXPECT_EQ(HangarText(Develop(), "equipHelpPanel/bg/content"), "A rifle.");
    HangarClick(Develop(), "equipHelpPanel/bg/closeBtn");
    EXPECT_FALSE(HangarShown(Develop(), "equipHelpPanel"));

    // A bag piece: replace, with the robot's guid, the piece's and the slot.
    Develop().OnWeaponScrollPosChanged(1);
    EXPECT_FALSE(HangarShown(Develop(), "equipBottomPanel/unMountBtn"));
    EXPECT_TRUE(HangarShown(Develop(), "equipBottomPanel/replaceBtn"));
    HangarClick(Develop(), "equipBottomPanel/replaceBtn");
    const auto mounts = Recorder().Of(LogicTopics::GeMountRobotEquip);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->Arg<std::int64_t>(0), static_cast<std::int64_t>(c_Vanguard));
    EXPECT_EQ(mounts[0]->Arg<std::int64_t>(1), 502);
    EXPECT_EQ(mounts[0]->Arg<std::int32_t>(2), 0);
    // A refusal keeps the list; success returns to the robot.
    GfxSystem::PublishGfxEvent(GfxTopics::GeMountRobotEquipResult, 5, static_cast<std::int64_t>(c_Vanguard), 0);
    GfxSystem::Tick();
    EXPECT_TRUE(Develop().WeaponListShown());
    GfxSystem::PublishGfxEvent(GfxTopics::GeMountRobotEquipResult, 0, static_cast<std::int64_t>(c_Vanguard), 0);
    GfxSystem::Tick();
    EXPECT_FALSE(Develop().WeaponListShown());
    EXPECT_TRUE(HangarShown(Develop(), "robotEquipPanel"));
    EXPECT_TRUE(HangarShown(Develop(), "robotBottomPanel"));

    // The mounted piece: unmount with the robot's guid and the slot.
    HangarClick(Develop(), Widget(1, "bg"));
    HangarClick(Develop(), "equipBottomPanel/unMountBtn");
    const auto unmounts = Recorder().Of(LogicTopics::GeUnmountRobotEquip);
    ASSERT_EQ(unmounts.size(), 1u);
    EXPECT_EQ(unmounts[0]->Arg<std::int64_t>(0), static_cast<std::int64_t>(c_Vanguard));
    EXPECT_EQ(unmounts[0]->Arg<std::int32_t>(1), 0);

    // A slot of another type: its own list, nothing mounted there.
    Develop().OpenDevelopBattleRobots(0);
    HangarClick(Develop(), Widget(3, "bg"));
    EXPECT_EQ(Develop().curCheckedEquipType(), 2);
    EXPECT_EQ(Listed(), std::vector<std::uint64_t>{501});
}

// Each opening starts with the robot's panels and no piece chosen; the
// weapon slot chosen last stays until another is chosen.
TEST_F(RobotsDevelopTest, EachOpeningStartsAgainWithTheRobot)
{
    Develop().OpenDevelopBattleRobots(0);
    HangarClick(Develop(), Widget(1, "bg"));
    HangarClick(Develop(), "robotBottomPanel/helpBtn");
    ASSERT_TRUE(Develop().curCheckedItem());
    Develop().Close();
    Develop().OpenDevelopWarehouseRobots(0);
    EXPECT_EQ(Develop().curRobotsType(), DevelopRobotsType::warehouse);
    EXPECT_EQ(Develop().curCheckedEquipSlot(), 0);
    EXPECT_FALSE(Develop().curCheckedItem());
    EXPECT_FALSE(Develop().WeaponListShown());
    EXPECT_FALSE(HangarShown(Develop(), "robotHelpPanel"));
    EXPECT_EQ(Develop().curCheckedRobotInfo()->Guid, c_Bulwark);
    HangarClick(Develop(), "robotBottomPanel/helpBtn");
    EXPECT_EQ(HangarText(Develop(), "robotHelpPanel/bg/name"), "Bulwark");
    EXPECT_EQ(HangarText(Develop(), "robotHelpPanel/bg/content1"), "Heavy.");
    // Its widget 1 stands for a heavy slot, which nothing in the bag fits:
    // an empty list offers neither replace nor unmount, and sends nothing.
    HangarClick(Develop(), Widget(1, "bg"));
    EXPECT_EQ(Develop().curCheckedEquipSlot(), 3);
    EXPECT_TRUE(Develop().ListedPieces().empty());
    EXPECT_FALSE(HangarShown(Develop(), "equipBottomPanel/replaceBtn"));
    EXPECT_FALSE(HangarShown(Develop(), "equipBottomPanel/unMountBtn"));
    Develop().OnClickEquipReplaceBtn();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeMountRobotEquip).empty());
}

// The level-up buttons: a running upgrade answers "Workshop Busying", the
// top level "Top Level"; otherwise the level-up window opens on the robot
// or the piece.
TEST_F(RobotsDevelopTest, TheLevelUpButtonsAnswerABusyWorkshopAndTheTopLevel)
{
    // The Strider (index 1) has no next level; the Vanguard (0) has.
    for (const LevelUpCase& c : c_LevelUpCases) {
        SCOPED_TRACE(c.name);
        SetWorkshopBusy(c.busy, 503);
        Develop().OpenDevelopBattleRobots(c.index);
        const std::size_t before = Tips().size();
        HangarClick(Develop(), "robotBottomPanel/levelUpBtn");
        EXPECT_EQ(TipsAfter(Tips(), before), ExpectedTips(c));
        RobotLevelUpWindow& levelUp = Controller().getUI<RobotLevelUpWindow>();
        EXPECT_EQ(levelUp.IsOpen(), c.opens);
        if (c.opens) {
            ASSERT_TRUE(levelUp.curRobotInfo());
            EXPECT_EQ(levelUp.curRobotInfo()->Guid, c_Vanguard);
            levelUp.Close();
        }
    }
    // The mounted rifle has no next level; the bag's Pulse Rifle II has.
    Develop().OpenDevelopBattleRobots(0);
    HangarClick(Develop(), Widget(1, "bg"));
    std::size_t before = Tips().size();
    HangarClick(Develop(), "equipBottomPanel/levelUpBtn");
    EXPECT_EQ(Tips().size(), before + 1);
    EXPECT_EQ(Tips().back(), "Top Level");
    Develop().OnWeaponScrollPosChanged(1);
    HangarClick(Develop(), "equipBottomPanel/levelUpBtn");
    EquipLevelUpWindow& equipLevelUp = Controller().getUI<EquipLevelUpWindow>();
    ASSERT_TRUE(equipLevelUp.IsOpen());
    ASSERT_TRUE(equipLevelUp.curEquipInfo());
    EXPECT_EQ(equipLevelUp.curEquipInfo()->Guid, 502u);
}

// The garage's develop button opens the window on the slot chosen there.
TEST_F(RobotsDevelopTest, TheGarageOpensItOnTheChosenBattleSlot)
{
    SlotShowWindow& garage = Controller().getUI<SlotShowWindow>();
    garage.Open();
    RobotBgModel* bay = ModelShowManager::Instance().Bay(1 + ModelShowManager::CompensationModelNum);
    ASSERT_NE(bay, nullptr);
    garage.OnValueChangedRobot(true, *bay);
    HangarClick(garage, "operationPanel/developBtn");
    ASSERT_TRUE(Develop().IsOpen());
    EXPECT_EQ(Develop().curRobotsType(), DevelopRobotsType::battle);
    EXPECT_EQ(Develop().curCheckedRobotIndex(), 1);
    EXPECT_EQ(Develop().curCheckedRobotInfo()->Guid, c_Strider);
    EXPECT_FALSE(garage.IsOpen());
}

}
}

// The hangar behind the hall windows: its bay and rig templates, the bay
// layout of the three views, the baked pictures (one per battle slot, kept
// by the robot's key, with the camera put back after every bake), the
// robot pictures in the player centre, and the taps and swipes on its
// models driven by injected input.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/PlayerCenterWindow.h"
#include "frontend/hallui/RobotBgModel.h"

namespace FrontendTests {
namespace {

// A template-check row for an object that is not a window's widget.
template <class T>
WidgetPath HangarRow(std::string_view path)
{
    // Neither lambda captures anything: the component type T is fixed when the template is
    // instantiated, so a row needs no state beyond its path. Carries is true when the object found
    // at the path has a T.
    WidgetPath row;
    row.Path = path;
    row.Type = []() -> const Engine::ComponentType& { return Engine::ComponentType::Of<T>(); };
    row.Carries = [](const Engine::GameObject& object) { return object.GetComponent<T>() != nullptr; };
    return row;
}

// Any object: the row asks only that the path exists.
WidgetPath HangarNodeRow(std::string_view path) { return HangarRow<Engine::Transform>(path); }

// Guids of the two battle robots that LogIn puts in slots 0 and 2. The warehouse robots start at
// 600 and 700, so a look-up by guid can't hit the wrong robot.
constexpr std::uint64_t c_HangarFirst = 500;
constexpr std::uint64_t c_HangarThird = 502;

// Shared set-up for the hangar tests. SetUp loads the tables, and a test then calls LogIn to
// provide a role and one of the Show methods to build the bays. The helpers below read the
// ModelShowManager singleton, so they describe whichever view was shown last.
class HangarTest : public HallFixture {
protected:
    // The base fixture goes first, then the layers, and then the manager is reset. The manager is
    // a singleton whose baked pictures and keys survive Destroy, so without the reset a picture
    // from an earlier test could make a bake be skipped here.
    void SetUp() override
    {
        HallFixture::SetUp();
        DefineProjectLayers();
        ModelShowManager::ResetForTests();
        // ExactId links an item to its equipment row: item 601 has ExactId 2001, which is the
        // EquipId below. That is why the robot keys in the tests contain 2001 and not 601.
        std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\tPropertyRank\n"
                                 "601\tGun\t2\t2001\t1\t0\n"
                                 "602\tShield\t2\t2002\t1\t0\n"
                                 "603\tBlade\t2\t2003\t1\t0\n");
        ItemConfigProvider::Instance().Load(&items);
        // The shield is the one piece with level 3. The player centre test expects "<3> Shield",
        // which separates the level in this table from the 1 passed when the piece is created.
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tUpgradeTime\tUpgradePrice\tNextLevelId\n"
                                  "2001\t601\tGun\t2\t1\t0\t0\t0\n"
                                  "2002\t602\tShield\t2\t3\t0\t0\t0\n"
                                  "2003\t603\tBlade\t2\t1\t0\t0\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        // Robot names and models for the three configs used here: 1001 and 1002 fill the battle
        // slots, 1003 fills the warehouse.
        std::istringstream robots("Id\tName\tLevel\tModel\n"
                                  "1001\tWalker\t1\tRobot/Bulwark\n"
                                  "1002\tRunner\t1\tRobot/Strider\n"
                                  "1003\tTank\t1\tRobot/Tempest\n");
        RobotConfigProvider::Instance().Load(&robots);
    }
    // The hangar is reset while the role still exists, then the client drops the role, and the
    // base fixture is taken down last.
    void TearDown() override
    {
        ModelShowManager::ResetForTests();
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }

    // Builds a robot from pairs of item id and equipment slot. A piece's guid is the robot's guid
    // times ten plus its slot, so the piece in slot 1 of robot 500 gets 5001; this stays unique
    // while slots are below ten.
    static std::unique_ptr<::RobotInfo> Robot(std::uint64_t guid, int config, int slot,
                                              std::vector<std::pair<int, int>> pieces = {})
    {
        auto robot = std::make_unique<::RobotInfo>(guid, config, slot);
        for (auto [item, at] : pieces) {
            auto piece = std::make_unique<RobotEquipInfo>(item, guid * 10 + static_cast<std::uint64_t>(at), 1);
            // The slot is set by hand because the constructor isn't given it. It ends up in the
            // robot's key after the equipment id, as in 2002_1.
            piece->slot = at;
            robot->equips.push_back(std::move(piece));
        }
        return robot;
    }
    // Battle robots in slots 0 and 2 only, three in the warehouse.
    static void LogIn()
    {
        auto role = std::make_unique<RoleInfo>();
        // Five slots but two robots: the slot view must lay out bays by slot count and place each
        // robot by its own slot number, not by its position in the list.
        role->Bag().m_BattleRobots.m_SlotCount = 5;
        role->Bag().m_BattleRobots.m_Robots.push_back(Robot(c_HangarFirst, 1001, 0, {{601, 0}, {602, 1}}));
        role->Bag().m_BattleRobots.m_Robots.push_back(Robot(c_HangarThird, 1002, 2));
        // Warehouse robots carry slot -1 and are laid out in list order from bay 4.
        for (int i = 0; i < 3; ++i)
            role->Bag().m_DepotRobots.push_back(Robot(600 + static_cast<std::uint64_t>(i), 1003, -1));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    ModelShowManager& Hangar() { return ModelShowManager::Instance(); }
    // Which bays are active and which hold a model: "-" inactive, "." empty, "R" a robot.
    std::string Bays()
    {
        std::string bays;
        for (int i = 0; i < Hangar().BayCount(); ++i) {
            RobotBgModel* bay = Hangar().Bay(i);
            if (bay == nullptr || !bay->GetGameObject().ActiveSelf())
                bays += '-';
            else
                bays += bay->robot() != nullptr ? 'R' : '.';
        }
        return bays;
    }
    // Gives every shown model a renderer, so that a bake's record names it.
    void GiveModelsRenderers()
    {
        for (int i = 0; i < Hangar().BayCount(); ++i)
            if (RobotBgModel* bay = Hangar().Bay(i); bay != nullptr && bay->robot() != nullptr)
                bay->robot()->GetOrAddComponent<Engine::MeshRenderer>();
    }
    // Gives 0 both for a store with no texture and for a texture that was never rendered, so tests
    // that care about the difference check the texture itself as well.
    static int RenderCountOf(int store)
    {
        auto texture = ModelShowManager::GetBakedTexture(store);
        return texture ? texture->RenderCount() : 0;
    }

    FreshDataTables m_Tables;
};

// Checks the templates against the path constants used by the code. A renamed or missing node
// shows up here as a non-empty list of complaints.
TEST_F(HangarTest, TheBayTheRigAndThePlayerCentresRobotSlotHoldEveryPathTheCodeLooksUp)
{
    const WidgetPath bay[] = {HangarNodeRow(RobotBgModel::c_SpawnPoint)};
    EXPECT_EQ(CheckTemplate(ModelShowManager::SlotModelPath, bay), std::vector<std::string>{});
    const WidgetPath rig[] = {HangarRow<Engine::Camera>(ModelShowManager::c_MainCamera),
                              HangarRow<Engine::Camera>(ModelShowManager::c_StoreCamera),
                              HangarNodeRow(ModelShowManager::c_MainLight),
                              HangarNodeRow(ModelShowManager::c_StoreLight)};
    EXPECT_EQ(CheckTemplate(ModelShowManager::c_RigPath, rig), std::vector<std::string>{});
    using Slot = PlayerCenterWindow::RobotInfo;
    const WidgetPath slot[] = {HangarRow<Ui::Text>(Slot::c_Name), HangarRow<Ui::Dropdown>(Slot::c_List),
                               HangarRow<Ui::Image>(Slot::c_Arrow), HangarRow<Ui::RawImage>(Slot::c_Image)};
    // The template counts its robot nodes from 1, while the stores and battle slots count from 0.
    for (int i = 1; i <= PlayerCenterWindow::MAX_ROBOT_NUM; ++i) {
        const std::string at = "robotsInfoPanel/robotsInfo/robot" + std::to_string(i);
        EXPECT_EQ(CheckTemplate("Window/PlayerCenterWindow", slot, at), std::vector<std::string>{}) << at;
    }
}

// The slot view has four empty bays on each side of the five slots, 4 + 5 + 4 = 13. Battle slot s
// therefore stands in bay s + 4, which puts slots 0 and 2 in bays 4 and 6.
TEST_F(HangarTest, TheSlotViewLaysOutThirteenBaysWithTheRobotsOfSlotsZeroAndTwo)
{
    // There is no rig, and so no camera, until a view has been shown.
    EXPECT_EQ(Hangar().SlotCamera(), nullptr);
    LogIn();
    Hangar().SetSlotShow();
    EXPECT_EQ(Bays(), "....R.R......");
    // Bays are two units apart with bay 4 at the origin: bay 0 is at x = -8, bay 6 at 4 and bay 12
    // at 16.
    for (int i = 0; i < Hangar().BayCount(); ++i)
        EXPECT_EQ(Hangar().Bay(i)->GetTransform().LocalPosition(), Engine::Vector3(2.0f * (i - 4), 0.0f, 0.0f)) << i;
    EXPECT_EQ(Hangar().Bay(6)->id, 2);
    // The key is the robot's config id followed by the equipment id and slot of each piece: 1001,
    // then 2001 in slot 0, then 2002 in slot 1.
    EXPECT_EQ(Hangar().Bay(4)->robotInfo()->Key, "1001_2001_0_2002_1");
    EXPECT_EQ(Hangar().robotsSlotParent()->Name(), "robotSlot");
    ASSERT_NE(Hangar().SlotCamera(), nullptr);
    EXPECT_TRUE(Hangar().SlotCamera()->Enabled());
    // This reference is used again after the switch to the warehouse, which relies on the views
    // sharing one rig. It must not be used after Destroy.
    Engine::Transform& rig = Hangar().cameraObj()->GetTransform();
    EXPECT_FALSE(rig.Find(ModelShowManager::c_StoreCamera)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rig.Find(ModelShowManager::c_MainLight)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig.Find(ModelShowManager::c_StoreLight)->GetGameObject().ActiveSelf());
    // Each model is a toggle of the bays' group, standing at the bay's spawn point.
    Engine::GameObject* model = Hangar().Bay(4)->robot();
    ASSERT_NE(model->GetComponent<ModelToggle>(), nullptr);
    EXPECT_EQ(model->GetComponent<ModelToggle>()->group(),
              Hangar().robotsSlotParent()->GetComponent<ModelToggleGroup>());
    EXPECT_EQ(model->GetTransform().Parent()->GetGameObject().Name(), RobotBgModel::c_SpawnPoint);

    // The warehouse with three robots deactivates bays 11 and 12 and keeps them.
    Hangar().SetWarehouseShow();
    // Three robots need 4 + 3 + 4 = 11 bays, so the last two of the thirteen go inactive. The
    // robots now follow the list and stand in bays 4, 5 and 6.
    EXPECT_EQ(Bays(), "....RRR....--");
    EXPECT_FALSE(Hangar().SlotCamera()->Enabled());
    EXPECT_TRUE(rig.Find(ModelShowManager::c_StoreCamera)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rig.Find(ModelShowManager::c_StoreLight)->GetGameObject().ActiveSelf());
    // Back to the battle slots: the kept bays come back.
    Hangar().SetSlotShow();
    EXPECT_EQ(Bays(), "....R.R......");

    Hangar().Destroy();
    EXPECT_EQ(Hangar().SlotCamera(), nullptr);
    EXPECT_EQ(Hangar().cameraObj(), nullptr);
}

// With nothing to lay out, each view must still create the rig and set its cameras, so a caller
// can rely on cameraObj and SlotCamera after any of the three calls.
TEST_F(HangarTest, ViewsWithoutARoleOrShopRowsSetTheRigButChangeNoBay)
{
    struct Case {
        const char* name;
        void (ModelShowManager::*show)();
        bool slotView;
    };
    const Case cases[] = {
        {"slots", &ModelShowManager::SetSlotShow, true},
        {"warehouse", &ModelShowManager::SetWarehouseShow, false},
        {"shop", &ModelShowManager::SetRobotShopShow, false},
    };
    for (const Case& c : cases) {
        // Each case starts without a rig; otherwise the second and third would pass on the one
        // made by the first.
        ModelShowManager::ResetForTests();
        (Hangar().*c.show)();
        ASSERT_NE(Hangar().cameraObj(), nullptr) << c.name;
        ASSERT_NE(Hangar().SlotCamera(), nullptr) << c.name;
        EXPECT_EQ(Hangar().SlotCamera()->Enabled(), c.slotView) << c.name;
        EXPECT_EQ(Hangar().BayCount(), 0) << c.name;
    }
    // The shop view moves the rig to the origin, even with an empty table.
    Hangar().cameraObj()->GetTransform().SetPosition(Engine::Vector3(6.0f, 1.0f, -6.0f));
    LogIn();
    Hangar().SetRobotShopShow();
    EXPECT_EQ(Hangar().cameraObj()->GetTransform().Position(), Engine::Vector3::Zero());
    EXPECT_EQ(Hangar().BayCount(), 0);
    std::istringstream offers("Id\tRobotId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                              "1\t1002\t1\t104\t10\t1\n"
                              "2\t1003\t1\t104\t20\t1\n");
    RobotShopConfigProvider::Instance().Load(&offers);
    Hangar().SetRobotShopShow();
    // Two offers give 4 + 2 + 4 = 10 bays, with the robots in bays 4 and 5.
    EXPECT_EQ(Bays(), "....RR....");
}

// Follows the pictures through four BakeAllRobot calls: a first bake, one with nothing changed,
// one after a changed piece, and one after the hangar is destroyed. Render counts show which
// stores were really drawn.
TEST_F(HangarTest, BakesFillTheStoresOfTheRobotsByKeyAndPutTheCameraBack)
{
    LogIn();
    Hangar().SetSlotShow();
    // Without a renderer the models would be absent from the render record, and the check of what
    // the camera saw could not name them.
    GiveModelsRenderers();
    // Asking for an empty store or for an index outside 0 to 4 gives null.
    EXPECT_EQ(ModelShowManager::GetBakedTexture(0), nullptr);
    EXPECT_EQ(ModelShowManager::GetBakedTexture(5), nullptr);
    EXPECT_EQ(ModelShowManager::GetBakedTexture(-1), nullptr);
    Engine::Camera& camera = *Hangar().SlotCamera();
    Engine::Transform& rig = Hangar().cameraObj()->GetTransform();
    // The rig is moved away from any bay first, so the later comparison fails if the bake leaves
    // the camera where it took a picture.
    rig.SetPosition(Engine::Vector3(3.0f, 1.5f, -6.0f));
    const Engine::LayerMask mask = camera.CullingMask();
    const float fieldOfView = camera.FieldOfView();

    Hangar().BakeAllRobot();
    ASSERT_NE(ModelShowManager::GetBakedTexture(0), nullptr);
    // Battle slot 1 has no robot, so its store stays empty; stores are numbered by slot and not
    // packed together.
    EXPECT_EQ(ModelShowManager::GetBakedTexture(1), nullptr);
    ASSERT_NE(ModelShowManager::GetBakedTexture(2), nullptr);
    EXPECT_EQ(ModelShowManager::GetBakedTexture(0)->Width(), 740);
    EXPECT_EQ(ModelShowManager::GetBakedTexture(0)->Height(), 1000);
    EXPECT_EQ(ModelShowManager::RecordedKey(0), "1001_2001_0_2002_1");
    EXPECT_EQ(ModelShowManager::RecordedKey(2), "1002");
    // The render saw the robot alone, on layer 1, at 22 degrees, from the bay.
    const Engine::RenderRecord& first = ModelShowManager::GetBakedTexture(0)->LastRender();
    // The mask is a bit set: layer 1 alone is 1 << 1, which is 2.
    EXPECT_EQ(first.CullingMask.Value, 2u);
    EXPECT_FLOAT_EQ(first.FieldOfView, 22.0f);
    EXPECT_EQ(first.Seen, std::vector<int>{Hangar().Bay(4)->robot()->InstanceId()});
    EXPECT_NEAR(first.CameraPosition.x, Hangar().Bay(4)->GetTransform().Position().x, 1e-4f);
    // Slot 2 stands in bay 6, at x = 2 * (6 - 4) = 4.
    EXPECT_NEAR(ModelShowManager::GetBakedTexture(2)->LastRender().CameraPosition.x, 4.0f, 1e-4f);
    // The camera, the rig and the models are as they were.
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_EQ(camera.CullingMask().Value, mask.Value);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), fieldOfView);
    EXPECT_EQ(rig.Position(), Engine::Vector3(3.0f, 1.5f, -6.0f));
    // The bake moves the model to layer 1 for the shot, so it has to return to layer 0 or the main
    // camera's mask could treat it differently afterwards.
    EXPECT_EQ(Hangar().Bay(4)->robot()->Layer(), 0);
    EXPECT_EQ(Hangar().Bay(4)->robot()->GetTransform().LocalEulerAngles(), Engine::Vector3::Zero());

    // Nothing changed: nothing is baked again.
    Hangar().BakeAllRobot();
    // The recorded keys still match, so the count stays at the one render of the first call.
    EXPECT_EQ(RenderCountOf(0), 1);
    EXPECT_EQ(RenderCountOf(2), 1);
    // One changed piece re-bakes store 0 only, into the same texture.
    const auto store0 = ModelShowManager::GetBakedTexture(0);
    {
        // The role is changed under the write lock, and the block ends before the bake so that the
        // lock is not held during it.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Bag().GetRobotByGuid(c_HangarFirst)->equips[1] =
            std::make_unique<RobotEquipInfo>(603, 9, 1);
        // The new piece needs its slot set as well, because the key expected below ends in 2003_1.
        LobbyClient::Instance().CurrentRole()->Bag().GetRobotByGuid(c_HangarFirst)->equips[1]->slot = 1;
    }
    Hangar().BakeAllRobot();
    EXPECT_EQ(ModelShowManager::GetBakedTexture(0), store0);
    EXPECT_EQ(RenderCountOf(0), 2);
    EXPECT_EQ(RenderCountOf(2), 1);
    EXPECT_EQ(ModelShowManager::RecordedKey(0), "1001_2001_0_2003_1");
    // The stores and keys outlive the hangar.
    Hangar().Destroy();
    EXPECT_EQ(ModelShowManager::GetBakedTexture(0), store0);
    // There are no bays after Destroy, so nothing is rendered, yet the call is still counted: that
    // makes the four checked below.
    Hangar().BakeAllRobot();
    EXPECT_EQ(RenderCountOf(0), 2);
    EXPECT_EQ(Hangar().BakeAllCalls(), 4);
}

// There are five stores, numbered 0 to 4. A robot beyond them is still shown in its bay but gets
// no picture, and the refusal is logged.
TEST_F(HangarTest, BakesOutsideTheStoresAreRefusedAndTheModelsStayShown)
{
    LogIn();
    // Six warehouse robots: the sixth has no store.
    {
        // The three robots from LogIn and these three make six, which need 4 + 6 + 4 = 14 bays.
        // The lock is released before the view is built.
        auto lock = LobbyClient::Instance().LockForWrite();
        for (int i = 0; i < 3; ++i)
            LobbyClient::Instance().CurrentRole()->Bag().m_DepotRobots.push_back(
                Robot(700 + static_cast<std::uint64_t>(i), 1001, -1));
    }
    Hangar().SetWarehouseShow();
    EXPECT_EQ(Bays(), "....RRRRRR....");
    ClearLog();
    Hangar().BakeAllRobot();
    for (int k = 0; k < ModelShowManager::MaxRobotSlot; ++k)
        EXPECT_NE(ModelShowManager::GetBakedTexture(k), nullptr) << k;
    EXPECT_EQ(LogLinesWith("pictures are kept for the first 5 only").size(), 1u);
    // Bay 9 holds the sixth robot, index 5, which is one past the last store.
    EXPECT_NE(Hangar().Bay(9)->robot(), nullptr);
    ClearLog();
    // One index past the end and one below zero: each is refused with its own log line and creates
    // no store.
    Hangar().BakeRobot(5);
    Hangar().BakeRobot(-1);
    EXPECT_EQ(LogLinesWith("has no picture store").size(), 2u);
    EXPECT_EQ(ModelShowManager::GetBakedTexture(5), nullptr);
}

// Rendering into an image shares the recorded keys with the stores but not their textures. Once
// the key is recorded, a repeated call leaves the image alone, even if the image has lost its
// picture.
TEST_F(HangarTest, ARenderIntoAnImageMakesANewTextureUnlessTheKeyIsRecorded)
{
    LogIn();
    Hangar().SetSlotShow();
    Engine::GameObject* holder = Engine::CreateGameObject("Picture");
    auto* image = holder->AddComponent<Ui::RawImage>();
    Hangar().SetBakeRenderTexture(2, *image);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_NE(image->GetTexture(), ModelShowManager::GetBakedTexture(2));
    EXPECT_EQ(ModelShowManager::RecordedKey(2), "1002");
    // The key is recorded now: a second call renders nothing and leaves the image.
    auto shown = image->GetTexture();
    // The image is cleared so that a second render would be visible as a new texture.
    image->SetTexture(nullptr);
    Hangar().SetBakeRenderTexture(2, *image);
    EXPECT_EQ(image->GetTexture(), nullptr);
    // The test's own pointer is the last owner, so the manager keeps no reference to a texture it
    // made for an image. The caller's image alone keeps the picture alive.
    EXPECT_EQ(shown.use_count(), 1);
    // An empty bay renders nothing.
    Hangar().SetBakeRenderTexture(1, *image);
    EXPECT_EQ(image->GetTexture(), nullptr);
}

TEST_F(HangarTest, ThePlayerCentreBakesOnOpeningAndShowsEachSlotsPicture)
{
    LogIn();
    Hangar().SetSlotShow();
    // The slot view is shown before the window opens, so that the bake on opening finds the models
    // in their bays.
    PlayerCenterWindow& centre = Controller().getUI<PlayerCenterWindow>();
    centre.Open();
    const auto& slots = centre.robotInfos();
    ASSERT_NE(slots[0].Image(), nullptr);
    // The window shows the store's own texture, not a copy, so a later bake into the same texture
    // reaches the image too. The next check rules out two nulls comparing equal.
    EXPECT_EQ(slots[0].Image()->GetTexture(), ModelShowManager::GetBakedTexture(0));
    EXPECT_NE(slots[0].Image()->GetTexture(), nullptr);
    EXPECT_EQ(slots[2].Image()->GetTexture(), ModelShowManager::GetBakedTexture(2));
    // A slot without a battle robot: no name, no arrow, no picture, an empty list.
    EXPECT_FALSE(slots[1].Name()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slots[1].Arrow()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slots[1].Image()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(slots[1].List()->Options().empty());
    // The equipment in list order, "<level> name".
    ASSERT_EQ(slots[0].List()->Options().size(), 2u);
    EXPECT_EQ(slots[0].List()->Options()[0].Text, "<1> Gun");
    EXPECT_EQ(slots[0].List()->Options()[1].Text, "<3> Shield");
    // Opening asks for one bake of all robots, not one per slot.
    EXPECT_EQ(Hangar().BakeAllCalls(), 1);
}

}
}

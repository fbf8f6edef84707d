// The robots' name plates: one plate per robot of the role in the registry,
// which follows the newest model, stands 400 units above the model's point
// on screen (behind the camera too), shows the new level after an upgrade
// and goes with its model.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../hallui/HallFixture.h"
#include "../hallui/HallRoleSupport.h"
#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Text.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotNameWindow.h"

namespace FrontendTests {
namespace {

constexpr std::int64_t c_Walker = 501;
constexpr std::int64_t c_Runner = 502;

class RobotNameWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        Environment::Instance().MechaWindows.Wire(&MechaWindows::Instance());
        // The registry is a singleton that outlives the fixture, so it is emptied here and again
        // in TearDown, there before the base fixture is taken down.
        RobotNameManager::Instance().Clear();
        // Walker has two rows, level 1 in 1001 and level 2 in 1002, under one name: an upgrade
        // changes the level text only.
        std::istringstream robots("Id\tName\tLevel\tNextLevelId\n"
                                  "1001\tWalker\t1\t1002\n"
                                  "1002\tWalker\t2\t0\n"
                                  "2001\tRunner\t3\t0\n");
        RobotConfigProvider::Instance().Load(&robots);
        auto lock = LobbyClient::Instance().LockForWrite();
        m_Role.Role().Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<RobotInfo>(c_Walker, 1001, 0));
        m_Role.Role().Bag().m_DepotRobots.push_back(std::make_unique<RobotInfo>(c_Runner, 2001, -1));
    }
    void TearDown() override
    {
        RobotNameManager::Instance().Clear();
        HallFixture::TearDown();
    }
    RobotNameWindow& Window() { return Controller().getUI<RobotNameWindow>(); }
    // Returns "(none)" for a missing label, so the comparison fails with a readable text. The item
    // must still have its plate, which it loses when the UI is cleared.
    static std::string Label(const RobotsNameItem& item, const char* path)
    {
        Engine::Transform* label = item.itemTran->GetTransform().Find(path);
        return label != nullptr ? label->GetGameObject().GetComponent<Ui::Text>()->GetText() : "(none)";
    }
    // A scene camera at the origin looking along +z.
    static Engine::Camera* SceneCamera()
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Main Camera");
        obj->SetTag("MainCamera");
        return obj->AddComponent<Engine::Camera>();
    }

    FreshDataTables m_Tables;
    HallRole m_Role;
};

TEST_F(RobotNameWindowTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<RobotNameWindow>("Window/RobotNameWindow"), std::vector<std::string>{});
    Window().Open();
    EXPECT_EQ(Window().UILayer(), UISortingLayer::MapUI);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(RobotNameWindowTest, OnePlatePerRobotFollowingTheNewestModelAndOnlyForTheRolesRobots)
{
    RobotNameWindow& window = Window();
    window.Open();
    Engine::GameObject* first = Engine::CreateGameObject("Walker1");
    Engine::GameObject* second = Engine::CreateGameObject("Walker2");
    Engine::GameObject* runner = Engine::CreateGameObject("Runner");
    Engine::GameObject* stranger = Engine::CreateGameObject("Stranger");
    // 777 is a guid the role doesn't have, so no plate is made for it. The second call for the
    // walker replaces the model in its item instead of adding an item, which leaves two in the
    // registry.
    window.AddRobotName(c_Walker, *first);
    window.AddRobotName(c_Runner, *runner);
    window.AddRobotName(777, *stranger);
    // The showcase rebuilds the walker's model.
    window.AddRobotName(c_Walker, *second);
    RobotNameManager& registry = RobotNameManager::Instance();
    ASSERT_EQ(registry.GetRobotsNameListCount(), 2);
    // A reference into the registry, to be used only until DestroyRobotName takes the item away;
    // the plate's own reference is therefore copied before that call.
    const RobotsNameItem& walker = *registry.GetRobotNameItemByGuid(c_Walker);
    EXPECT_EQ(walker.robot.Get(), second);
    EXPECT_EQ(Label(walker, RobotNameWindow::c_Level), "1");
    EXPECT_EQ(Label(walker, RobotNameWindow::c_Name), "Walker");
    EXPECT_EQ(Label(*registry.GetRobotNameItemByGuid(c_Runner), RobotNameWindow::c_Level), "3");
    EXPECT_EQ(registry.GetRobotNameItemByGuid(777), nullptr);
    EXPECT_TRUE(walker.itemTran->ActiveSelf());

    // The upgrade's success moves the robot to its next row: the plate shows
    // the new level, the name stays.
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        m_Role.Role().Bag().GetRobotByGuid(c_Walker)->robotId = 1002;
    }
    // The event carries only the guid, so the new level has to come from the role's bag, which
    // must be changed before the publish.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeRobotSuccess, c_Walker);
    GfxSystem::Tick();
    EXPECT_EQ(Label(walker, RobotNameWindow::c_Level), "2");
    EXPECT_EQ(Label(walker, RobotNameWindow::c_Name), "Walker");

    // A destroyed model's plate goes; a guid without a plate changes nothing.
    const Engine::ObjectRef<Engine::GameObject> plate = walker.itemTran;
    // The second destroy and the refresh meet a guid with no item left; the count of 1 shows that
    // the runner's item is untouched.
    registry.DestroyRobotName(c_Walker);
    registry.DestroyRobotName(c_Walker);
    registry.RefreshLevelInfo(c_Walker);
    RunFrames(1);
    EXPECT_EQ(registry.GetRobotsNameListCount(), 1);
    EXPECT_FALSE(plate);
}

TEST_F(RobotNameWindowTest, PlatesStandFourHundredUnitsAboveTheirModelsPoint)
{
    Engine::Camera* camera = SceneCamera();
    RobotNameWindow& window = Window();
    window.Open();
    Engine::GameObject* ahead = Engine::CreateGameObject("Ahead");
    // Both models stand on the camera's axis, 10 units before and behind it, so their point is the
    // centre of the view and only the distance differs.
    ahead->GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, 10.0f));
    Engine::GameObject* behind = Engine::CreateGameObject("Behind");
    behind->GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    window.AddRobotName(c_Walker, *ahead);
    window.AddRobotName(c_Runner, *behind);
    RunFrames(1);
    const Ui::RectTransform* rect =
        window.TransUIContainer()->GetGameObject().GetComponent<Ui::RectTransform>();
    // r.x and r.y are the rectangle's corner, so half the size leads to its centre; the rise is
    // added to y alone.
    const Engine::SpriteRect r = rect->Rect();
    const RobotsNameItem& front = *RobotNameManager::Instance().GetRobotNameItemByGuid(c_Walker);
    // A copy, not a reference: the later comparisons need the position from this frame after the
    // plate has been moved.
    const Engine::Vector3 at = front.itemTran->GetTransform().LocalPosition();
    // The centre of the view is the container's centre.
    EXPECT_NEAR(at.x, r.x + r.width * 0.5f, 0.01f);
    EXPECT_NEAR(at.y, r.y + r.height * 0.5f + RobotNameWindow::c_PlateRise, 0.01f);
    EXPECT_NEAR(at.z, 10.0f, 0.01f);
    // Behind the camera: placed with the negative distance, still shown.
    const RobotsNameItem& back = *RobotNameManager::Instance().GetRobotNameItemByGuid(c_Runner);
    EXPECT_NEAR(back.itemTran->GetTransform().LocalPosition().z, -10.0f, 0.01f);
    EXPECT_TRUE(back.itemTran->ActiveSelf());

    // Closed, the plates stay where they were; without a camera nothing moves.
    window.Close();
    // Moved while the window is closed: the frame that follows must leave the plate alone. The
    // camera is then switched off before the next frame, so reopening by itself moves nothing
    // either.
    ahead->GetTransform().SetPosition(Engine::Vector3(5.0f, 0.0f, 10.0f));
    RunFrames(1);
    EXPECT_NEAR(front.itemTran->GetTransform().LocalPosition().x, at.x, 0.01f);
    window.Open();
    camera->SetEnabled(false);
    RunFrames(1);
    EXPECT_NEAR(front.itemTran->GetTransform().LocalPosition().x, at.x, 0.01f);
    camera->SetEnabled(true);
    RunFrames(1);
    // With window and camera both back, the plate follows again, and a model at x = 5 lies to the
    // right of the centre. The exact place depends on the camera's view, so only the direction is
    // checked.
    EXPECT_GT(front.itemTran->GetTransform().LocalPosition().x, at.x);
}

TEST_F(RobotNameWindowTest, TwentyOpenCloseCyclesKeepOneFollowStep)
{
    RobotNameWindow& window = Window();
    window.Open();
    // One cycle first, so that whatever the first opening registers for good is in the count taken
    // as the base.
    window.Close();
    const std::size_t steps = Controller().UpdateCount();
    for (int i = 0; i < 20; ++i) {
        window.Open();
        // Opening an open window must not add a second follow step, or the plates would be placed
        // twice a frame and Close could leave one behind.
        window.Open();
        EXPECT_EQ(Controller().UpdateCount(), steps + 1);
        window.Close();
    }
    EXPECT_EQ(Controller().UpdateCount(), steps);
    // The map change takes the plates with the template; the registry keeps
    // its items without plates until the models go.
    window.Open();
    window.AddRobotName(c_Walker, *Engine::CreateGameObject("Walker"));
    // The window is still open here, so clearing the UI has to take its follow step off as Close
    // would; the count is checked after it.
    Controller().ClearUI();
    RunFrames(1);
    EXPECT_EQ(Controller().UpdateCount(), steps);
    ASSERT_EQ(RobotNameManager::Instance().GetRobotsNameListCount(), 1);
    EXPECT_FALSE(RobotNameManager::Instance().GetRobotNameItemByIndex(0)->itemTran);
    RobotNameManager::Instance().DestroyRobotName(c_Walker);
    EXPECT_EQ(RobotNameManager::Instance().GetRobotsNameListCount(), 0);
}

}
}

// The camera test rig: the joystick canvas it installs, the orbit camera it
// puts behind the mecha, and the mecha's turn toward the stick and walk in
// fixed steps.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "frontend/mecha/MechaMotionFixture.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/mecha/TestInit.h"

using namespace MechaMotionTests;

namespace {

// Drives the camera rig through whole engine frames and checks what it does to a mecha and the
// scene. A test adds a mecha, builds a rig around it, sets the stick axes and then steps frames of
// 0.02 seconds, each one fixed step, so angles and distances can be worked out by hand. The rig
// first turns the mecha toward the stick and only then walks it. The axes are global input state
// and are put back to zero after each test.
class TestInitTest : public MechaMotionFixture {
protected:
    void SetUp() override
    {
        MechaMotionFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override
    {
        Engine::Input::SetAxis("Horizontal", 0.0f);
        Engine::Input::SetAxis("Vertical", 0.0f);
        MechaMotionFixture::TearDown();
    }
    TestInit* Rig(Engine::GameObject* mecha)
    {
        TestInit* rig = Engine::CreateGameObject("Rig")->AddComponent<TestInit>();
        // The rig's fields are filled after the component is added but before a frame runs.
        // Callers step frames only once this returns, so the rig has its mecha and canvas by then.
        rig->playerCtr = mecha;
        BridgeTests::WriteText(m_Root / "Resources/Test/Joystick.prefab",
                               R"({"name":"Joystick","children":[{"name":"Pad"}]})");
        rig->controlUI = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>("Test/Joystick", false);
        // An EXPECT, because a gtest ASSERT can't be used in a function that returns a value.
        EXPECT_NE(rig->controlUI, nullptr);
        return rig;
    }
    // One frame of exactly one fixed step.
    static void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(0.02f);
    }
    static float Yaw(const Engine::GameObject& obj) { return Wrapped(obj.GetTransform().EulerAngles().y); }
};

TEST_F(TestInitTest, ReplacesTheJoystickCanvasAndPutsAnOrbitCameraBehindTheMecha)
{
    // Carries the canvas name already, so finding a canvas by name proves nothing by itself. The
    // new one is told apart by its address and by the Pad child from the written template. The old
    // pointer is only compared, not followed.
    Engine::GameObject* old = Engine::CreateGameObject(Ui::VirtualJoystick::CanvasName);
    Engine::GameObject* sceneCamera = Engine::CreateGameObject("SceneCamera");
    sceneCamera->SetTag("MainCamera");
    sceneCamera->AddComponent<Engine::Camera>();
    Engine::GameObject* mecha = AddMecha(1, {0.0f, 0.0f, 0.0f}, 30.0f);
    TestInit* rig = Rig(mecha);
    Steps(2);
    Engine::GameObject* canvas = Engine::GameObject::FindActive(Ui::VirtualJoystick::CanvasName);
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas, old);
    EXPECT_NE(canvas->GetTransform().Find("Pad"), nullptr);
    // The tagged scene camera has to go off so that the main camera is the rig's own.
    EXPECT_FALSE(sceneCamera->ActiveSelf());
    ASSERT_NE(rig->camUsing(), nullptr);
    EXPECT_EQ(Engine::Camera::Main(), rig->camUsing()->GetGameObject().GetComponent<Engine::Camera>());
    EXPECT_EQ(rig->camUsing()->Player.Get(), mecha);
    EXPECT_EQ(rig->camUsing()->Y_MinLimit, -30.0f);
    EXPECT_NEAR(rig->headAngle, 30.0f, 1e-3f);
    EXPECT_NE(mecha->GetTransform().Find("faceDir"), nullptr);
    EXPECT_EQ(mecha->GetComponent<Engine::CharacterController>()->Center(), Engine::Vector3(0, 1, 0));
}

TEST_F(TestInitTest, TurnsTowardTheStickThenWalksAlongItsFacing)
{
    Engine::GameObject* mecha = AddMecha(1);
    TestInit* rig = Rig(mecha);
    Steps(1);
    // The stick 35 degrees right of the facing.
    const float rad = 35.0f * 3.14159265f / 180.0f;
    // Sine and cosine of the angle give a stick of length 1 pointing 35 degrees to the right,
    // about 0.57 across and 0.82 forward.
    Engine::Input::SetAxis("Horizontal", std::sin(rad));
    Engine::Input::SetAxis("Vertical", std::cos(rad));
    int turningSteps = 0;
    // The turning flag is not yet set before the first step, so that step is let through without
    // it. The cap of 40 ends the loop if the turn never finishes, and the yaw check below then
    // fails.
    for (int i = 0; i < 40 && (i == 0 || rig->turning); ++i) {
        const float before = Yaw(*mecha);
        Steps(1);
        // The step that ends the turn is not counted or checked, as it may cover less than a full
        // 1.4 degrees.
        if (!rig->turning)
            break;
        ++turningSteps;
        EXPECT_NEAR(Yaw(*mecha) - before, 1.4f, 1e-2f) << i;
        EXPECT_FALSE(rig->moving);
        EXPECT_NEAR(mecha->GetTransform().Position().z, 0.0f, 1e-5f);
    }
    // At 70 degrees a second a step turns 1.4 degrees. After 24 steps the yaw is 33.6, and the
    // 25th reaches 35 and ends the turn. The tolerance of 1 allows for rounding on that last step.
    EXPECT_NEAR(turningSteps, 24, 1);
    EXPECT_NEAR(Yaw(*mecha), 35.0f, 1e-2f);
    // Facing the stick, it walks 0.8 units a second on the ground.
    const Engine::Vector3 start = mecha->GetTransform().Position();
    // Fifty steps of 0.02 are one second, so the distance walked equals the speed.
    Steps(50);
    EXPECT_TRUE(rig->moving);
    const Engine::Vector3 walked = mecha->GetTransform().Position() - start;
    EXPECT_NEAR(std::sqrt(walked.x * walked.x + walked.z * walked.z), 0.8f, 0.02f);
    EXPECT_NEAR(walked.y, 0.0f, 1e-3f);
}

TEST_F(TestInitTest, FallsWhileWalkingInTheAirAndStandsStillWithoutTheStick)
{
    Engine::GameObject* mecha = AddMecha(1, {0.0f, 5.0f, 0.0f});
    TestInit* rig = Rig(mecha);
    Steps(2);
    // Without the stick the mecha isn't moved at all, not even downward, and hangs at a height of
    // 5.
    EXPECT_EQ(mecha->GetTransform().Position(), Engine::Vector3(0, 5, 0));
    EXPECT_FALSE(rig->moving);
    Engine::Input::SetAxis("Vertical", 1.0f);
    Steps(1);
    EXPECT_TRUE(rig->moving);
    // The drop in one step is 9.8 * 0.02 = 0.196, so the fall has a speed of 9.8 units a second at
    // once instead of building up. The mecha already faces the stick, so the same step also walks
    // it 0.016 forward.
    EXPECT_NEAR(mecha->GetTransform().Position().y, 5.0f - 9.8f * 0.02f, 1e-4f);
    EXPECT_NEAR(mecha->GetTransform().Position().z, 0.8f * 0.02f, 1e-4f);
}

}

// The battle input chain driven by injected touches, as a player uses it:
// the touch manager with the sectioned stroke recognizer, the battle input
// binding, the direction arrow and the on-screen joystick from the sample
// window table, over a terrain under a camera looking straight down and the
// player's character at (-10, 0, 0).  What reaches the graphic skill system
// is recorded through its seam, what reaches the logic's joystick input is
// read at the bridge.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../../Support/WindowDriver.h"
#include "../../toolkitui/ToolkitFixture.h"
#include "Client/Views/Control/PlayerControl.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/binding/ReceiveInput.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"

namespace FrontendTests {
namespace {

// Tab-separated rows of the window table. The names in them are the ones the tests use to look the
// windows up.
constexpr const char* c_Rows = "13\tDirection\tUI/Battle/Direction\t\t\t\t\t\t\t\t0\t3,4,6,7\t\n"
                               "42\tJoyStickPanel\tUI/Battle/Joystick\t\t\t\t\t\t\t\t1\t3,4,6,7\t\n";
constexpr int c_PlayerId = 7;
// Away from the origin, so that a target reckoned from the player, with x = -10, cannot be
// confused with the ground's origin or with a zeroed target.
constexpr float c_PlayerX = -10.0f;

// Stands in for the graphic skill system and keeps only what the tests ask about: the pushed
// skills in their order and the number of attack stops. The other calls are accepted and leave no
// trace.
class RecordedSkills final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject*, SkillCategory category, const Engine::Vector3& target) override
    {
        Pushes.push_back({category, target});
    }
    void BreakSkill(Engine::GameObject*, SkillCategory) override { }
    void StartAttack(Engine::GameObject*, const Engine::Vector3&) override { }
    void StopAttack(Engine::GameObject*) override { ++Stops; }
    void PushEquipSkill(Engine::GameObject*, int) override { }
    void BreakEquipSkill(Engine::GameObject*, int) override { }
    void ChangeSkillControlMode(Engine::GameObject*, bool) override { }
    std::vector<CandidateSkillInfo> Pushes;
    int Stops = 0;
};

// The path from a scene root to an object, as UiDriver names it.
std::string PathOf(const Engine::GameObject& object)
{
    // Climbs from the object to its root and puts each parent's name in front, so a Stick directly
    // under JoyStickPanel ends in "JoyStickPanel/Stick".
    std::string path = object.Name();
    for (const Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

// Builds the whole chain from touch to skill sink and leaves its ends open to the tests: m_Skills
// holds what reached the skill system, m_Angles the categories announced for the arrow, and
// m_Driver plays the finger. The registrations come before the template is loaded and before
// components are added by name.
class InputChainFlowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // Far enough back to see every window, whatever depth it stands at
        // (an orthographic view: the screen points do not change).
        // A window the manager places lies in the camera's own plane, so the
        // view starts a little behind it, as a toolkit camera's does.
        UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -5000.0f});
        UICameraObject()->GetComponent<Engine::Camera>()->SetNearClipPlane(-10.0f);
        UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(10000.0f);
        DefineProjectLayers();
        RegisterTouchComponents();
        RegisterGestureComponents();
        RegisterBindingComponents();
        TouchManager::ResetStatics();
        TouchManager::SetTouchEnable(true);
        // Fixes the density after ResetStatics has forgotten the old one, so lengths converted
        // from centimetres or inches do not depend on the test display.
        TouchManager::SetScreenDPI(96.0f);
        JoyStickInputProvider::SetJoyStickEnable(true);
        // The fixed step equals the frame step, which keeps fixed updates in pace with the frames.
        Engine::Time::SetFixedDeltaTime(c_Dt);
        PlayerControl::Instance().SetEnableSkillInput(true);
        // The sink is held by pointer to a member of this fixture, so TearDown has to clear it
        // before the member goes.
        SkillInputSink::SetCurrent(&m_Skills);
        ResourceManager::Instance().CleanupResourcePool();

        MakeGround();
        MakePlayer();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        auto manager = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
        ASSERT_NE(manager, nullptr);
        Engine::GameObject* touch = Engine::Instantiate(*manager);
        ASSERT_NE(touch, nullptr);
        // The recognizer goes on the manager's own object and is named by its type, which
        // RegisterGestureComponents has made known above.
        ASSERT_NE(touch->AddComponent("SectionedStrokeRecognizer"), nullptr);
        Engine::CreateGameObject("Battle")->AddComponent<ReceiveInput>();

        UseRows(c_Rows);
        Windows().LoadAllWindows(UISceneType::PveScene, UICameraObject()->GetComponent<Engine::Camera>());
        // One frame lets the new objects and windows start before a test touches them.
        RunFrames(1, c_Dt);

        auto& channel = LogicSystem::EventChannelForGfx();
        // Subscribed last, so m_Angles starts empty and holds only what a test's own strokes
        // announce.
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeUiAngle, [this](Engine::Vector2, SkillCategory c, bool) {
            m_Angles.push_back(c);
        }));
    }
    void TearDown() override
    {
        // The handler captures this fixture, so its subscription ends first. The toolkit's own
        // TearDown runs last, because the steps before it still use the state it set up.
        m_Receipts.Clear();
        SkillInputSink::SetCurrent(nullptr);
        TouchManager::ResetStatics();
        JoyStickInputProvider::SetJoyStickEnable(true);
        ResourceManager::Instance().CleanupResourcePool();
        ToolkitFixture::TearDown();
    }

    void MakeGround()
    {
        Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 20, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
        terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the tests
        // expect the strokes to hit.
        terrain->GetTransform().SetPosition({0, -0.5f, 0});
        terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
    }
    void MakePlayer()
    {
        Engine::GameObject* player = Engine::CreateGameObject("Player");
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->X = c_PlayerX;
        GfxSystem::Instance().Objects().RememberGameObject(c_PlayerId, player, info);
        GfxSystem::Instance().Objects().MarkPlayerSelf(c_PlayerId);
        GfxSystem::Tick();
    }
    // The screen point over the ground's origin, clear of every widget.
    static Engine::Vector2 GroundCentre()
    {
        // Asking the camera for the point keeps the tests independent of the screen's size. The
        // camera stands straight above the origin and looks down on it.
        const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint({0, 0, 0});
        return {s.x, s.y};
    }
    std::string StickPath()
    {
        // Looked up when a test asks, because the window is created by the window manager. A
        // missing window or stick gives an empty path, which the caller must check before pressing
        // it.
        Engine::GameObject* window = Windows().GetWindowGoByName("JoyStickPanel");
        EXPECT_NE(window, nullptr);
        Engine::Transform* stick = window ? window->GetTransform().Find("Stick") : nullptr;
        EXPECT_NE(stick, nullptr);
        return stick ? PathOf(stick->GetGameObject()) : std::string();
    }
    // A story's go-ahead for the waiting skills, published by name.
    static void SkillCommand() { LogicSystem::EventChannelForGfx().Publish("Ai_InputSkillCmd", "Input", MakeArgs(0)); }

    static constexpr float c_Dt = 0.02f;
    RecordedSkills m_Skills;
    ScopedReceipts m_Receipts;
    std::vector<SkillCategory> m_Angles;
    UiDriver m_Driver;
};

TEST_F(InputChainFlowTest, ASwipeToTheRightShowsTheArrowAndCastsSkillA)
{
    const Engine::Vector2 start = GroundCentre();
    // The driver calls only plan the stroke and RunPlan plays it frame by frame, so the results
    // can be checked only after it. The 80 pixels in 16 steps make 5 pixels a step.
    m_Driver.PressAt(start);
    m_Driver.MoveBy({80.0f, 0.0f}, 16);
    m_Driver.Release();
    m_Driver.Frames(1);
    ASSERT_TRUE(RunPlan(m_Driver, 1000, c_Dt));
    ASSERT_FALSE(m_Angles.empty()) << "the stroke's hint reached the arrow";
    EXPECT_EQ(m_Angles.front(), SkillCategory::kSkillA);
    EXPECT_TRUE(Windows().IsWindowVisible("Direction")) << "the arrow is shown";
    EXPECT_GE(m_Skills.Stops, 1) << "a skill stroke stops the attack";
    EXPECT_TRUE(m_Skills.Pushes.empty()) << "the first section waits for the logic's go-ahead";
    // The go-ahead is what releases the waiting skill: there were no pushes before it and there is
    // exactly one after it.
    SkillCommand();
    ASSERT_EQ(m_Skills.Pushes.size(), 1u);
    EXPECT_EQ(m_Skills.Pushes[0].skillType, SkillCategory::kSkillA);
    EXPECT_NEAR(m_Skills.Pushes[0].targetPos.x, 0.0f, 0.5f) << "cast at the stroke's start point";
    EXPECT_NEAR(m_Skills.Pushes[0].targetPos.z, 0.0f, 0.5f);
}

// Draws right, left and right again without lifting the finger, ending at x offsets of 80, -70 and
// 80 from the start, which makes three sections of one stroke.
TEST_F(InputChainFlowTest, AZigzagsLaterSectionsFollowTheFirstInDrawingOrder)
{
    m_Driver.PressAt(GroundCentre());
    m_Driver.MoveBy({80.0f, 0.0f}, 16);
    m_Driver.MoveBy({-150.0f, 0.0f}, 30);
    m_Driver.MoveBy({150.0f, 0.0f}, 30);
    m_Driver.Release();
    m_Driver.Frames(1);
    ASSERT_TRUE(RunPlan(m_Driver, 1000, c_Dt));
    EXPECT_TRUE(m_Skills.Pushes.empty()) << "all three wait behind the first";
    // A single go-ahead releases the first section and the two queued behind it.
    SkillCommand();
    ASSERT_EQ(m_Skills.Pushes.size(), 3u);
    // The middle section runs to the left, yet it must not switch to another category.
    for (const CandidateSkillInfo& push : m_Skills.Pushes)
        EXPECT_EQ(push.skillType, SkillCategory::kSkillA) << "a zigzag keeps the first category";
    EXPECT_NEAR(m_Skills.Pushes[0].targetPos.x, 0.0f, 0.5f) << "the first at the stroke's start";
    for (std::size_t i = 1; i < 3; ++i) {
        // Compared exactly, unlike the first target: these are zeros that were set and not points
        // found on the ground.
        EXPECT_EQ(m_Skills.Pushes[i].targetPos.x, 0.0f) << "later sections with the zero target";
        EXPECT_EQ(m_Skills.Pushes[i].targetPos.z, 0.0f);
    }
    SkillCommand();
    EXPECT_EQ(m_Skills.Pushes.size(), 3u) << "a second go-ahead casts nothing more";
}

TEST_F(InputChainFlowTest, AJoystickDragSetsTheFacingAndTheReleaseStops)
{
    const std::string stick = StickPath();
    ASSERT_FALSE(stick.empty());
    m_Driver.Press(stick);
    m_Driver.MoveBy({0.0f, 40.0f}, 8);
    // Checked in the middle of the plan, because the release replaces both values with the stop
    // record. A step returns an empty text when it is content and the reason when it is not.
    m_Driver.Then([] {
        const float towards = GfxSystem::Instance().Input().CurJoyDir();
        if (std::fabs(towards) > 1e-4f)
            return "pulled up: the facing is " + std::to_string(towards) + ", not 0";
        const Engine::Vector3 target = GfxSystem::Instance().Input().CurJoyTargetPos();
        // The target is the player's position plus the pull: from (-10, 0), 40 up gives x = -10
        // and z = 40.
        if (std::fabs(target.x - c_PlayerX) > 1e-3f || std::fabs(target.z - 40.0f) > 1e-2f)
            return "the target is " + std::to_string(target.x) + "," + std::to_string(target.z);
        // All returns of the lambda must have the same type, so this is an empty std::string and
        // not a plain literal.
        return std::string();
    });
    // Relative to the last point: from (0,40) this leads to (40,0), a pull straight to the right.
    // The facing is in radians with up as 0, so right is pi / 2, about 1.571.
    m_Driver.MoveBy({40.0f, -40.0f}, 8);
    m_Driver.Then([] {
        const float towards = GfxSystem::Instance().Input().CurJoyDir();
        if (std::fabs(towards - std::numbers::pi_v<float> / 2.0f) > 1e-3f)
            return "pulled right: the facing is " + std::to_string(towards);
        return std::string();
    });
    m_Driver.Release();
    m_Driver.Frames(1);
    ASSERT_TRUE(RunPlan(m_Driver, 1000, c_Dt));
    EXPECT_EQ(GfxSystem::Instance().Input().CurJoyDir(), -1.0f) << "the stop record";
    const Engine::Vector3 stop = GfxSystem::Instance().Input().CurJoyTargetPos();
    // The stop record's target is zero and not the player's place, which would have x = -10.
    EXPECT_EQ(stop.x, 0.0f);
    EXPECT_EQ(stop.z, 0.0f);
    EXPECT_TRUE(m_Skills.Pushes.empty());
    EXPECT_TRUE(m_Angles.empty()) << "a finger on the joystick draws no stroke";
}

}
}

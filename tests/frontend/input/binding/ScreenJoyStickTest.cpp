// The on-screen joystick driven by injected touches on an 800 by 640
// toolkit screen: the stick under the finger inside its circle and on the
// circle beyond it, the arrow's angle, the touch area of a dynamic stick,
// the one move-end event of every hold whatever ends it, and the provider's
// switch that hides every stick.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UiFixture.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/ScreenJoyStick.h"

namespace {

using Engine::TouchPhase;

class ScreenJoyStickTest : public UiTests::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ScreenJoyStick::OnJoystickMove =
            JoystickMoveHandler([this](float x, float y) { m_Events.push_back("move " + Num(x) + "," + Num(y)); });
        ScreenJoyStick::OnJoystickMoveEnd =
            JoystickMoveEndHandler([this](float x, float y) { m_Events.push_back("end " + Num(x) + "," + Num(y)); });
        ScreenJoyStickData::JoystickAxis = {};
    }
    void TearDown() override
    {
        JoyStickInputProvider::SetActive(true);
        ScreenJoyStick::OnJoystickMove = {};
        ScreenJoyStick::OnJoystickMoveEnd = {};
        UiTest::TearDown();
    }
    static std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

    // A stick whose centre is the root's local point (x, y), its touch
    // area 200 by 200, a circle of 50 and an arrow.
    // A dynamic one sits under an anchor at the screen's lower left corner,
    // its touch area the lower left quarter of the screen.
    ScreenJoyStick* MakeStick(bool dynamic, float x = -200.0f, float y = -120.0f)
    {
        Engine::GameObject* parent = m_Root;
        if (dynamic) {
            parent = Ui::UITools::AddChild(*m_Root, "Anchor");
            parent->GetTransform().SetPosition(m_Root->GetTransform().TransformPoint({-400.0f, -320.0f, 0.0f}));
        }
        Engine::GameObject* area = Ui::UITools::AddChild(*parent, "Joystick");
        area->GetTransform().SetPosition(m_Root->GetTransform().TransformPoint({x, y, 0.0f}));
        area->AddComponent<Engine::BoxCollider>()->SetSize({200.0f, 200.0f, 0.0f});
        m_Stick = &Ui::UITools::AddChild(*area, "Stick")->GetTransform();
        m_Ring = &Ui::UITools::AddChild(*area, "Ring")->GetTransform();
        m_Arrow = &Ui::UITools::AddChild(*area, "Arrow")->GetTransform();
        auto* stick = area->AddComponent<ScreenJoyStick>();
        stick->SetStick(m_Stick);
        stick->SetBackground(m_Ring);
        stick->SetDirection(m_Arrow);
        stick->SetShowAreaRadius(50.0f);
        stick->SetDynamic(dynamic);
        stick->SetRatios(0.5f, 0.5f);
        RunFrames(1, 0.016f);
        return stick;
    }
    // The stick image's place, in the root's local space.
    Engine::Vector3 StickAt() const { return m_Root->GetTransform().InverseTransformPoint(m_Stick->Position()); }
    // The arrow's turn about z, in 0 to 360 degrees.
    float ArrowDegrees() const
    {
        float z = m_Arrow->LocalRotation().EulerAngles().z;
        z = std::fmod(z, 360.0f);
        return z < -0.01f ? z + 360.0f : z;
    }
    static float Sx(float x) { return x + 400.0f; }
    static float Sy(float y) { return y + 320.0f; }

    Engine::Transform* m_Stick = nullptr;
    Engine::Transform* m_Ring = nullptr;
    Engine::Transform* m_Arrow = nullptr;
    std::vector<std::string> m_Events;
};

TEST_F(ScreenJoyStickTest, TheStickFollowsTheFingerInsideItsCircleAndStaysOnItBeyond)
{
    ScreenJoyStick* stick = MakeStick(false);
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    ASSERT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->TouchId(), 0);
    // Past the drag threshold at once, then on in steps of 10 pixels to
    // the right.
    for (float dx = 20.0f; dx <= 30.0f; dx += 10.0f)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + dx), Sy(-120.0f));
    EXPECT_NEAR(StickAt().x, -170.0f, 1e-3f) << "inside the circle: under the finger";
    EXPECT_NEAR(StickAt().y, -120.0f, 1e-3f);
    for (float dx = 40.0f; dx <= 120.0f; dx += 10.0f)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + dx), Sy(-120.0f));
    EXPECT_NEAR(StickAt().x, -150.0f, 1e-3f) << "beyond it: on the circle";
    EXPECT_NEAR(ScreenJoyStickData::JoystickAxis.x, 120.0f, 1e-3f) << "the axis keeps growing";
    EXPECT_TRUE(m_Arrow->GetGameObject().ActiveSelf());
    EXPECT_NEAR(ArrowDegrees(), 270.0f, 1e-2f) << "to the right: -90 degrees";
    ASSERT_FALSE(m_Events.empty());
    EXPECT_EQ(m_Events.back(), "move 120,0");
    Touch(0, TouchPhase::Ended, Sx(-80.0f), Sy(-120.0f));
    EXPECT_EQ(m_Events.back(), "end 0,0");
    EXPECT_EQ(std::count(m_Events.begin(), m_Events.end(), "end 0,0"), 1);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_NEAR(StickAt().x, -200.0f, 1e-3f) << "back at the centre";
    EXPECT_FALSE(m_Arrow->GetGameObject().ActiveSelf());
    EXPECT_TRUE(stick->GetComponent<Engine::Collider>()->Enabled());
}

TEST_F(ScreenJoyStickTest, TheArrowPointsFromTheCentreTowardsTheFinger)
{
    const struct {
        float dx, dy, degrees;
    } cases[] = {{0.0f, 40.0f, 0.0f}, {40.0f, 0.0f, 270.0f}, {-40.0f, 0.0f, 90.0f}, {0.0f, -40.0f, 180.0f}};
    ScreenJoyStick* stick = MakeStick(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
        for (int i = 1; i <= 4; ++i)
            Touch(0, TouchPhase::Moved, Sx(-200.0f + c.dx * i / 4.0f), Sy(-120.0f + c.dy * i / 4.0f));
        EXPECT_NEAR(ArrowDegrees(), c.degrees, 1e-2f);
        Touch(0, TouchPhase::Ended, Sx(-200.0f + c.dx), Sy(-120.0f + c.dy));
        EXPECT_FALSE(stick->IsHeld());
    }
}

TEST_F(ScreenJoyStickTest, EveryHoldEndsWithOneMoveEndWhateverEndsIt)
{
    ScreenJoyStick* stick = MakeStick(false);
    // A tap: no event at all.
    Tap(Sx(-200.0f), Sy(-120.0f));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(stick->IsHeld());

    // Switched off while held, without a move: the stop all the same.
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    stick->SetEnabled(false);
    EXPECT_EQ(m_Events, std::vector<std::string>{"end 0,0"});
    Touch(0, TouchPhase::Ended, Sx(-200.0f), Sy(-120.0f));
    stick->SetEnabled(true);
    EXPECT_EQ(m_Events.size(), 1u);

    // Hidden in mid-drag.
    m_Events.clear();
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    for (int i = 1; i <= 3; ++i)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + 10.0f * i), Sy(-120.0f));
    stick->GetGameObject().SetActive(false);
    EXPECT_EQ(m_Events.back(), "end 0,0");
    Touch(0, TouchPhase::Ended, Sx(-170.0f), Sy(-120.0f));
    stick->GetGameObject().SetActive(true);
    EXPECT_EQ(std::count(m_Events.begin(), m_Events.end(), "end 0,0"), 1);

    // The press let go before the drag end (the mouse's own pointer, so
    // that the calls below are about the holding pointer).
    m_Events.clear();
    Engine::Input::QueueMouseMove({Sx(-200.0f), Sy(-120.0f)});
    Engine::Input::QueueMouseButtonDown(0);
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    ASSERT_TRUE(stick->IsHeld());
    for (int i = 1; i <= 3; ++i) {
        Engine::Input::QueueMouseMove({Sx(-200.0f + 10.0f * i), Sy(-120.0f)});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
    ASSERT_EQ(stick->TouchId(), Ui::UICamera::CurrentTouchID());
    stick->OnPress(false);
    stick->OnDragEnd();
    Engine::Input::QueueMouseButtonUp(0);
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    EXPECT_EQ(std::count(m_Events.begin(), m_Events.end(), "end 0,0"), 1);
    EXPECT_FALSE(stick->IsHeld());
}

// The provider's switch (a dialog is up) hides every stick and ends a hold
// under way; showing brings back the sticks it hid and only those, and a
// stick made while they are hidden starts hidden.
TEST_F(ScreenJoyStickTest, TheProvidersSwitchHidesEveryStickAndEndsAHoldUnderWay)
{
    ScreenJoyStick* stick = MakeStick(false);
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    for (int i = 1; i <= 3; ++i)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + 10.0f * i), Sy(-120.0f));
    ASSERT_TRUE(stick->IsHeld());
    JoyStickInputProvider::SetActive(false);
    EXPECT_FALSE(stick->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(m_Events.back(), "end 0,0");
    EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable()) << "the input flag is not this switch";
    Touch(0, TouchPhase::Ended, Sx(-170.0f), Sy(-120.0f));

    // A hidden stick takes no touch.
    m_Events.clear();
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    for (int i = 1; i <= 3; ++i)
        Touch(0, TouchPhase::Moved, Sx(-200.0f + 10.0f * i), Sy(-120.0f));
    Touch(0, TouchPhase::Ended, Sx(-170.0f), Sy(-120.0f));
    EXPECT_TRUE(m_Events.empty());

    ScreenJoyStick* later = MakeStick(false, 200.0f, -120.0f);
    EXPECT_FALSE(later->GetGameObject().ActiveSelf()) << "made while hidden";
    JoyStickInputProvider::SetActive(true);
    EXPECT_TRUE(stick->GetGameObject().ActiveSelf());
    EXPECT_TRUE(later->GetGameObject().ActiveSelf());

    // A stick its owner switched off stays off.
    later->GetGameObject().SetActive(false);
    JoyStickInputProvider::SetActive(false);
    JoyStickInputProvider::SetActive(true);
    EXPECT_FALSE(later->GetGameObject().ActiveSelf());
    EXPECT_TRUE(stick->GetGameObject().ActiveSelf());
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    EXPECT_TRUE(stick->IsHeld()) << "back, it takes touches again";
    Touch(0, TouchPhase::Ended, Sx(-200.0f), Sy(-120.0f));
}

TEST_F(ScreenJoyStickTest, ASecondFingerNeverSteersAHeldStick)
{
    ScreenJoyStick* stick = MakeStick(false);
    Touch(0, TouchPhase::Began, Sx(-200.0f), Sy(-120.0f));
    Touch(1, TouchPhase::Began, Sx(100.0f), Sy(100.0f));
    for (int i = 1; i <= 4; ++i)
        Touch(1, TouchPhase::Moved, Sx(100.0f + 20.0f * i), Sy(100.0f));
    Touch(1, TouchPhase::Ended, Sx(180.0f), Sy(100.0f));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(stick->TouchId(), 0);
    EXPECT_NEAR(StickAt().x, -200.0f, 1e-3f);
}

TEST_F(ScreenJoyStickTest, ADynamicStickAppearsCentredOnThePressAndHidesOnRelease)
{
    ScreenJoyStick* stick = MakeStick(true);
    EXPECT_FALSE(m_Stick->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_Ring->GetGameObject().ActiveSelf());
    Touch(0, TouchPhase::Began, Sx(-230.0f), Sy(-90.0f));
    EXPECT_TRUE(m_Stick->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_Ring->GetGameObject().ActiveSelf());
    EXPECT_NEAR(StickAt().x, -230.0f, 1e-3f);
    EXPECT_NEAR(StickAt().y, -90.0f, 1e-3f);
    Touch(0, TouchPhase::Moved, Sx(-230.0f), Sy(-70.0f));
    Touch(0, TouchPhase::Moved, Sx(-230.0f), Sy(-60.0f));
    EXPECT_EQ(m_Events.back(), "move 0,30") << "measured from the press point";
    Touch(0, TouchPhase::Ended, Sx(-230.0f), Sy(-60.0f));
    EXPECT_FALSE(m_Stick->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_Ring->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(ScreenJoyStickTest, TheTouchAreaIsAShareOfTheScreenFromTheParentsOrigin)
{
    const struct {
        float width, height;
        float x, y, w, h;
    } cases[] = {
        {0.5f, 0.5f, 200.0f, 160.0f, 400.0f, 320.0f},
        {1.5f, -0.25f, 400.0f, 80.0f, 800.0f, 160.0f},
        {0.00625f, 1.0f, 2.0f, 320.0f, 5.0f, 640.0f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    ScreenJoyStick* stick = MakeStick(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "," + std::to_string(c.height));
        stick->SetRatios(c.width, c.height);
        stick->SetArea();
        EXPECT_EQ(stick->GetTransform().LocalPosition(), Engine::Vector3(c.x, c.y, 0.0f));
        EXPECT_EQ(stick->GetComponent<Engine::BoxCollider>()->Size(), Engine::Vector3(c.w, c.h, 0.0f));
    }
}

}

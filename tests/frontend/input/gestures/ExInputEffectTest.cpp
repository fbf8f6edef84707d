// The slash-skill input on real injected touches: the skill events switch
// the gestures (touch mode) or the input controls (joystick mode) off and
// back on; during the skill a finger that has moved more than 10 px drags
// the trail, which goes 1 s after the finger lifts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../TouchFixture.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/gestures/ExInputEffect.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace TouchTests {
namespace SlashInputCases {

using Engine::TouchPhase;

// Keeps the last value passed to each switch. The optionals tell a switch that was never called
// (empty) from one that was called with false, which matters when the effect is meant to leave a
// switch alone.
class RecordedSwitches final : public IInputSwitches {
public:
    void SetJoyStickEnable(bool enable) override { JoyStick = enable; }
    void SetTouchEnable(bool enable) override { Touch = enable; }
    void SetGestureEnable(bool enable) override { Gesture = enable; }
    void SetJoyStickActive(bool active) override { JoyStickActive = active; }
    std::optional<bool> JoyStick;
    std::optional<bool> JoyStickActive;
    std::optional<bool> Touch;
    std::optional<bool> Gesture;
};

// Puts the slash effect into a scene with a main camera, a hidden trail template and a touch
// manager, with the input switches wired to a recorder. Tests publish skill events, inject touches
// that a following Frame processes, and then look at the effect's trail, the gesture switch and
// the recorded calls.
class ExInputEffectTest : public TouchFixture {
protected:
    void SetUp() override
    {
        TouchFixture::SetUp();
        // Registered before MakeManager is called further down.
        RegisterGestureComponents();
        QORUiRoot::SetInputMode(InputType::Touch);
        UIManager::Instance().Reset();
        // The environment is given the address of a member of this fixture, so TearDown has to
        // unwire it before the fixture goes away.
        Environment::Instance().InputSwitches.Wire(&m_Switches);
        // The handler captures this, so the subscription is given m_Lifetime, a token that lives
        // as long as the fixture.
        LogicSystem::EventChannelForGfx().Subscribe(
            GfxTopics::GeShowInputUi, [this](bool shown) { m_InputUi.push_back(shown); }, m_Lifetime);
        Engine::GameObject* camera = Engine::CreateGameObject("MainCamera");
        camera->SetTag("MainCamera");
        m_Camera = camera->AddComponent<Engine::Camera>();
        m_TrailTemplate = Engine::CreateGameObject("SlashTrail");
        // The template stays inactive because it serves only as the source for trails and should
        // not show up itself.
        m_TrailTemplate->SetActive(false);
        Engine::GameObject* holder = Engine::CreateGameObject("SlashInput");
        m_Effect = holder->AddComponent<ExInputEffect>();
        m_Effect->SetTrailTemplate(m_TrailTemplate);
        ASSERT_NE(MakeManager(), nullptr);
        Frame();
    }
    void TearDown() override
    {
        // The input mode is static and outlives the fixture. A test that ends in joystick mode
        // would pass it on to the next one.
        QORUiRoot::SetInputMode(InputType::Touch);
        Environment::Instance().InputSwitches.Wire(nullptr);
        UIManager::Instance().Reset();
        TouchFixture::TearDown();
    }

    static void Publish(const GfxTopic<>& topic) { LogicSystem::EventChannelForGfx().Publish(topic); }

    RecordedSwitches m_Switches;
    // The number it points to means nothing; only how long the pointer lives counts.
    std::shared_ptr<const int> m_Lifetime = std::make_shared<const int>(0);
    // Holds the published values in order, so {false, true} means hidden at the start of the skill
    // and shown again at its end.
    std::vector<bool> m_InputUi;
    Engine::Camera* m_Camera = nullptr;
    Engine::GameObject* m_TrailTemplate = nullptr;
    ExInputEffect* m_Effect = nullptr;
};

TEST_F(ExInputEffectTest, TheSkillSwitchesTheInputByMode)
{
    struct Case {
        InputType mode;
        bool gesturesDuring;
        std::vector<bool> inputUi;
        std::optional<bool> joystickAfter;
    };
    // Touch mode turns the gestures off and leaves the input controls alone, so no UI event and no
    // joystick call are expected. Joystick mode is the reverse: the gestures stay on, the controls
    // are hidden and shown again, and the joystick is on at the end.
    const Case cases[] = {
        {InputType::Touch, false, {}, std::nullopt},
        {InputType::Joystick, true, {false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        m_InputUi.clear();
        // The root's own switching of the mode is not the effect's.
        QORUiRoot::SetInputMode(c.mode);
        m_Switches.JoyStick.reset();
        Publish(GfxTopics::ExSkillStart);
        EXPECT_TRUE(m_Effect->Active());
        EXPECT_EQ(TouchManager::GestureEnable(), c.gesturesDuring);
        Publish(GfxTopics::ExSkillEnd);
        EXPECT_FALSE(m_Effect->Active());
        EXPECT_TRUE(TouchManager::GestureEnable());
        EXPECT_EQ(m_InputUi, c.inputUi);
        // An empty optional matches only if the joystick switch has not been called since the
        // reset above.
        EXPECT_EQ(m_Switches.JoyStick, c.joystickAfter);
    }
}

TEST_F(ExInputEffectTest, TheTrailFollowsAFingerPastTenPixelsAndGoesASecondAfterTheLift)
{
    // The trail is held back while the joystick is on, so it has to be off for the touches below
    // to count.
    JoyStickInputProvider::SetJoyStickEnable(false);
    Publish(GfxTopics::ExSkillStart);
    ASSERT_FALSE(TouchManager::GestureEnable());

    Touch(0, TouchPhase::Began, 100, 100);
    Frame();
    Touch(0, TouchPhase::Moved, 108, 100);
    Frame();
    EXPECT_EQ(m_Effect->Trail(), nullptr) << "8 px from the start is not a slash yet";
    Touch(0, TouchPhase::Moved, 130, 100);
    Frame();
    Engine::GameObject* trail = m_Effect->Trail();
    ASSERT_NE(trail, nullptr);
    // The z passed in is the distance from the camera, so the expected point lies under the finger
    // at the effect's own depth.
    const Engine::Vector3 at = m_Camera->ScreenToWorldPoint(Engine::Vector3(130, 100, m_Effect->Depth()));
    EXPECT_NEAR(trail->GetTransform().Position().x, at.x, 1e-3f);
    EXPECT_NEAR(trail->GetTransform().Position().y, at.y, 1e-3f);
    EXPECT_NEAR(trail->GetTransform().Position().z, at.z, 1e-3f);
    Touch(0, TouchPhase::Moved, 160, 120);
    Frame();
    // The same object has to move along with the finger; a new trail for each movement would give
    // another pointer.
    EXPECT_EQ(m_Effect->Trail(), trail) << "one trail at a time";
    const Engine::Vector3 next = m_Camera->ScreenToWorldPoint(Engine::Vector3(160, 120, m_Effect->Depth()));
    EXPECT_NEAR(trail->GetTransform().Position().x, next.x, 1e-3f);

    Touch(0, TouchPhase::Ended, 160, 120);
    Frame();
    EXPECT_EQ(m_Effect->Trail(), nullptr) << "the lifted trail is let go";
    // The raw pointer will dangle once the trail is destroyed. The reference is made while the
    // object still exists and gives null afterwards, so the checks below can ask it without
    // danger.
    Engine::ObjectRef<Engine::GameObject> lifted(trail);
    Frames(40);  // 0.8 s
    EXPECT_NE(lifted.Get(), nullptr);
    Frames(15);  // 1.1 s
    EXPECT_EQ(lifted.Get(), nullptr) << "destroyed a second after the lift";
}

TEST_F(ExInputEffectTest, NoTrailOutsideTheSkillOrWhileTheJoystickIsOn)
{
    struct Case {
        const char* name;
        bool skill;
        bool joystick;
    };
    // Each case has one condition for a trail missing. The finger moves 50 px, well past the
    // threshold of 10, so distance cannot be the reason that none appears.
    const Case cases[] = {{"no slash skill", false, false}, {"the joystick on", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoyStickInputProvider::SetJoyStickEnable(c.joystick);
        if (c.skill)
            Publish(GfxTopics::ExSkillStart);
        Touch(0, TouchPhase::Began, 100, 100);
        Frame();
        Touch(0, TouchPhase::Moved, 150, 100);
        Frame();
        EXPECT_EQ(m_Effect->Trail(), nullptr);
        Touch(0, TouchPhase::Ended, 150, 100);
        Frame();
        // Ends the skill so that the next case does not start inside it. In the first case this is
        // an end with no start before it.
        Publish(GfxTopics::ExSkillEnd);
    }
}

TEST_F(ExInputEffectTest, DestroyedMidSkillItLeavesNoTrailNoHandlerAndTheGesturesOn)
{
    JoyStickInputProvider::SetJoyStickEnable(false);
    Publish(GfxTopics::ExSkillStart);
    Touch(0, TouchPhase::Began, 100, 100);
    Frame();
    Touch(0, TouchPhase::Moved, 150, 100);
    Frame();
    Engine::ObjectRef<Engine::GameObject> trail(m_Effect->Trail());
    ASSERT_NE(trail.Get(), nullptr);
    // Destroys the object at once, in the middle of the slash, so the effect gets neither the
    // skill's end event nor the finger's lift. The pointer is cleared next because it no longer
    // refers to anything.
    Engine::DestroyNow(&m_Effect->GetGameObject());
    m_Effect = nullptr;
    Frame();
    // The trail has to go with its effect, within one frame, instead of lasting the second it is
    // given after a lift.
    EXPECT_EQ(trail.Get(), nullptr);
    // The gesture switch belongs to the touch manager and not to the effect, so it would stay off
    // for good if the effect did not turn it back on while being destroyed.
    EXPECT_TRUE(TouchManager::GestureEnable());
    // Finger events after it is gone reach nothing of it.
    Touch(0, TouchPhase::Moved, 200, 100);
    Frame();
    Touch(0, TouchPhase::Ended, 200, 100);
    Frame();
}

}
}

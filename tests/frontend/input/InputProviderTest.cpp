// The touch and mouse providers: slots by finger id, the end of a touch read
// as up in its own frame, and the two mouse buttons as two fingers.

#include <gtest/gtest.h>

#include "Platform/Engine/Core/GameObject.h"
#include "TouchFixture.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/MouseInputProvider.h"
#include "frontend/input/touch/TouchInputProvider.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

class InputProviderTest : public TouchFixture { };

TEST_F(InputProviderTest, ThePlatformPicksTheProvider)
{
    struct Case {
        Engine::RuntimePlatform Platform;
        const char* ObjectName;
        int Slots;
    };
    const Case cases[] = {
        {Engine::RuntimePlatform::Android, "TouchInput", 5},
        {Engine::RuntimePlatform::IPhonePlayer, "TouchInput", 5},
        {Engine::RuntimePlatform::WindowsPlayer, "MouseInput", 2},
        {Engine::RuntimePlatform::LinuxEditor, "MouseInput", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ObjectName);
        TouchManager* manager = MakeManager(c.Platform);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->GetInputProvider(), nullptr);
        const Engine::GameObject& provider = manager->GetInputProvider()->GetGameObject();
        EXPECT_EQ(provider.Name(), c.ObjectName);
        EXPECT_EQ(provider.GetTransform().Parent(), &manager->GetTransform());
        EXPECT_EQ(manager->MaxFingers(), c.Slots);
        // Each case makes its own manager, so the old one is destroyed and a frame is run before
        // the next is made; two would otherwise be alive together.
        Engine::Destroy(&manager->GetGameObject());
        Frame();
    }
}

TEST_F(InputProviderTest, ASixthTouchHasNoSlot)
{
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    // Ids 0 to 5 land at x = 10 to 60. The engine counts all six, while the manager has five slots
    // for ids 0 to 4, so id 4 reads (50, 10) and id 5 reads as a default position.
    for (int id = 0; id <= 5; ++id)
        Touch(id, TouchPhase::Began, 10.0f * static_cast<float>(id + 1), 10);
    Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 6);
    EXPECT_EQ(TouchManager::Touches().Count(), 5);
    EXPECT_EQ(TouchManager::GetFinger(5), nullptr);
    auto* touch = dynamic_cast<TouchInputProvider*>(manager->GetInputProvider());
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(touch->HasValidTouch(5));
    EXPECT_EQ(touch->GetTouch(5).Position, Engine::Vector2());
    EXPECT_EQ(touch->GetTouch(4).Position, Engine::Vector2(50, 10));
    int downs = 0;
    // A finger that lands beside another may be reported under the two-finger name, so both names
    // count towards the five.
    for (const SeenEvent& e : Seen())
        if (e.Name == "OnFingerDown" || e.Name == "OnTwoFingerDown")
            ++downs;
    EXPECT_EQ(downs, 5);
}

// Slots go by finger id and not by place in the engine's list. Once finger 0 is gone, finger 3
// stands first in that list, yet it must still be found under 3 with the start position it had at
// (40, 40).
TEST_F(InputProviderTest, AFingerKeepsItsSlotWhateverTheOthersDo)
{
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    Touch(0, TouchPhase::Began, 10, 10);
    Touch(3, TouchPhase::Began, 40, 40);
    Frame();
    Touch(0, TouchPhase::Ended, 10, 10);
    Frame();
    Touch(3, TouchPhase::Moved, 45, 40);
    Frame();
    EXPECT_EQ(Engine::Input::Touches().front().FingerId, 3) << "the engine's list moved up";
    EXPECT_EQ(TouchManager::GetFinger(3)->Position(), Engine::Vector2(45, 40));
    EXPECT_EQ(TouchManager::GetFinger(3)->StartPosition(), Engine::Vector2(40, 40));
    EXPECT_FALSE(TouchManager::GetFinger(0)->IsDown());
}

TEST_F(InputProviderTest, AnEndedOrCancelledTouchReadsAsUpInItsOwnFrame)
{
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        SCOPED_TRACE(static_cast<int>(end));
        TouchManager* manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        auto* touch = dynamic_cast<TouchInputProvider*>(manager->GetInputProvider());
        ASSERT_NE(touch, nullptr);
        Touch(1, TouchPhase::Began, 30, 40);
        Frame();
        Touch(1, end, 30, 40);
        Frame();
        EXPECT_TRUE(touch->HasValidTouch(1)) << "the engine still lists the touch in its end frame";
        // Both outputs start with values the test does not expect, so the checks below hold only
        // if GetInputState writes them.
        bool down = true;
        Engine::Vector2 position{1, 1};
        touch->GetInputState(1, down, position);
        EXPECT_FALSE(down);
        EXPECT_EQ(position, Engine::Vector2());
        EXPECT_EQ(TouchManager::GetFinger(1)->Phase(), FingerPhase::None);
        // The touch went down in one frame and ended in the next, so the phase before None is
        // still Begin.
        EXPECT_EQ(TouchManager::GetFinger(1)->PreviousPhase(), FingerPhase::Begin);
        EXPECT_EQ(Seen().back().Name, "OnFingerUp");
        EXPECT_EQ(Seen().back().Frame, CurrentFrame());
        // The second pass makes a new manager and reads the last seen event, so the first pass
        // leaves neither its manager nor its events behind.
        Engine::Destroy(&manager->GetGameObject());
        Frame();
        ClearSeen();
    }
}

TEST_F(InputProviderTest, BothMouseButtonsAreTwoFingersAtTheMousePosition)
{
    TouchManager* manager = MakeManager(Engine::RuntimePlatform::WindowsPlayer);
    ASSERT_NE(manager, nullptr);
    auto* mouse = dynamic_cast<MouseInputProvider*>(manager->GetInputProvider());
    ASSERT_NE(mouse, nullptr);
    // The move and both presses are queued before a single frame, so the two fingers go down
    // together and at the new position.
    Engine::Input::QueueMouseMove({200, 150});
    Engine::Input::QueueMouseButtonDown(0);
    Engine::Input::QueueMouseButtonDown(1);
    Frame();
    ASSERT_EQ(TouchManager::Touches().Count(), 2);
    EXPECT_EQ(TouchManager::GetFinger(0)->Position(), Engine::Vector2(200, 150));
    EXPECT_EQ(TouchManager::GetFinger(1)->Position(), Engine::Vector2(200, 150));

    // Button 0 is released in the same frame as the mouse moves 20 px. Slot 0 is up but still
    // reports the new position, while button 1 stays held and its finger turns to Moving.
    Engine::Input::QueueMouseButtonUp(0);
    Engine::Input::QueueMouseMove({220, 150});
    Frame();
    bool down = true;
    Engine::Vector2 position;
    mouse->GetInputState(0, down, position);
    EXPECT_FALSE(down);
    EXPECT_EQ(position, Engine::Vector2(220, 150)) << "the position of every slot, held or not";
    EXPECT_EQ(TouchManager::Touches().Count(), 1);
    EXPECT_EQ(TouchManager::GetFinger(1)->Phase(), FingerPhase::Moving);
}

// Four calls are told apart here: SetActive, HideJoyStick and ShowJoyStick leave the flag as it
// was, and SetJoyStickEnable alone changes it. Showing the sticks after the flag is cleared must
// not set it again.
TEST_F(InputProviderTest, TheJoystickSwitchOnlyStoresItsValue)
{
    EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable());
    JoyStickInputProvider::SetActive(false);
    JoyStickInputProvider::HideJoyStick();
    EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable()) << "hiding the sticks is not the input flag";
    JoyStickInputProvider::SetActive(true);
    JoyStickInputProvider::SetJoyStickEnable(false);
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
    JoyStickInputProvider::ShowJoyStick();
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

}

// The touch manager: the finger phase machine, the global filter, a second
// manager, the screen density and the conversions, the finger list's
// direction test, the mark of a finger that starts over UI and the refusal
// of a press outside the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/HeadlessDisplay.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Ui/PointerHits.h"
#include "TouchFixture.h"
#include "frontend/input/touch/InputProvider.h"
#include "frontend/input/touch/TouchExtensions.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

class TouchManagerTest : public TouchFixture { };

// One frame of a phase case: the touch to queue, if there is one, and the finger state expected
// after the frame has run. At is read only when Event is set.
struct PhaseStep {
    std::optional<TouchPhase> Event;  // queued for finger 0 this frame
    Engine::Vector2 At;
    FingerPhase Phase;
    FingerPhase Previous;
    // Zero is a real expectation, the first stationary frame, so a negative value has to stand for
    // "do not check".
    float Stationary = -1.0f;  // checked when not negative
};

struct PhaseCase {
    const char* Name;
    std::vector<PhaseStep> Steps;
};

// Plays each case on slot 0 with a manager of its own, one step a frame, and compares the current
// and the previous phase after every frame.
TEST_F(TouchManagerTest, FingerPhasesFollowTheTouchFrameByFrame)
{
    using P = FingerPhase;
    // The hold outlasts the last move by 0.05 s. With frames of 0.02 s the first two silent frames
    // lie 0.02 and 0.04 s after it and still count as moving; the third, at 0.06 s, turns
    // stationary and starts the stationary time at 0. A finger that never moved has no hold to
    // wait for. Ended and Canceled both lead to None in the same frame, with the last phase still
    // readable as the previous one.
    const PhaseCase cases[] = {
        {"down and up in consecutive frames",
         {{TouchPhase::Began, {10, 10}, P::Begin, P::None},
          {TouchPhase::Ended, {10, 10}, P::None, P::Begin},
          {std::nullopt, {}, P::None, P::None}}},
        {"a moving hold of 0.05 s, then stationary with its stationary time",
         {{TouchPhase::Began, {10, 10}, P::Begin, P::None},
          {TouchPhase::Moved, {20, 10}, P::Moving, P::Begin},
          {std::nullopt, {}, P::Moving, P::Moving},  // 0.02 s since the move
          {std::nullopt, {}, P::Moving, P::Moving},  // 0.04 s
          {std::nullopt, {}, P::Stationary, P::Moving, 0.0f},
          {std::nullopt, {}, P::Stationary, P::Stationary, kDt},
          {std::nullopt, {}, P::Stationary, P::Stationary, 2 * kDt},
          {TouchPhase::Moved, {30, 10}, P::Moving, P::Stationary},
          {TouchPhase::Canceled, {30, 10}, P::None, P::Moving}}},
        {"held still from the start is stationary after Begin",
         {{TouchPhase::Began, {10, 10}, P::Begin, P::None},
          {std::nullopt, {}, P::Stationary, P::Begin, 0.0f},
          {TouchPhase::Stationary, {10, 10}, P::Stationary, P::Stationary, kDt}}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TouchManager* manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        int frame = 0;
        for (const PhaseStep& step : c.Steps) {
            // The trace shows the step's index from 0, so a failure names the frame inside the
            // case.
            SCOPED_TRACE(frame++);
            if (step.Event)
                Touch(0, *step.Event, step.At.x, step.At.y);
            Frame();
            const TouchManager::Finger* finger = TouchManager::GetFinger(0);
            ASSERT_NE(finger, nullptr);
            EXPECT_EQ(finger->Phase(), step.Phase);
            EXPECT_EQ(finger->PreviousPhase(), step.Previous);
            if (step.Stationary >= 0.0f) {
                EXPECT_NEAR(finger->TimeStationary(), step.Stationary, 1e-4f);
            }
            // Only slot 0 is touched, so the list holds that finger or nothing.
            EXPECT_EQ(TouchManager::Touches().Count(), finger->IsDown() ? 1 : 0);
        }
        // The old manager has to be gone before the next case, or the next one would count as a
        // second manager and destroy itself. The frame carries out the destruction, and the input
        // reset drops touches still held, as in the last case, which never lifts its finger.
        Engine::Destroy(&manager->GetGameObject());
        Frame();
        Engine::Input::Reset();
    }
}

TEST_F(TouchManagerTest, AFingerRecordKeepsWhereAndWhenItWentDown)
{
    ASSERT_NE(MakeManager(), nullptr);
    Touch(0, TouchPhase::Began, 100, 100);
    Frame();
    // Copied as a number, because the record behind the pointer goes on changing with the next
    // frame.
    const float downAt = TouchManager::GetFinger(0)->StarTime();
    // A move by (3,4) gives a distance of exactly 5. As it is the first move, the previous
    // position is still the start position.
    Touch(0, TouchPhase::Moved, 103, 104);
    Frame();
    const TouchManager::Finger& finger = *TouchManager::GetFinger(0);
    EXPECT_EQ(finger.StartPosition(), Engine::Vector2(100, 100));
    EXPECT_EQ(finger.PreviousPosition(), Engine::Vector2(100, 100));
    EXPECT_EQ(finger.Position(), Engine::Vector2(103, 104));
    EXPECT_EQ(finger.DeltaPosition(), Engine::Vector2(3, 4));
    EXPECT_FLOAT_EQ(finger.DistanceFromStart(), 5.0f);
    EXPECT_TRUE(finger.Moved());
    EXPECT_EQ(finger.StarTime(), downAt);
    EXPECT_GT(finger.LastMoveTime(), downAt);
    EXPECT_EQ(finger.ToString(), "Finger0");
}

// Follows slot 0 through a filter that first refuses and then accepts it, with slot 1 as the
// accepted finger to compare against.
TEST_F(TouchManagerTest, AFilteredSlotStaysUpUntilTheFilterTakesItAndClearsItsMarkWhenUp)
{
    ASSERT_NE(MakeManager(), nullptr);
    bool refuseSlot0 = true;
    int asked = 0;
    // The filter reads refuseSlot0 by reference, so changing the variable later changes its answer
    // without setting a new filter.
    TouchManager::SetGlobalTouchFilter([&](int index, const Engine::Vector2&) {
        if (index == 0)
            ++asked;
        return !(index == 0 && refuseSlot0);
    });
    EXPECT_TRUE(TouchManager::GetFinger(0)->IsFiltered()) << "a new record is marked filtered";
    Frame();
    EXPECT_FALSE(TouchManager::GetFinger(0)->IsFiltered()) << "cleared on the first frame up";

    Touch(0, TouchPhase::Began, 10, 10);
    Touch(1, TouchPhase::Began, 50, 50);
    Frame();
    Frame();
    // The reference is kept over the following frames: the slot's record stays the same object
    // while its phase and mark change.
    const TouchManager::Finger& refused = *TouchManager::GetFinger(0);
    EXPECT_EQ(refused.Phase(), FingerPhase::None);
    EXPECT_TRUE(refused.IsFiltered());
    EXPECT_EQ(asked, 2) << "asked again every frame while down and unaccepted";
    // Slot 1 was accepted in the first of the two frames, so the second, without a move, already
    // makes it stationary.
    EXPECT_EQ(TouchManager::GetFinger(1)->Phase(), FingerPhase::Stationary);
    EXPECT_EQ(TouchManager::Touches().Count(), 1);

    refuseSlot0 = false;
    Frame();
    // The phase starts at Begin in the frame of acceptance, although the touch itself went down
    // two frames earlier.
    EXPECT_EQ(refused.Phase(), FingerPhase::Begin) << "taken once the filter accepts it";

    Touch(0, TouchPhase::Ended, 10, 10);
    Frame();
    EXPECT_FALSE(refused.IsFiltered());
    EXPECT_EQ(refused.Phase(), FingerPhase::None);
}

TEST_F(TouchManagerTest, ASecondManagerDestroysItselfAndLeavesTheTouchSwitchAsItWas)
{
    // Both values are needed: with true alone, a second manager that switched touch on would go
    // unnoticed, and with false alone, one that switched it off as it was destroyed.
    for (const bool switchBefore : {true, false}) {
        SCOPED_TRACE(switchBefore);
        EXPECT_FALSE(TouchManager::TouchEnable()) << "off until a manager starts";
        TouchManager* first = MakeManager();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(TouchManager::Instance(), first);
        EXPECT_TRUE(TouchManager::TouchEnable());
        TouchManager::SetTouchEnable(switchBefore);

        TouchManager* second = MakeManager();
        ASSERT_NE(second, nullptr);
        // Destruction is only pending here, so the object may still be asked. After the next Frame
        // this pointer must not be used.
        Engine::GameObject* secondObject = &second->GetGameObject();
        EXPECT_TRUE(secondObject->IsDestroyPending());
        EXPECT_EQ(TouchManager::Instance(), first);
        EXPECT_EQ(TouchManager::TouchEnable(), switchBefore);
        Frame();
        EXPECT_EQ(TouchManager::Instance(), first);
        EXPECT_EQ(TouchManager::TouchEnable(), switchBefore);
        // The second manager must not take the first one's provider down with it or replace it.
        EXPECT_EQ(first->GetInputProvider()->GetGameObject().Name(), "TouchInput");

        Engine::Destroy(&first->GetGameObject());
        Frame();
        EXPECT_EQ(TouchManager::Instance(), nullptr);
        EXPECT_EQ(TouchManager::TouchEnable(), switchBefore) << "the switch outlives the manager";
        // With switchBefore true the switch would still be on, and the next round's first check
        // expects it off.
        TouchManager::ResetStatics();
    }
}

TEST_F(TouchManagerTest, WithoutAManagerTheFingerQueriesAnswerNothing)
{
    EXPECT_EQ(TouchManager::GetFinger(0), nullptr);
    // Touches returns a list even when there is no manager, so callers can ask for its count
    // without a check.
    EXPECT_EQ(TouchManager::Touches().Count(), 0);
    EXPECT_EQ(TouchManager::GlobalTouchFilter(), nullptr);
    ASSERT_NE(MakeManager(), nullptr);
    EXPECT_EQ(TouchManager::GetFinger(5), nullptr) << "five slots, 0 to 4";
    EXPECT_EQ(TouchManager::GetFinger(-1), nullptr);
    EXPECT_NE(TouchManager::GetFinger(4), nullptr);
}

TEST_F(TouchManagerTest, ProviderTemplateMissingLeavesNoProviderAndNoFingers)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Engine::GameObject* object = Engine::CreateGameObject("Touch");
    // The object is inactive while the component is added, so the manager does not start yet. The
    // provider name has to be in place before SetActive(true) starts it, or it would load its
    // default provider.
    object->SetActive(false);
    auto* manager = object->AddComponent<TouchManager>();
    manager->SetTouchProviderTemplate("Input/NoSuchProvider");
    object->SetActive(true);
    EXPECT_EQ(TouchManager::Instance(), manager);
    EXPECT_EQ(manager->GetInputProvider(), nullptr);
    // Without a provider there are no finger slots, so the touch queued below has no record to go
    // into and raises no event.
    EXPECT_EQ(manager->MaxFingers(), 0);
    Touch(0, TouchPhase::Began, 10, 10);
    Frame();
    EXPECT_EQ(TouchManager::Touches().Count(), 0);
    EXPECT_TRUE(Seen().empty());
}

// What the display reports, the density the touch layer then uses, and the pixels in one
// centimetre, which is the density divided by 2.54: 96 / 2.54 = 37.795 and 320 / 2.54 = 125.984.
struct DensityCase {
    float EngineDpi;
    float Dpi;
    float PixelsPerCentimetre;
};

TEST_F(TouchManagerTest, ScreenDensityAndConversions)
{
    const DensityCase cases[] = {
        {0.0f, 96.0f, 37.795f},   // the engine reports none
        {-5.0f, 96.0f, 37.795f},  // nor a negative one
        {320.0f, 320.0f, 125.984f},
    };
    for (const DensityCase& c : cases) {
        SCOPED_TRACE(c.EngineDpi);
        // Forgets the density kept from the case before. Without it the 320 case would still read
        // 96.
        TouchManager::ResetStatics();
        Engine::Services::SetDisplay(std::make_unique<Engine::HeadlessDisplay>(1920, 1080, c.EngineDpi));
        EXPECT_FLOAT_EQ(TouchManager::ScreenDPI(), c.Dpi);
        EXPECT_NEAR(TouchExtensions::Convert(1.0f, DistanceUnit::Centimeters, DistanceUnit::Pixels),
                    c.PixelsPerCentimetre, 0.01f);
        // Two inches are twice the density, for example 192 pixels at 96.
        EXPECT_FLOAT_EQ(TouchExtensions::Convert(2.0f, DistanceUnit::Inches, DistanceUnit::Pixels), 2 * c.Dpi);
        EXPECT_FLOAT_EQ(TouchExtensions::Inches(c.Dpi), 1.0f);
        EXPECT_FLOAT_EQ(TouchExtensions::Centimeters(c.Dpi), 2.54f);
        EXPECT_FLOAT_EQ(TouchExtensions::In(7.0f, DistanceUnit::Pixels), 7.0f);
        // A vector is converted component by component, so (96,192) pixels at 96 become (1,2)
        // inches.
        const Engine::Vector2 v = TouchExtensions::Inches(Engine::Vector2(c.Dpi, 2 * c.Dpi));
        EXPECT_FLOAT_EQ(v.x, 1.0f);
        EXPECT_FLOAT_EQ(v.y, 2.0f);
        // The first density read stays for the run.
        Engine::Services::SetDisplay(std::make_unique<Engine::HeadlessDisplay>(1920, 1080, 500.0f));
        EXPECT_FLOAT_EQ(TouchManager::ScreenDPI(), c.Dpi);
    }
    // An explicit value replaces the density already kept, unlike a change of display.
    TouchManager::SetScreenDPI(200.0f);
    EXPECT_FLOAT_EQ(TouchManager::ScreenDPI(), 200.0f);
    EXPECT_EQ(TouchExtensions::Abreviation(DistanceUnit::Pixels), "px");
    EXPECT_EQ(TouchExtensions::Abreviation(DistanceUnit::Inches), "in");
    EXPECT_EQ(TouchExtensions::Abreviation(DistanceUnit::Centimeters), "cm");
    // A value outside the enumeration gives its number as text.
    EXPECT_EQ(TouchExtensions::Abreviation(static_cast<DistanceUnit>(7)), "7");
}

// One set of finger moves and the answer expected for it. A move of (0,0) means the finger goes
// down and gets no move event at all.
struct DirectionCase {
    const char* Name;
    std::vector<Engine::Vector2> Moves;  // per finger, from its start at (100 * (i + 1), 100)
    float Tolerance;
    bool Expected;
};

// Puts the fingers down in one frame, moves them in the next and asks the list whether they go the
// same way.
TEST_F(TouchManagerTest, MovingInSameDirection)
{
    // In cosines of the angle between the moves, (10,0) and (20,1) give about 0.999, right angles
    // give 0 and opposite ways give -1. A greater tolerance accepts a smaller cosine, but not
    // below 0.1: at tolerance 1.0 the right angle is still refused, while (10,0) and (10,8), at
    // about 0.78, pass. A single finger agrees with itself even when it has not moved, but among
    // several, one that has not moved makes the answer false.
    const DirectionCase cases[] = {
        {"one finger that has not moved", {{0, 0}}, 0.5f, true},
        {"one finger whatever it does", {{-30, 5}}, 0.0f, true},
        {"two fingers, one not moved", {{10, 0}, {0, 0}}, 0.5f, false},
        {"two fingers the same way", {{10, 0}, {20, 1}}, 0.5f, true},
        {"two fingers at right angles", {{10, 0}, {0, 10}}, 0.5f, false},
        {"right angles pass a full tolerance only down to the floor of 0.1", {{10, 0}, {0, 10}}, 1.0f, false},
        {"nearly the same way within the floor", {{10, 0}, {10, 8}}, 1.0f, true},
        {"opposite ways", {{10, 0}, {-10, 0}}, 0.5f, false},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TouchManager* manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        for (std::size_t i = 0; i < c.Moves.size(); ++i)
            Touch(static_cast<int>(i), TouchPhase::Began, 100.0f * static_cast<float>(i + 1), 100);
        Frame();
        // Fingers without a move are left out here, because a Moved event would no longer leave
        // them untouched.
        for (std::size_t i = 0; i < c.Moves.size(); ++i)
            if (c.Moves[i].SqrMagnitude() > 0)
                Touch(static_cast<int>(i), TouchPhase::Moved, 100.0f * static_cast<float>(i + 1) + c.Moves[i].x,
                      100 + c.Moves[i].y);
        Frame();
        // Checked before the direction, since a missing finger could turn a case into the single
        // finger one, which is true in any event.
        ASSERT_EQ(TouchManager::Touches().Count(), static_cast<int>(c.Moves.size()));
        EXPECT_EQ(TouchManager::Touches().MovingInSameDirection(c.Tolerance), c.Expected);
        Engine::Destroy(&manager->GetGameObject());
        Frame();
        Engine::Input::Reset();
    }
}

TEST_F(TouchManagerTest, FingerListAveragesOldestAndAllMoving)
{
    ASSERT_NE(MakeManager(), nullptr);
    // One reference serves the whole test, so the list behind it must follow the frames.
    const TouchManager::IFingerList& touches = TouchManager::Touches();
    EXPECT_EQ(touches.GetAveragePosition(), Engine::Vector2());
    EXPECT_EQ(touches.GetAverageDistanceFromStart(), 0.0f);
    EXPECT_EQ(touches.GetOldest(), nullptr);
    // An empty list is not all moving, although nothing in it stands still.
    EXPECT_FALSE(touches.AllMoving());

    // Slot 2 goes down a frame before slot 0, so that the oldest finger and the first in slot
    // order are different ones.
    Touch(2, TouchPhase::Began, 100, 100);
    Frame();
    Touch(0, TouchPhase::Began, 300, 100);
    Frame();
    Touch(2, TouchPhase::Moved, 100, 130);
    Touch(0, TouchPhase::Moved, 310, 100);
    Frame();
    ASSERT_EQ(touches.Count(), 2);
    EXPECT_EQ(touches.Item(0)->Index(), 0) << "in slot order";
    EXPECT_EQ(touches.Item(1)->Index(), 2);
    EXPECT_EQ(touches.Item(2), nullptr);
    EXPECT_EQ(touches.GetOldest()->Index(), 2);
    // The starts (100,100) and (300,100) average to (200,100), and the ends (100,130) and
    // (310,100) to (205,115). The fingers are 30 and 10 pixels from their starts, which averages
    // to 20.
    EXPECT_EQ(touches.GetAverageStartPosition(), Engine::Vector2(200, 100));
    EXPECT_EQ(touches.GetAveragePosition(), Engine::Vector2(205, 115));
    EXPECT_FLOAT_EQ(touches.GetAverageDistanceFromStart(), 20.0f);
    EXPECT_TRUE(touches.AllMoving());

    // Removing from a copy must leave the manager's list alone. The second Remove finds nothing
    // and says so.
    TouchManager::FingerList copy;
    copy.AddRange(touches);
    EXPECT_TRUE(copy.Contains(touches.Item(1)));
    EXPECT_TRUE(copy.Remove(touches.Item(1)));
    EXPECT_FALSE(copy.Remove(touches.Item(1)));
    EXPECT_EQ(copy.Count(), 1);
    int seen = 0;
    for (const TouchManager::Finger* finger : touches)
        seen += finger->Index();
    // The indices 0 and 2 add up to 2, so the finger removed from the copy is still in the
    // manager's list.
    EXPECT_EQ(seen, 2);
}

TEST_F(TouchManagerTest, AFingerThatStartsOverUiIsMarked)
{
    // The test panel claims every point left of x = 500 at any height and answers nullopt
    // elsewhere. Finger 0 at x = 100 starts on it, finger 1 at x = 800 beside it.
    const Ui::PointerHits::SystemId panel =
        Ui::PointerHits::Register("test panel", [](const Engine::Vector2& p) -> std::optional<Ui::PointerHitRank> {
            if (p.x < 500)
                return Ui::PointerHitRank{Ui::PointerHitRank::ToolkitTier, 1, 0};
            return std::nullopt;
        });
    ASSERT_NE(MakeManager(), nullptr);
    Touch(0, TouchPhase::Began, 100, 100);
    Touch(1, TouchPhase::Began, 800, 100);
    Frame();
    EXPECT_TRUE(TouchManager::GetFinger(0)->StartedOverUi());
    EXPECT_FALSE(TouchManager::GetFinger(1)->StartedOverUi());
    // The mark is where the finger started: moving onto the panel changes nothing.
    Touch(1, TouchPhase::Moved, 200, 100);
    Frame();
    EXPECT_FALSE(TouchManager::GetFinger(1)->StartedOverUi());
    // The registration is taken back by its id, so that this panel does not answer for later
    // tests.
    Ui::PointerHits::Unregister(panel);
}

}

// Tries each press on slot 0 with the same manager, then lifts it and makes an ordinary press, to
// show that a refusal leaves nothing behind in the slot.
TEST_F(TouchManagerTest, APressOutsideTheScreenGoesDownNowhereAndIsToldOnce)
{
    Engine::Screen::SetResolution(1136, 640, true);
    struct Press {
        const char* Name;
        Engine::Vector2 At;
        bool Taken;
    };
    // The limits belong to the screen: (0,0) and (1136,640) are taken, while half a pixel below or
    // one pixel above is refused.
    const Press presses[] = {
        {"beyond the right and top edges", {1500, 800}, false},
        {"left of the screen", {-1, 100}, false},
        {"below the screen", {100, -0.5f}, false},
        {"above the screen", {100, 641}, false},
        {"on the screen's far corner", {1136, 640}, true},
        {"on its near corner", {0, 0}, true},
    };
    ASSERT_NE(MakeManager(), nullptr);
    for (const Press& press : presses) {
        SCOPED_TRACE(press.Name);
        // Warnings and events are both cleared, so that the counts below belong to this press
        // alone.
        Engine::Console::Clear();
        ClearSeen();
        Touch(0, TouchPhase::Began, press.At.x, press.At.y);
        Frame();
        // The finger is still held in this second frame, so a warning given per frame would be
        // counted twice.
        Frame();
        const TouchManager::Finger& finger = *TouchManager::GetFinger(0);
        EXPECT_EQ(finger.IsDown(), press.Taken);
        EXPECT_EQ(TouchManager::Touches().Count(), press.Taken ? 1 : 0);
        const std::vector<std::string> warnings = Engine::Console::Texts(Engine::ConsoleLevel::Warning);
        const auto refusals = std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
            return line.find("lies outside the 1136 x 640 screen; refused") != std::string::npos;
        });
        EXPECT_EQ(refusals, press.Taken ? 0 : 1) << "told once a press, not once a frame";
        if (!press.Taken) {
            EXPECT_TRUE(Seen().empty()) << "no finger event for a press no screen reports";
        }
        // A refused press still has to be lifted, because the refusal lasts as long as the touch
        // does.
        Touch(0, TouchPhase::Ended, press.At.x, press.At.y);
        Frame();
        EXPECT_FALSE(finger.IsDown());
        // The next press on the screen is taken as any other.
        Touch(0, TouchPhase::Began, 300, 200);
        Frame();
        EXPECT_EQ(finger.Phase(), FingerPhase::Begin);
        Touch(0, TouchPhase::Ended, 300, 200);
        Frame();
    }
}

// The gesture recognizer base, the tap and long-press recognizers and the
// hand-over of recognized gestures, driven by injected touches one frame
// (one fixed physics step) at a time.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/PointerHits.h"
#include "TouchFixture.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/Gesture.h"
#include "frontend/input/touch/TapRecognizer.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

using State = GestureRecognitionState;

// 0.5 cm at 96 dpi, in pixels.
constexpr float kTolerancePx = 0.5f * TouchManager::CENTIMETERS_TO_INCHES * 96.0f;

// Answers Ended after `HoldSteps` steps in progress, or FailAndRetry once
// at the step named by `RetryAtStep`.
class HoldGesture final : public Gesture { };
// The step count belongs to the recognizer, not to the gesture, so it runs on from one gesture to
// the next until a test sets it back.
class HoldRecognizer final : public GestureRecognizerBase<HoldGesture> {
public:
    int HoldSteps = 2;
    // Steps is at least 1 when it is compared, so -1 means no retry.
    int RetryAtStep = -1;
    int Steps = 0;

    std::string_view GetDefaultEventMessageName() const override { return "OnHoldForTests"; }
    // Start and current position both begin at the average of the fingers, which for one finger is
    // its own position.
    void OnBegin(HoldGesture& gesture, const TouchManager::IFingerList& touches) override
    {
        gesture.SetStartPosition(touches.GetAveragePosition());
        gesture.SetPosition(touches.GetAveragePosition());
    }
    // The order of the checks matters: a retry wins over a lifted finger, and a lift on the last
    // step fails the gesture instead of ending it. With HoldSteps at 2, the first step answers
    // InProgress and the second Ended.
    State OnRecognize(HoldGesture& gesture, const TouchManager::IFingerList& touches) override
    {
        (void)gesture;
        ++Steps;
        // Compared for equality after counting, so the retry comes once and later steps go on as
        // usual.
        if (Steps == RetryAtStep)
            return State::FailAndRetry;
        if (touches.Count() == 0)
            return State::Failed;
        return Steps >= HoldSteps ? State::Ended : State::InProgress;
    }
};

// Copy of what a gesture said when it was announced. The gesture itself is not kept, since its
// record is reset and reused.
struct Heard {
    std::string Name;
    int SelectedId = 0;
    Engine::Vector2 Start;
    int Frame = 0;
};

// Listens to the manager's gesture event and keeps what it hears in order, so tests can compare
// event names without looking into a recognizer.
class GestureRecognizerTest : public TouchFixture {
protected:
    void SetUp() override
    {
        TouchFixture::SetUp();
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        // Ties a frame to a fixed length of time, which lets the scripts below state durations as
        // frame counts.
        Engine::Time::SetFixedDeltaTime(kDt);
        TouchManager::OnGestureEvent() += MyAction<Gesture*>([this](Gesture* g) {
            m_Heard.push_back({std::string(g->Name()), g->SelectedID(), g->StartPosition(), CurrentFrame()});
        });
    }

    template <class R>
    R* AddRecognizer(const char* objectName = "Recognizer")
    {
        // Each recognizer gets its own object, so destroying that object removes one recognizer
        // and leaves the manager in place.
        Engine::GameObject* object = Engine::CreateGameObject(objectName);
        return object->AddComponent<R>();
    }

    // Names in the order heard; a gesture announced twice appears twice.
    std::vector<std::string> HeardNames() const
    {
        std::vector<std::string> names;
        for (const Heard& h : m_Heard)
            names.push_back(h.Name);
        return names;
    }

    std::vector<Heard> m_Heard;
};

// One step of a script: a touch of finger 0 (none: it stays as it is), then
// `Frames` frames.
struct Op {
    std::optional<TouchPhase> Phase;
    float X = 0.0f;
    float Y = 0.0f;
    // Frames run after the touch is queued, so the time a finger is held is the count on its Began
    // step plus those of later steps before Ended.
    int Frames = 1;
};

}

// A test-side door to the fixture's protected steps.
class GestureScript : public GestureRecognizerTest {
protected:
    // A step without a phase queues nothing and just lets time pass.
    void Run(const std::vector<Op>& ops)
    {
        for (const Op& op : ops) {
            if (op.Phase)
                Touch(0, *op.Phase, op.X, op.Y);
            Frames(op.Frames);
        }
    }
};

namespace {

// One script of finger 0 and the names of the gestures it must announce, in order.
struct ScriptCase {
    const char* Name;
    int RequiredTaps;  // 0: a long press recognizer
    // Handed to tap recognizers alone; a long press row uses the recognizer's own default name.
    const char* EventName;
    std::vector<Op> Ops;
    std::vector<std::string> Expected;
};

// The tolerance is about 18.9 pixels (0.5 / 2.54 * 96), so these slides of about 19.9 and 17.9 lie
// one pixel to either side of it.
const float kSlide = kTolerancePx + 1.0f;
const float kSmall = kTolerancePx - 1.0f;

}

// Runs tap and long-press scripts through one loop, with a new recognizer for each row.
TEST_F(GestureScript, TapAndLongPressFollowTheirEdgeCases)
{
    using P = TouchPhase;
    // 150 frames are 3 s, so a frame is 0.02 s: 30 frames make 0.6 s, past the 0.5 s limit of a
    // double tap, and 60 make 1.2 s, past the 1 s of a long press. In the last row the finger
    // rests for another 2 s after its slide, long enough for a new press to be recognized if one
    // had begun before the lift.
    const ScriptCase cases[] = {
        {"a single tap held 3 s without moving is a tap when it lifts",
         1,
         "OnSingleTap",
         {{P::Began, 100, 100, 150}, {P::Ended, 100, 100, 2}},
         {"OnSingleTap"}},
        {"a single tap that slides past 0.5 cm fails",
         1,
         "OnSingleTap",
         {{P::Began, 100, 100}, {P::Moved, 100 + kSlide, 100}, {P::Ended, 100 + kSlide, 100, 2}},
         {}},
        {"a single tap that slides less than 0.5 cm is a tap",
         1,
         "OnSingleTap",
         {{P::Began, 100, 100}, {P::Moved, 100 + kSmall, 100}, {P::Ended, 100 + kSmall, 100, 2}},
         {"OnSingleTap"}},
        {"a quick double tap",
         2,
         "OnDoubleTap",
         {{P::Began, 100, 100, 5}, {P::Ended, 100, 100, 5}, {P::Began, 100, 100, 5}, {P::Ended, 100, 100, 2}},
         {"OnDoubleTap"}},
        {"a double tap whose first touch is held past 0.5 s times out",
         2,
         "OnDoubleTap",
         {{P::Began, 100, 100, 30}, {P::Ended, 100, 100, 40}},
         {}},
        // The failed gesture resets at the next step and begins again under
        // the finger still held, so its release is that gesture's first tap.
        {"after that time-out the gesture begun under the held finger counts its release",
         2,
         "OnDoubleTap",
         {{P::Began, 100, 100, 30}, {P::Ended, 100, 100, 5}, {P::Began, 100, 100, 5}, {P::Ended, 100, 100, 2}},
         {"OnDoubleTap"}},
        {"a double tap whose gap is past 0.5 s times out",
         2,
         "OnDoubleTap",
         {{P::Began, 100, 100, 5}, {P::Ended, 100, 100, 30}, {P::Began, 100, 100, 5}, {P::Ended, 100, 100, 40}},
         {}},
        {"a long press held still is recognized once however long it is held",
         0,
         "OnLongPress",
         {{P::Began, 100, 100, 150}, {P::Ended, 100, 100, 2}},
         {"OnLongPress"}},
        {"a long press is ready again after lifting",
         0,
         "OnLongPress",
         {{P::Began, 100, 100, 60}, {P::Ended, 100, 100, 2}, {P::Began, 300, 100, 60}, {P::Ended, 300, 100, 2}},
         {"OnLongPress", "OnLongPress"}},
        {"a long press that moves before 1 s fails and stays failed until lifted",
         0,
         "OnLongPress",
         {{P::Began, 100, 100, 20}, {P::Moved, 100 + kSlide, 100, 100}, {P::Ended, 100, 100, 2}},
         {}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case on a fresh recognizer; the manager stays.
        if (!TouchManager::Instance()) {
            ASSERT_NE(MakeManager(), nullptr);
        }
        // Held as the common base, so both kinds of recognizer are destroyed by the same line
        // below.
        Engine::Component* recognizer = nullptr;
        if (c.RequiredTaps > 0) {
            auto* tap = AddRecognizer<TapRecognizer>();
            tap->RequiredTaps = c.RequiredTaps;
            tap->SetEventMessageName(c.EventName);
            recognizer = tap;
        } else {
            recognizer = AddRecognizer<LongPressRecognizer>();
        }
        // The recognizer gets a frame before the first touch, and the list is cleared after it, so
        // the row starts with nothing heard.
        Frame();
        m_Heard.clear();
        Run(c.Ops);
        EXPECT_EQ(HeardNames(), c.Expected);
        // Removed before the next row, whose touches it would otherwise answer as well.
        Engine::Destroy(&recognizer->GetGameObject());
        Frame();
    }
}

// Unlike a single tap, which fails when it slides too far, a double tap begins again at the new
// position.
TEST_F(GestureScript, ADoubleTapThatSlidesStartsOverWhereTheFingerIs)
{
    using P = TouchPhase;
    ASSERT_NE(MakeManager(), nullptr);
    auto* tap = AddRecognizer<TapRecognizer>();
    tap->RequiredTaps = 2;
    tap->SetEventMessageName("OnDoubleTap");
    Frame();
    // The slide comes during the first touch, and both lifts happen at the new place. The whole
    // script takes 12 frames, or 0.24 s, so no time limit plays a part.
    Run({{P::Began, 100, 100, 2},
         {P::Moved, 100 + kSlide, 100, 2},
         {P::Ended, 100 + kSlide, 100, 3},
         {P::Began, 100 + kSlide, 100, 3},
         {P::Ended, 100 + kSlide, 100, 2}});
    ASSERT_EQ(HeardNames(), std::vector<std::string>{"OnDoubleTap"});
    // A gesture that had merely gone on would still report x = 100 as its start.
    EXPECT_EQ(m_Heard[0].Start, Engine::Vector2(100 + kSlide, 100));
}

namespace {

// One set of conditions at the moment of the press, and whether a tap may come of it.
struct BeginCase {
    const char* Name;
    // Fingers 0 and 1 at these points (x < 0: not used).
    float X0, X1;
    int UiTier;  // -1: no panel; otherwise the panel's tier over x < 500
    TouchType State;
    bool Expected;
};

}

// Each refused row changes one condition of the allowed first row: a second finger, a panel under
// the touch or the manager's state.
TEST_F(GestureScript, AGestureBeginsOnlyWhereTheBaseAllowsIt)
{
    using P = TouchPhase;
    const BeginCase cases[] = {
        {"one finger on open ground", 800, -1, -1, TouchType::Regognizer, true},
        {"an exclusive one-finger recognizer with two fingers down", 800, 900, -1, TouchType::Regognizer, false},
        {"a touch that starts on a toolkit widget", 100, -1, Ui::PointerHitRank::ToolkitTier, TouchType::Regognizer,
         false},
        {"a touch that starts on a UI-layer element", 100, -1, Ui::PointerHitRank::UiLayerTier, TouchType::Regognizer,
         false},
        {"the manager moving, not recognizing", 800, -1, -1, TouchType::Move, false},
    };
    ASSERT_NE(MakeManager(), nullptr);
    for (const BeginCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stays empty for rows without a panel, so there is something to unregister only when one
        // was registered.
        std::optional<Ui::PointerHits::SystemId> panel;
        if (c.UiTier >= 0) {
            // Copied for the lambda to capture by value, as the panel calls it later, during the
            // frames.
            const int tier = c.UiTier;
            panel = Ui::PointerHits::Register("gesture panel",
                                              [tier](const Engine::Vector2& p) -> std::optional<Ui::PointerHitRank> {
                                                  // Covers the left part of the screen: the panel rows
                                                  // press at x = 100 and hit it. Returning nothing
                                                  // means the point is not on the panel.
                                                  if (p.x < 500)
                                                      return Ui::PointerHitRank{tier, 1, 0};
                                                  return std::nullopt;
                                              });
        }
        TouchManager::SetCurTouchState(c.State);
        auto* tap = AddRecognizer<TapRecognizer>();
        Frame();
        m_Heard.clear();
        // Both presses are queued before the next frame, so the recognizer never sees the first
        // finger down alone.
        Touch(0, P::Began, c.X0, 100);
        if (c.X1 >= 0)
            Touch(1, P::Began, c.X1, 100);
        Frames(3);
        Touch(0, P::Ended, c.X0, 100);
        if (c.X1 >= 0)
            Touch(1, P::Ended, c.X1, 100);
        Frames(2);
        EXPECT_EQ(m_Heard.size(), c.Expected ? 1u : 0u);
        // The size check above does not stop the test, so the list is tested again before its
        // first entry is read.
        if (c.Expected && !m_Heard.empty()) {
            EXPECT_EQ(m_Heard[0].SelectedId, -1) << "a tap that picks nothing";
        }
        Engine::Destroy(&tap->GetGameObject());
        Frame();
        if (panel)
            Ui::PointerHits::Unregister(*panel);
        // The state belongs to the manager class, not to a recognizer, so the last row would
        // otherwise leave it at Move.
        TouchManager::SetCurTouchState(TouchType::Regognizer);
    }
}

// The manager is made for a desktop platform here, so clicks stand for touches and the button
// pressed makes the difference.
TEST_F(GestureScript, WithMouseInputAGestureBeginsOnlyWhileTheLeftButtonIsHeld)
{
    ASSERT_NE(MakeManager(Engine::RuntimePlatform::LinuxPlayer), nullptr);
    AddRecognizer<TapRecognizer>();
    Frame();
    Engine::Input::QueueMouseMove({800, 100});
    // Button 1 is the right one and button 0 the left.
    Engine::Input::QueueMouseButtonDown(1);
    Frames(3);
    Engine::Input::QueueMouseButtonUp(1);
    Frames(2);
    EXPECT_TRUE(m_Heard.empty()) << "the right button alone";
    // The pointer has not moved since the first click, so the button is all that differs between
    // the two halves.
    Engine::Input::QueueMouseButtonDown(0);
    Frames(3);
    Engine::Input::QueueMouseButtonUp(0);
    Frames(2);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnSingleTap"});
}

namespace {

// A reset mode and the state the gesture must show after each frame.
struct ResetCase {
    const char* Name;
    GestureResetMode Mode;
    // The state after each frame: the finger goes down before the first and
    // lifts before the frame marked by LiftBefore.
    int LiftBefore;
    // Its length also sets how many frames the row runs.
    std::vector<State> States;
};

}

TEST_F(GestureScript, RecognizedGesturesResetByTheirResetMode)
{
    using S = State;
    // LiftBefore counts from 1: a 5 lifts the finger before the fifth frame, whose state is then
    // Ready. In the NextFrame row the finger stays down through the first five frames, so the
    // gesture begins a second time without a new press.
    const ResetCase cases[] = {
        // Begin + first step, second step ends, the next step resets.
        {"NextFrame: Ended for exactly one update",
         GestureResetMode::NextFrame,
         6,
         {S::InProgress, S::Ended, S::Ready, S::InProgress, S::Ended, S::Ready}},
        {"EndOfTouchSequence: Ended until the finger lifts",
         GestureResetMode::EndOfTouchSequence,
         5,
         {S::InProgress, S::Ended, S::Ended, S::Ended, S::Ready, S::Ready}},
    };
    ASSERT_NE(MakeManager(), nullptr);
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* hold = AddRecognizer<HoldRecognizer>();
        hold->SetResetMode(c.Mode);
        Frame();
        Touch(0, TouchPhase::Began, 800, 100);
        std::vector<S> seen;
        for (std::size_t i = 0; i < c.States.size(); ++i) {
            if (static_cast<int>(i) == c.LiftBefore - 1)
                Touch(0, TouchPhase::Ended, 800, 100);
            // The count stands at 2 after the second frame. Left there, the next gesture would
            // answer Ended on its first step, where the table expects InProgress.
            if (i == 2)
                hold->Steps = 0;  // the next begin ends after two steps again
            Frame();
            // Read after the frame, so a gesture that begins and takes its first step in one frame
            // is seen as InProgress, not as Started.
            seen.push_back(hold->Gestures().front()->State());
        }
        EXPECT_EQ(seen, c.States);
        Touch(0, TouchPhase::Ended, 800, 100);
        Engine::Destroy(&hold->GetGameObject());
        Frames(2);
    }
}

// Shows that a retry does not wait for the finger to lift or for a later frame.
TEST_F(GestureScript, FailAndRetryBeginsAgainInTheSameStep)
{
    ASSERT_NE(MakeManager(), nullptr);
    auto* hold = AddRecognizer<HoldRecognizer>();
    // Far more steps than the test runs, so the gesture cannot end before the retry.
    hold->HoldSteps = 100;
    hold->RetryAtStep = 3;
    Frame();
    Touch(0, TouchPhase::Began, 800, 100);
    Frames(2);
    // The reference stays valid across the retry because the new attempt uses the same record.
    HoldGesture& gesture = *hold->Gestures().front();
    const float firstStart = gesture.StartTime();
    EXPECT_EQ(gesture.State(), State::InProgress);
    Frame();  // the third step answers FailAndRetry
    // Started, not InProgress: the gesture has begun again but has not taken a step since. Its
    // later start time and the finger it holds show that it is a new attempt under the same touch.
    EXPECT_EQ(gesture.State(), State::Started);
    EXPECT_GT(gesture.StartTime(), firstStart);
    EXPECT_EQ(gesture.Fingers().Count(), 1);
}

// Follows the stroke recognizer's enabled flag through a long press: off once the press is
// recognized, on again after the lift.
TEST_F(GestureScript, ALongPressSwitchesTheStrokeRecognizerOffUntilTheNextFingerUp)
{
    // The stroke recognizer and the finger-up detector are added by name below, so their types are
    // registered first.
    RegisterGestureComponents();
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    Engine::Component* stroke = manager->GetGameObject().AddComponent("SectionedStrokeRecognizer");
    ASSERT_NE(stroke, nullptr);
    Engine::GameObject* detectors = Engine::CreateGameObject("Detectors");
    // The stroke recognizer is expected back at the finger up, so the scene has a detector for it.
    ASSERT_NE(detectors->AddComponent("FingerUp"), nullptr);
    AddRecognizer<LongPressRecognizer>();
    Frame();
    Touch(0, TouchPhase::Began, 800, 100);
    // 60 frames are 1.2 s, past the 1 s a long press needs, and the finger is still down for the
    // checks that follow.
    Frames(60);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnLongPress"});
    EXPECT_FALSE(stroke->Enabled());
    Touch(0, TouchPhase::Ended, 800, 100);
    Frames(2);
    EXPECT_TRUE(stroke->Enabled());
}

// Covers both ways to the listeners: a tap played through the recognizer, and a hint fired
// directly.
TEST_F(GestureScript, WithGestureEnableOffNoGestureOrHintReachesTheListeners)
{
    ASSERT_NE(MakeManager(), nullptr);
    int hints = 0;
    TouchManager::OnGestureHintEvent() += MyAction<Gesture*>([&hints](Gesture*) { ++hints; });
    auto* tap = AddRecognizer<TapRecognizer>();
    Frame();
    // Switched off after the recognizer's first frame and before the touch, so the whole tap runs
    // with gestures off.
    TouchManager::SetGestureEnable(false);
    Touch(0, TouchPhase::Began, 800, 100);
    Frames(2);
    Touch(0, TouchPhase::Ended, 800, 100);
    Frames(2);
    TouchManager::FireHintEvent(*tap->Gestures().front());
    EXPECT_TRUE(m_Heard.empty());
    EXPECT_EQ(hints, 0);
    // The same call now reaches the listener, which proves that the zero above came from the
    // switch and not from a missing subscription. It also leaves gestures enabled.
    TouchManager::SetGestureEnable(true);
    TouchManager::FireHintEvent(*tap->Gestures().front());
    EXPECT_EQ(hints, 1);
    // The cast gives the null its pointer type; a null gesture yields a null record.
    EXPECT_EQ(TouchManager::ToGestureArgs(static_cast<const Gesture*>(nullptr)), nullptr);
}

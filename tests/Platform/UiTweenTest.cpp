// The toolkit's tweens: runs by style, direction, delay and clock, the
// turning points of ping-pong, finished callbacks, restarts, curves, and
// each kind of tween writing its target.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/TweenTransform.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UiComponents.h"
#include "Platform/Ui/ValueTweener.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Ui::TweenDirection;
using Ui::TweenPosition;
using Ui::TweenStyle;

// A tween of a value of its own: four floats kept on the component, as a
// clip-region tween keeps a panel's.
class RegionTween : public Ui::ValueTweener<Engine::Vector4> {
public:
    // Both ends start out equal, so a region tween only moves once its ends are set. Begin does
    // that: the start comes from CurrentValue and the end from its argument.
    RegionTween()
        : ValueTweener(Engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f), Engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f))
    { }
    // BeginTo finds the object's RegionTween or adds one. A second Begin on the same object
    // therefore hands back the same component with new ends, and pointers taken earlier stay good.
    static RegionTween* Begin(GameObject& object, float duration, const Engine::Vector4& region)
    {
        return BeginTo<RegionTween>(object, duration, region);
    }
    // This and SetCurrentValue are the whole link between the tween and its target. The base class
    // does the timing and blending and touches Region through these two alone.
    Engine::Vector4 CurrentValue() const override { return Region; }
    void SetCurrentValue(const Engine::Vector4& value) override { Region = value; }

    // The starting region differs from the constructor's ends, so a test can tell that Begin read
    // the start from here.
    Engine::Vector4 Region{0.0f, 0.0f, 100.0f, 100.0f};
};

// A colour tween, as a widget's will be.
class TintTween : public Ui::ValueTweener<Engine::Color> {
public:
    // These ends are used as they stand, without a Begin. The four channels cover different
    // distances, so a channel blended with another's ends would show.
    TintTween()
        : ValueTweener(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f), Engine::Color(1.0f, 0.5f, 0.25f, 1.0f))
    { }
    Engine::Color CurrentValue() const override { return Tint; }
    void SetCurrentValue(const Engine::Color& value) override { Tint = value; }

    Engine::Color Tint;
};

// Fixture for the tween tests. Most make one moving object with MakeTween, run frames of known
// length, and read the local x, which is 100 times the curve's value at the tween's factor.
class UiTweenTest : public EngineTest {
protected:
    // The components are registered once for each test, after the base fixture is ready. Loops
    // that call Engine::Reset do not register again; they add their tweens by type in code.
    void SetUp() override
    {
        EngineTest::SetUp();
        Ui::RegisterComponents();
    }

    // A tween of x from 0 to 100 over one second, along the default line.
    TweenPosition* MakeTween(GameObject*& object)
    {
        // The object comes back through the reference, the tween as the result. Style, delay and
        // clock keep their defaults, and no Play is needed: an added tween is enabled and moves
        // from the next frame.
        object = Engine::CreateGameObject("Moving");
        auto* tween = object->AddComponent<TweenPosition>();
        tween->SetFrom(Vector3(0.0f, 0.0f, 0.0f));
        tween->SetTo(Vector3(100.0f, 0.0f, 0.0f));
        tween->SetDuration(1.0f);
        return tween;
    }

    static float X(const GameObject& object) { return object.GetTransform().LocalPosition().x; }
};

// Every row is one run of a one-second tween in frames of a tenth, so a frame moves x by 10 at
// scale 1. The time spent in the delay is taken off first: eight frames with a delay of 0.5 leave
// 0.3 seconds, which is x 30 forward and 70 in reverse.
TEST_F(UiTweenTest, ARunFollowsItsStyleDirectionDelayAndClock)
{
    struct Case {
        const char* Name;
        TweenStyle Style;
        bool Forward;
        float Delay;
        // True makes the tween ignore the time scale, for its delay as well as its movement. On
        // the game clock, four frames at scale 0.5 count as 0.2 seconds and give x 20.
        bool RealTime;
        float TimeScale;
        int Frames;
        float ExpectedX;
        // Also decides the expected number of callbacks: a run that has ended has called back
        // once, and one still enabled has not called back at all.
        bool StillEnabled;
        TweenDirection ExpectedDirection;
    };
    constexpr auto F = TweenDirection::Forward;
    constexpr auto R = TweenDirection::Reverse;
    // Past a bound, Loop wraps and keeps its direction, while PingPong folds back and turns. After
    // 1.3 seconds forward, Loop stands at 0.3 and still goes forward; PingPong stands at 2 - 1.3 =
    // 0.7 and goes in reverse. After 2.3 seconds PingPong has turned twice and is at 0.3, going
    // forward again.
    const Case cases[] = {
        {"once forward, half way", TweenStyle::Once, true, 0.0f, true, 1.0f, 5, 50.0f, true, F},
        {"once forward, past the end", TweenStyle::Once, true, 0.0f, true, 1.0f, 12, 100.0f, false, F},
        {"once reverse, from the end", TweenStyle::Once, false, 0.0f, true, 1.0f, 3, 70.0f, true, R},
        {"once reverse, past the start", TweenStyle::Once, false, 0.0f, true, 1.0f, 11, 0.0f, false, R},
        {"once forward after a delay", TweenStyle::Once, true, 0.5f, true, 1.0f, 8, 30.0f, true, F},
        {"still in the delay", TweenStyle::Once, true, 0.5f, true, 1.0f, 4, 0.0f, true, F},
        {"reverse after a delay", TweenStyle::Once, false, 0.5f, true, 1.0f, 8, 70.0f, true, R},
        {"game clock at scale 1", TweenStyle::Once, true, 0.0f, false, 1.0f, 5, 50.0f, true, F},
        {"game clock at scale 0.5", TweenStyle::Once, true, 0.0f, false, 0.5f, 4, 20.0f, true, F},
        {"game clock at scale 0 stops", TweenStyle::Once, true, 0.0f, false, 0.0f, 5, 0.0f, true, F},
        {"real clock at scale 0 moves", TweenStyle::Once, true, 0.0f, true, 0.0f, 5, 50.0f, true, F},
        {"game clock delay at scale 0 never ends", TweenStyle::Once, true, 0.5f, false, 0.0f, 30, 0.0f, true, F},
        {"real clock delay at scale 0", TweenStyle::Once, true, 0.5f, true, 0.0f, 8, 30.0f, true, F},
        {"real clock at scale 0 ends", TweenStyle::Once, true, 0.0f, true, 0.0f, 12, 100.0f, false, F},
        {"loop forward wraps", TweenStyle::Loop, true, 0.0f, true, 1.0f, 13, 30.0f, true, F},
        {"loop reverse wraps", TweenStyle::Loop, false, 0.0f, true, 1.0f, 13, 70.0f, true, R},
        {"loop on the game clock at scale 0", TweenStyle::Loop, true, 0.0f, false, 0.0f, 13, 0.0f, true, F},
        {"ping-pong forward turns", TweenStyle::PingPong, true, 0.0f, true, 1.0f, 13, 70.0f, true, R},
        {"ping-pong reverse turns", TweenStyle::PingPong, false, 0.0f, true, 1.0f, 13, 30.0f, true, F},
        {"ping-pong after a delay at scale 0", TweenStyle::PingPong, true, 0.5f, true, 0.0f, 20, 50.0f, true, R},
        {"ping-pong twice round", TweenStyle::PingPong, true, 0.0f, true, 1.0f, 23, 30.0f, true, F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Objects of the row before must not run on into this one. The time scale is set after the
        // reset, so the row's own value is the one in force.
        Engine::Reset();
        Engine::Time::SetTimeScale(c.TimeScale);
        GameObject* object = nullptr;
        TweenPosition* tween = MakeTween(object);
        tween->SetStyle(c.Style);
        tween->SetDelay(c.Delay);
        tween->SetIgnoreTimeScale(c.RealTime);
        int finished = 0;
        tween->OnFinished().Add([&] { ++finished; });
        // Play comes first because ResetToBeginning picks the starting end by the current
        // direction. A reverse run has to start at x 100 here, so that three frames bring it to
        // 70.
        tween->Play(c.Forward);
        tween->ResetToBeginning();
        // A tenth has no exact float, so the sum of the frames drifts a little and the position is
        // compared with a tolerance.
        RunFrames(c.Frames, 0.1f);
        EXPECT_NEAR(X(*object), c.ExpectedX, 1e-3f);
        EXPECT_EQ(tween->Enabled(), c.StillEnabled);
        EXPECT_EQ(finished, c.StillEnabled ? 0 : 1);
        EXPECT_EQ(tween->Direction(), c.ExpectedDirection);
    }
}

// With a duration of one second the factor moves by exactly the seconds of the frame, so each step
// can be worked out from the one before it.
TEST_F(UiTweenTest, PingPongTurnsAtEachBoundAndFoldsLongFrames)
{
    GameObject* object = nullptr;
    TweenPosition* tween = MakeTween(object);
    tween->SetStyle(TweenStyle::PingPong);
    int finished = 0;
    tween->OnFinished().Add([&] { ++finished; });
    // One frame of the given length, and the factor and direction expected after it. The steps
    // build on each other, so their order matters.
    struct Step {
        float Seconds;
        float Factor;
        TweenDirection Direction;
    };
    constexpr auto F = TweenDirection::Forward;
    constexpr auto R = TweenDirection::Reverse;
    // Quarter seconds are exact: the bounds themselves are met exactly.
    const Step steps[] = {
        {0.25f, 0.25f, F}, {0.25f, 0.5f, F},  {0.25f, 0.75f, F}, {0.25f, 1.0f, F}, {0.25f, 0.75f, R}, {0.5f, 0.25f, R},
        {0.25f, 0.0f, R},  {0.25f, 0.25f, F}, {2.0f, 0.25f, F},  {1.5f, 0.25f, R}, {1.0f, 0.75f, F},
    };
    // Reaching a bound exactly does not turn the tween: at factor 1 it still reports Forward, and
    // at 0 still Reverse. The next frame turns it, as 1 + 0.25 = 1.25 folds to 0.75.
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        // A long frame may cross more than one bound. From 0.25 forward, 2 seconds make a full
        // round trip and end at 0.25, still forward; then 1.5 seconds reach 1.75, which folds to
        // 0.25 in reverse; then 1 second reaches -0.75, which folds to 0.75 forward.
        Engine::RunFrame(step.Seconds);
        EXPECT_FLOAT_EQ(tween->TweenFactor(), step.Factor);
        EXPECT_FLOAT_EQ(X(*object), step.Factor * 100.0f);
        EXPECT_EQ(tween->Direction(), step.Direction);
    }
    // A ping-pong run has no end of its own, so turning at a bound neither disables the tween nor
    // calls back.
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(finished, 0);
}

// The list is changed while it is being run: entries remove themselves, remove others and add new
// ones. Each run lasts 0.2 seconds, so three frames finish it.
TEST_F(UiTweenTest, FinishedCallbacksRunInOrderOneShotsOnceAndRemovalsHoldInsideARun)
{
    GameObject* object = nullptr;
    TweenPosition* tween = MakeTween(object);
    tween->SetDuration(0.2f);
    std::vector<std::string> calls;
    Ui::CallbackList& callbacks = tween->OnFinished();
    Ui::CallbackList::Id kept = callbacks.Add([&] { calls.push_back("kept"); });
    // The second argument makes this a one-shot: the list drops it after it has been called, so
    // the second run does not hear it.
    callbacks.Add([&] { calls.push_back("once"); }, true);
    // Declared before the callback exists so that the lambda can capture it by reference. By the
    // time the run reads it, it holds the id that Add returned.
    Ui::CallbackList::Id selfRemoving = Ui::CallbackList::kNone;
    selfRemoving = callbacks.Add([&] {
        calls.push_back("removes itself and the last");
        // While callbacks run, Current names the finishing tween, and that tween is already
        // disabled. A callback can therefore start it again without the ending undoing that.
        EXPECT_EQ(Ui::UITweener::Current(), tween);
        EXPECT_FALSE(tween->Enabled());
        callbacks.Remove(selfRemoving);
        // An entry added during a run waits for the next one: "added inside" is missing from the
        // first list of calls and present in the second.
        callbacks.Add([&] { calls.push_back("added inside"); });
    });
    Ui::CallbackList::Id last = callbacks.Add([&] { calls.push_back("last"); });
    callbacks.Add([&] { callbacks.Remove(last); }, true);
    // The one-shot remover runs after "last": it runs this time, not the next.
    RunFrames(3);
    // Current is set only for the length of the callbacks and is null again between frames.
    EXPECT_EQ(Ui::UITweener::Current(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "once", "removes itself and the last", "last"}));

    calls.clear();
    // The finished tween stands at its end and is disabled. The reset takes it back to the start,
    // and PlayForward enables it for another full run.
    tween->ResetToBeginning();
    tween->PlayForward();
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "added inside"}));
    EXPECT_TRUE(callbacks.Contains(kept));
    EXPECT_FALSE(callbacks.Contains(selfRemoving));
    // Of the five entries added at first, two were one-shots, one removed itself and one was
    // removed by the last one-shot. That leaves "kept" and the entry added from inside.
    EXPECT_EQ(callbacks.Count(), 2u);

    // A callback that removes one later in the list keeps it from running.
    calls.clear();
    callbacks.Clear();
    // Captured by reference before it is assigned, as above: the first callback has to see the id
    // of an entry that is added after it.
    Ui::CallbackList::Id second = Ui::CallbackList::kNone;
    callbacks.Add([&] {
        calls.push_back("first");
        callbacks.Remove(second);
    });
    second = callbacks.Add([&] { calls.push_back("second"); });
    tween->ResetToBeginning();
    tween->PlayForward();
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

// Without a duration there is no run to loop over, so even a Loop tween ends, on the side its
// direction leads to.
TEST_F(UiTweenTest, AZeroDurationEndsInItsFirstFrameWithOneCallback)
{
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "reverse");
        Engine::Reset();
        GameObject* object = nullptr;
        TweenPosition* tween = MakeTween(object);
        tween->SetDuration(0.0f);
        tween->SetStyle(TweenStyle::Loop);
        int finished = 0;
        tween->OnFinished().Add([&] { ++finished; });
        // No reset follows here, unlike in the table of runs. The first frame goes straight to the
        // end of the chosen direction, wherever the factor stood.
        tween->Play(forward);
        RunFrames(1);
        EXPECT_FLOAT_EQ(X(*object), forward ? 100.0f : 0.0f);
        EXPECT_FALSE(tween->Enabled());
        // Further frames must not call back again, since the ended tween is disabled.
        RunFrames(3);
        EXPECT_EQ(finished, 1);
    }
}

// The position is followed through one tween that is reset, taken over by Begin several times and
// given a curve, so each part starts from the state the part before it left.
TEST_F(UiTweenTest, ResetAndBeginRestartARunningTween)
{
    GameObject* object = nullptr;
    TweenPosition* tween = MakeTween(object);
    // Five frames make 0.5 seconds; 0.3 go to the delay and 0.2 to movement, hence x 20.
    tween->SetDelay(0.3f);
    RunFrames(5);
    EXPECT_NEAR(X(*object), 20.0f, 1e-3f);
    // Back to the start at once, and the delay counts again.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(*object), 0.0f);
    // Two frames stay inside the renewed delay. After two more, 0.4 seconds have passed and 0.1 of
    // them is movement, hence x 10.
    RunFrames(2);
    EXPECT_NEAR(X(*object), 0.0f, 1e-3f);
    RunFrames(2);
    EXPECT_NEAR(X(*object), 10.0f, 1e-3f);

    // Begin takes the running tween, from where it stands, as a fresh run.
    tween->SetStyle(TweenStyle::PingPong);
    tween->SetDelay(0.0f);
    int finished = 0;
    tween->OnFinished().Add([&] { ++finished; });
    // The new run goes from the present position (10, 0, 0) to (0, 100, 0), so half way is x 5 and
    // y 50. The callback added before it survives the Begin and is called when the run ends.
    TweenPosition* again = TweenPosition::Begin(*object, 1.0f, Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(again, tween);
    EXPECT_EQ(object->GetComponents<TweenPosition>().size(), 1u);
    EXPECT_EQ(again->Style(), TweenStyle::Once);
    EXPECT_NEAR(again->From().x, 10.0f, 1e-3f);
    RunFrames(5);
    EXPECT_NEAR(X(*object), 5.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 50.0f, 1e-3f);
    RunFrames(6);
    EXPECT_EQ(finished, 1);

    // A begin without a duration shows the end at once, with no callback.
    TweenPosition::Begin(*object, 0.0f, Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_FALSE(tween->Enabled());
    RunFrames(2);
    EXPECT_EQ(finished, 1);

    // A begin keeps the curve the tween was given.
    tween->SetCurve(Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}}));
    // Begin takes its start from the current position, so the object goes back to zero first. At
    // half time the curve gives 1.2, and 1.2 times 100 is x 120, past the end.
    object->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    TweenPosition::Begin(*object, 1.0f, Vector3(100.0f, 0.0f, 0.0f));
    Engine::RunFrame(0.5f);
    EXPECT_NEAR(X(*object), 120.0f, 1e-3f);

    // A begin on an object without the tween makes one.
    GameObject* fresh = Engine::CreateGameObject("Fresh");
    // Five frames of a tenth use up the whole half second, so the new tween has arrived and
    // switched itself off.
    TweenPosition* made = TweenPosition::Begin(*fresh, 0.5f, Vector3(10.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    RunFrames(5);
    EXPECT_FLOAT_EQ(X(*fresh), 10.0f);
    EXPECT_FALSE(made->Enabled());
}

// First the direction is changed in mid-run, where the tween goes on from where it stands; then
// the tween is set to remove itself when it finishes.
TEST_F(UiTweenTest, PlayingByDirectionTurnsARunAndDestroyOnFinishRemovesTheTween)
{
    GameObject* object = nullptr;
    TweenPosition* tween = MakeTween(object);
    RunFrames(4);
    // From x 40, Toggle turns the run and one frame gives 30. Asking for Reverse again changes
    // nothing but the next step to 20, and two frames forward lead back to 40.
    tween->PlayByDirection(TweenDirection::Toggle);
    EXPECT_EQ(tween->Direction(), TweenDirection::Reverse);
    RunFrames(1);
    EXPECT_NEAR(X(*object), 30.0f, 1e-3f);
    tween->PlayByDirection(TweenDirection::Reverse);
    RunFrames(1);
    EXPECT_NEAR(X(*object), 20.0f, 1e-3f);
    tween->PlayByDirection(TweenDirection::Forward);
    RunFrames(2);
    EXPECT_NEAR(X(*object), 40.0f, 1e-3f);

    // A callback that plays the tween again keeps it; otherwise it goes.
    tween->SetDestroyOnFinish(true);
    int replays = 1;
    std::vector<float> shownAtFinish;
    // The callback runs after the last value has been written, so it sees x at exactly 100 or 0.
    // The counter allows one replay: the first finish plays in reverse, the second does not.
    tween->OnFinished().Add([&] {
        shownAtFinish.push_back(X(*object));
        if (replays-- > 0)
            tween->PlayReverse();
    });
    // Six tenths remain from x 40, so seven frames are enough to finish and start the replay, but
    // far too few to finish that as well.
    RunFrames(7);
    EXPECT_EQ(shownAtFinish, std::vector<float>{100.0f});
    ASSERT_EQ(object->GetComponent<TweenPosition>(), tween);
    EXPECT_TRUE(tween->Enabled());
    RunFrames(12);
    EXPECT_EQ(shownAtFinish, (std::vector<float>{100.0f, 0.0f}));
    EXPECT_FLOAT_EQ(X(*object), 0.0f);
    // The tween is gone by now, so the pointer held since the start must not be used. The test
    // asks the object instead.
    EXPECT_EQ(object->GetComponent<TweenPosition>(), nullptr);
}

// A copy made in mid-run takes over the progress but not the listeners, as those belong to whoever
// watched the first object.
TEST_F(UiTweenTest, ACopiedObjectsTweenRunsOnWithoutTheOriginalsCallbacks)
{
    GameObject* object = nullptr;
    TweenPosition* tween = MakeTween(object);
    int heard = 0;
    tween->OnFinished().Add([&] { ++heard; });
    RunFrames(5);
    GameObject* copy = Engine::Instantiate(*object);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<TweenPosition>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->OnFinished().Empty());
    EXPECT_NEAR(copied->TweenFactor(), 0.5f, 1e-4f);
    // The first object goes before its own run ends, so its callback cannot fire and any call
    // heard would have to come from the copy. The copy needs five more frames from factor 0.5 and
    // gets seven.
    Engine::DestroyNow(object);
    RunFrames(7);
    EXPECT_FLOAT_EQ(X(*copy), 100.0f);
    EXPECT_FALSE(copied->Enabled());
    EXPECT_EQ(heard, 0);
}

// One frame of the given length on a one-second tween makes the factor equal to the seconds, so x
// is 100 times the curve at that point.
TEST_F(UiTweenTest, TheCurveShapesTheRunWithItsKeysAndTangents)
{
    struct Case {
        const char* Name;
        Engine::AnimationCurve Curve;
        float Seconds;
        float ExpectedX;
    };
    // With flat ends the curve is 3t² - 2t³, and at 0.25 that is 0.1875 - 0.03125 = 0.15625. The
    // steep row leaves its first key with slope 2, which adds 0.125 times 2 to the plain 0.5 at
    // half way, giving 0.75.
    const Case cases[] = {
        {"default line", Ui::UITweener::DefaultCurve(), 0.25f, 25.0f},
        {"flat ends, a quarter in", Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 15.625f},
        {"flat ends, half way", Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 50.0f},
        {"overshoot key", Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}}), 0.5f, 120.0f},
        {"steep out tangent", Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}), 0.5f,
         75.0f},
        {"no keys reads as the line", Engine::AnimationCurve(), 0.75f, 75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        GameObject* object = nullptr;
        TweenPosition* tween = MakeTween(object);
        tween->SetCurve(c.Curve);
        Engine::RunFrame(c.Seconds);
        EXPECT_NEAR(X(*object), c.ExpectedX, 1e-3f);
    }
}

// Position, scale and rotation tweens run side by side on one object without disturbing each
// other; then a transform tween drives all three at once.
TEST_F(UiTweenTest, EachKindWritesItsOwnTarget)
{
    GameObject* parent = Engine::CreateGameObject("Parent");
    parent->GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    GameObject* object = Engine::CreateGameObject("Moving");
    object->GetTransform().SetParent(&parent->GetTransform(), false);

    auto* world = object->AddComponent<TweenPosition>();
    // The parent stands at x 10, so holding world x at 0 needs a local x of -10. A tween that
    // wrote the local position would leave world x at 10.
    world->SetWorldSpace(true);
    world->SetFrom(Vector3(0.0f, 0.0f, 0.0f));
    world->SetTo(Vector3(0.0f, 40.0f, 0.0f));
    auto* scale = object->AddComponent<Ui::TweenScale>();
    // Only the end is set here and for the rotation. The scale starts from its default of 1, so
    // half way to 3 is 2, and the rotation is at 45 degrees.
    scale->SetTo(Vector3(3.0f, 3.0f, 3.0f));
    auto* rotation = object->AddComponent<Ui::TweenRotation>();
    rotation->SetTo(Vector3(0.0f, 0.0f, 90.0f));
    RunFrames(5);
    EXPECT_NEAR(object->GetTransform().Position().y, 20.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, -10.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 45.0f, 1e-2f);

    // From one transform's pose to another's, following the end as it moves.
    GameObject* start = Engine::CreateGameObject("Start");
    GameObject* end = Engine::CreateGameObject("End");
    end->GetTransform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    end->GetTransform().SetRotation(Engine::Quaternion::Euler(Vector3(0.0f, 90.0f, 0.0f)));
    end->GetTransform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    GameObject* flying = Engine::CreateGameObject("Flying");
    auto* between = Ui::TweenTransform::Begin(*flying, 1.0f, &start->GetTransform(), &end->GetTransform());
    ASSERT_NE(between, nullptr);
    RunFrames(5);
    EXPECT_NEAR(flying->GetTransform().Position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(flying->GetTransform().EulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(flying->GetTransform().LocalScale().x, 1.5f, 1e-3f);
    // Moved half way through the run. The tween reads the end's pose at every step instead of
    // keeping a copy from Begin, so it arrives at 200 and not at 100.
    end->GetTransform().SetPosition(Vector3(200.0f, 0.0f, 0.0f));
    RunFrames(5);
    EXPECT_NEAR(flying->GetTransform().Position().x, 200.0f, 1e-3f);
    EXPECT_FALSE(between->Enabled());

    // An end destroyed under a run leaves the object where it stands.
    Ui::TweenTransform::Begin(*flying, 1.0f, &start->GetTransform());
    RunFrames(2);
    Vector3 before = flying->GetTransform().Position();
    Engine::DestroyNow(start);
    RunFrames(3);
    // Compared exactly, because once its end is gone the tween writes nothing more. The destroyed
    // transform reads back as null.
    EXPECT_EQ(flying->GetTransform().Position(), before);
    EXPECT_EQ(between->To(), nullptr);
}

// The tween sits on a cell two levels below the table, so the search for the table has to climb
// past the row.
TEST_F(UiTweenTest, AScaleTweenWithItsTableFlagLaysTheTableOutAtEachStep)
{
    struct Case {
        bool UpdateTable;
        bool Relaid;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.UpdateTable ? "with the flag" : "without it");
        GameObject* tableObject = Engine::CreateGameObject("Table");
        auto* table = tableObject->AddComponent<Ui::UITable>();
        GameObject* row = Engine::CreateGameObject("Row");
        row->GetTransform().SetParent(&tableObject->GetTransform(), false);
        GameObject* cell = Engine::CreateGameObject("Cell");
        cell->GetTransform().SetParent(&row->GetTransform(), false);
        RunFrames(2);  // the table's own first layout
        int layouts = 0;
        // Added only after the table has settled, so the first layout is not counted and each
        // later call comes from the tween.
        table->OnReposition().Add([&layouts] { ++layouts; });
        auto* scale = Ui::TweenScale::Begin(*cell, 1.0f, Vector3(2.0f, 2.0f, 2.0f));
        ASSERT_NE(scale, nullptr);
        scale->SetUpdateTable(c.UpdateTable);
        RunFrames(4);
        EXPECT_EQ(layouts > 0, c.Relaid) << layouts;
        // The table is destroyed before its counter goes out of scope, since its callback holds a
        // reference to that counter.
        Engine::DestroyNow(tableObject);
    }
}

// Covers the calls that act without any frame: setting the factor, writing the start to the target
// and reading the end from it.
TEST_F(UiTweenTest, ATweenOfItsOwnValueNeedsOnlyAReadAndAWrite)
{
    GameObject* panel = Engine::CreateGameObject("Panel");
    RegionTween* tween = RegionTween::Begin(*panel, 1.0f, Engine::Vector4(0.0f, 0.0f, 200.0f, 300.0f));
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->From(), Engine::Vector4(0.0f, 0.0f, 100.0f, 100.0f));
    // Applies the value at once. A quarter of the way, the third number goes from 100 towards 200
    // and gives 125, the fourth from 100 towards 300 and gives 150.
    tween->SetTweenFactor(0.25f);
    EXPECT_EQ(tween->Region, Engine::Vector4(0.0f, 0.0f, 125.0f, 150.0f));
    tween->SetCurrentValueToStart();
    EXPECT_EQ(tween->Region, Engine::Vector4(0.0f, 0.0f, 100.0f, 100.0f));
    tween->Region = Engine::Vector4(5.0f, 5.0f, 5.0f, 5.0f);
    // The opposite direction of the call above: the target is read and becomes the new end, and
    // the target itself is not changed.
    tween->SetEndToCurrentValue();
    EXPECT_EQ(tween->To(), Engine::Vector4(5.0f, 5.0f, 5.0f, 5.0f));

    auto* tint = panel->AddComponent<TintTween>();
    tint->SetTweenFactor(0.5f);
    EXPECT_EQ(tint->Tint, Engine::Color(0.5f, 0.25f, 0.125f, 0.5f));

    // Without a duration the end shows at once and the tween rests.
    RegionTween::Begin(*panel, 0.0f, Engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(tween->Region, Engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_FALSE(tween->Enabled());
}

// Fields left out of a template keep their defaults: the scale tween names no end and no enabled
// flag, so it runs, and it runs to scale 1.
TEST_F(UiTweenTest, ATemplateCarriesTweensWithTheirFields)
{
    std::filesystem::path root = m_Temp / "Resources";
    // Style 2 is PingPong, and the curve's two keys are checked by their count. The scale tween
    // asks for table updates although no table stands above it, which must not log an error.
    WriteFile(root / "Window.prefab", R"({"name": "Window", "components": [
        {"type": "TweenPosition", "enabled": false, "fields": {"from": [0, 0, 0], "to": [0, 300, 0],
          "style": 2, "duration": 2, "delay": 0.5, "tweenGroup": 8, "ignoreTimeScale": false,
          "animationCurve": [[0, 0, 0, 0], [1, 1, 0, 0]]}},
        {"type": "TweenScale", "fields": {"from": [0.5, 0.5, 0.5], "duration": 0.5, "tweenGroup": 9,
          "updateTable": true}}]})");
    Engine::Resources::SetRoot(root.string());
    auto window = Engine::Resources::Load<Engine::ObjectTemplate>("Window");
    ASSERT_NE(window, nullptr);
    GameObject* copy = Engine::Instantiate(*window);
    ASSERT_NE(copy, nullptr);
    auto* position = copy->GetComponent<TweenPosition>();
    ASSERT_NE(position, nullptr);
    EXPECT_FALSE(position->Enabled());
    EXPECT_EQ(position->Style(), TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(position->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(position->Delay(), 0.5f);
    EXPECT_EQ(position->TweenGroup(), 8);
    EXPECT_FALSE(position->IgnoreTimeScale());
    EXPECT_EQ(position->To(), Vector3(0.0f, 300.0f, 0.0f));
    EXPECT_EQ(position->Curve().Length(), 2);
    auto* scale = copy->GetComponent<Ui::TweenScale>();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->TweenGroup(), 9);
    EXPECT_TRUE(scale->UpdateTable());
    // The enabled scale tween runs from its first frame; the other waits.
    RunFrames(10);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);

    // An unknown style number fails the whole load instead of falling back to a default, and the
    // console names the field. This comes after the check for zero errors because it logs one.
    WriteFile(root / "Bad.prefab", R"({"components": [{"type": "TweenScale", "fields": {"style": 7}}]})");
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(root.string());
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Bad"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "style should be 0 (once)"));
}

}
}

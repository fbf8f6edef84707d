/*
 * Checks the engine's animation classes by running frames and reading back their state: clip
 * playback through Animation, curves built from keys, and the Animator state machine loaded from
 * JSON. The frame counts rest on RunFrames stepping 0.1 s a frame at normal time scale, so a 0.5 s
 * clip ends on its fifth frame. Both fixtures call EngineTest::SetUp before they create objects.
 * Small components and a state behaviour, which the engine finds by registered name, record the
 * calls it makes. The curve tests and the test of refused controller files need no scene and use
 * plain TEST.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::WrapMode;

// The clip's own name is also the state name when AddClip is called without a second argument;
// tests that pass one can give clip and state different names.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode wrap = WrapMode::Default)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(length);
    clip->SetWrap(wrap);
    return clip;
}

// Counts the animation events it receives.
class EventCounter : public Engine::Component {
public:
    int Hits = 0;
    int LastArgument = 0;
    // The string is what an AnimationEvent names, so it must equal the name used in AddEvent, or
    // the event finds no method here.
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnHit", &EventCounter::OnHit); }
    void OnHit(int argument) { ++Hits, LastArgument = argument; }
};

// Each test starts with one object that has an Animation without clips. The raw pointers are set
// again in SetUp for every test.
class AnimationTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        object = Engine::CreateGameObject("Mecha");
        animation = object->AddComponent<Animation>();
    }

    Engine::GameObject* object = nullptr;
    Animation* animation = nullptr;
};

// A 0.3 s fade covers three frames of 0.1 s, so the new clip's weight goes 1/3, 2/3, 1 while the
// old one keeps the rest and the two add up to 1.
TEST_F(AnimationTest, ACrossFadeHandsTheWeightOverOnTheRightFrames)
{
    animation->AddClip(MakeClip("stand", 1.0f, WrapMode::Loop));
    animation->AddClip(MakeClip("run", 1.0f, WrapMode::Loop));
    ASSERT_TRUE(animation->Play("stand"));
    // One frame on its own first, so that stand is already under way when the fade begins.
    RunFrames(1);

    ASSERT_TRUE(animation->CrossFade("run", 0.3f));
    auto* stand = animation->GetState("stand");
    auto* run = animation->GetState("run");
    const float expectedRun[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (float weight : expectedRun) {
        RunFrames(1);
        EXPECT_NEAR(run->Weight(), weight, 1e-4f);
        // The old clip is checked only while the fade runs; on the last frame it has been stopped,
        // which the lines after the loop check.
        if (weight < 1.0f) {
            EXPECT_NEAR(stand->Weight(), 1.0f - weight, 1e-4f);
            EXPECT_TRUE(animation->IsPlaying("stand"));
        }
    }
    // Faded out on the third frame: stopped and rewound.
    EXPECT_FALSE(animation->IsPlaying("stand"));
    EXPECT_EQ(stand->Time(), 0.0f);
    EXPECT_TRUE(animation->IsPlaying("run"));
    EXPECT_FALSE(run->IsFading());
}

// Legs and attack share layer 0 and arms sits on layer 1. The default cross-fade therefore ends
// legs and spares arms, while StopAll reaches across layers and ends both others.
TEST_F(AnimationTest, ACrossFadeStopsOnlyItsLayerUnlessToldToStopAll)
{
    animation->AddClip(MakeClip("legs", 1.0f, WrapMode::Loop));
    animation->AddClip(MakeClip("arms", 1.0f, WrapMode::Loop));
    animation->AddClip(MakeClip("attack", 1.0f, WrapMode::Loop));
    animation->GetState("arms")->SetLayer(1);
    animation->Play("legs");
    animation->Play("arms");

    animation->CrossFade("attack", 0.2f);
    // A 0.2 s fade needs two frames; the third leaves a margin, so the checks do not depend on the
    // exact frame in which the old clip stops.
    RunFrames(3);
    EXPECT_FALSE(animation->IsPlaying("legs"));
    EXPECT_TRUE(animation->IsPlaying("arms"));

    animation->CrossFade("legs", 0.2f, Engine::AnimationPlayMode::StopAll);
    RunFrames(3);
    EXPECT_FALSE(animation->IsPlaying("arms"));
    EXPECT_FALSE(animation->IsPlaying("attack"));
    EXPECT_TRUE(animation->IsPlaying("legs"));
}

// The 0.5 s attack stands at 0.4 s after four frames and ends on the fifth. The queued clip must
// start in that same frame, so that no frame passes with nothing playing.
TEST_F(AnimationTest, AQueuedClipStartsInTheFrameTheCurrentOneEnds)
{
    animation->AddClip(MakeClip("attack", 0.5f, WrapMode::Once));
    animation->AddClip(MakeClip("stand", 1.0f, WrapMode::Loop));
    animation->Play("attack");
    // A fade of zero makes the hand-over immediate, so it cannot blur which frame the queued clip
    // starts in.
    ASSERT_NE(animation->CrossFadeQueued("stand", 0.0f), nullptr);
    EXPECT_EQ(animation->QueuedCount(), 1u);

    RunFrames(4);
    EXPECT_TRUE(animation->IsPlaying("attack"));
    EXPECT_FALSE(animation->IsPlaying("stand"));
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying("attack"));
    EXPECT_TRUE(animation->IsPlaying("stand"));
    EXPECT_EQ(animation->QueuedCount(), 0u);
}

// A queued start holds its state: each start plays its own clip after
// others were dropped (by name, by a stop of all) or started, the others keep
// their order, and a clip removed or replaced takes its queued starts with it
// (none is left to start a state that has gone).
TEST_F(AnimationTest, QueuedStartsPlayTheirOwnClipsInOrderAndGoWithTheirClips)
{
    const std::string longName = "a_recovery_clip_with_a_rather_long_name";
    Animation* other = Engine::CreateGameObject("Grunt")->AddComponent<Animation>();
    for (Animation* a : {animation, other}) {
        a->AddClip(MakeClip("attack", 0.5f, WrapMode::Once));
        a->AddClip(MakeClip(longName, 0.5f, WrapMode::Once));
        a->AddClip(MakeClip("hit", 0.5f, WrapMode::Once));
        a->AddClip(MakeClip("stand", 1.0f, WrapMode::Loop));
    }
    // The queue holds the long name, hit, and the long name again. Stopping by name drops both of
    // its entries and leaves hit, and Stop without a name clears that one too.
    animation->Play("attack");
    animation->CrossFadeQueued(longName, 0.0f);
    animation->CrossFadeQueued("hit", 0.0f);
    animation->CrossFadeQueued(longName, 0.0f);
    animation->Stop(longName);
    EXPECT_EQ(animation->QueuedCount(), 1u);
    animation->Stop();
    EXPECT_EQ(animation->QueuedCount(), 0u);

    // One dropped from the middle of the queue.
    other->Play("attack");
    other->CrossFadeQueued("hit", 0.0f);
    other->CrossFadeQueued(longName, 0.0f);
    other->CrossFadeQueued("stand", 0.0f);
    other->Stop(longName);
    EXPECT_EQ(other->QueuedCount(), 2u);
    // Attack ends on the fifth frame and hit, first in the queue, starts. Five more frames end hit
    // and start stand, which shows that dropping the middle entry neither shifted nor swapped the
    // others.
    RunFrames(5);
    EXPECT_TRUE(other->IsPlaying("hit"));
    EXPECT_FALSE(other->IsPlaying("attack"));
    EXPECT_EQ(other->QueuedCount(), 1u);
    RunFrames(5);
    EXPECT_TRUE(other->IsPlaying("stand"));
    EXPECT_FALSE(other->IsPlaying("hit"));
    EXPECT_EQ(other->QueuedCount(), 0u);

    // Stand loops and has no end to wait for, so the queued clip starts only once stand is stopped
    // and a frame has run.
    other->CrossFadeQueued(longName, 0.0f);
    EXPECT_EQ(other->QueuedCount(), 1u);
    other->Stop("stand");
    RunFrames(1);
    EXPECT_TRUE(other->IsPlaying(longName));
    EXPECT_EQ(other->QueuedCount(), 0u);
    // RunFrames steps this component too; it stays idle because its queue was cleared above.
    EXPECT_FALSE(animation->IsPlaying());

    // Behind a looping clip: a replaced clip and a removed one leave the
    // queue; the start queued after them still plays.
    other->Play("stand");
    other->CrossFadeQueued("hit", 0.0f);
    other->CrossFadeQueued(longName, 0.0f);
    other->CrossFadeQueued("attack", 0.0f);
    EXPECT_EQ(other->QueuedCount(), 3u);
    // The second argument is the state name, so hit2 replaces the clip under hit and the start
    // queued for the old state goes. Removing the long-named clip takes its entry as well, and of
    // the three only attack is left.
    other->AddClip(MakeClip("hit2", 0.5f, WrapMode::Once), "hit");
    EXPECT_TRUE(other->RemoveClip(longName));
    EXPECT_EQ(other->QueuedCount(), 1u);
    other->Stop("stand");
    RunFrames(1);
    EXPECT_TRUE(other->IsPlaying("attack"));
    EXPECT_FALSE(other->IsPlaying("hit"));
    EXPECT_EQ(other->QueuedCount(), 0u);
}

// PlayNow does not wait for attack to end: no frame runs before the checks, so the state must
// already be playing and nothing may be left in the queue.
TEST_F(AnimationTest, AQueuedClipToPlayNowStartsAtOnce)
{
    animation->AddClip(MakeClip("attack", 0.5f, WrapMode::Once));
    animation->AddClip(MakeClip("stand", 1.0f, WrapMode::Loop));
    animation->Play("attack");
    animation->CrossFadeQueued("stand", 0.3f, Engine::QueueMode::PlayNow);
    EXPECT_TRUE(animation->IsPlaying("stand"));
    EXPECT_EQ(animation->QueuedCount(), 0u);
}

// The event at 0.45 s falls between the fourth and fifth frame, so it is caught by the step from
// 0.4 to 0.5 and not by an exact match of times. Twenty frames are twice the clip's length, which
// would expose a second call.
TEST_F(AnimationTest, AnEventCallsItsNamedMethodOnceWithItsArgument)
{
    auto* counter = object->AddComponent<EventCounter>();
    auto clip = MakeClip("attack", 1.0f, WrapMode::Once);
    clip->AddEvent({0.45f, "OnHit", 7});
    animation->AddClip(clip);
    animation->Play("attack");
    RunFrames(20);
    EXPECT_EQ(counter->Hits, 1);
    EXPECT_EQ(counter->LastArgument, 7);
}

// The event sits exactly on the clip's length, the point where a loop wraps. It must be neither
// lost at the wrap nor counted again at the start of the next pass: with five frames to a pass, it
// fires on frames 5 and 10.
TEST_F(AnimationTest, EventsOfALoopFireOncePerPassAndAtTheClipEnd)
{
    auto* counter = object->AddComponent<EventCounter>();
    auto clip = MakeClip("run", 0.5f, WrapMode::Loop);
    clip->AddEvent({0.5f, "OnHit", 1});
    animation->AddClip(clip);
    animation->Play("run");
    RunFrames(10);  // 1 s: two passes
    EXPECT_EQ(counter->Hits, 2);
}

// Each mode is moved 1.5 s into a 1 s clip. Once and Default stop and rewind to 0; the other three
// keep playing, and Time reports the running 1.5 without folding it back into the clip.
TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd)
{
    struct Case {
        WrapMode Wrap;
        bool StillPlaying;
        float Time;
    };
    const Case cases[] = {
        {WrapMode::Once, false, 0.0f},    {WrapMode::Default, false, 0.0f},     {WrapMode::Loop, true, 1.5f},
        {WrapMode::PingPong, true, 1.5f}, {WrapMode::ClampForever, true, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Wrap));
        // Adding under the same name replaces the previous case's clip and state, so no time or
        // play flag carries over between cases.
        animation->AddClip(MakeClip("clip", 1.0f, c.Wrap));
        animation->Play("clip");
        // Advance steps the component directly by a given time, so the result does not depend on
        // frame length or time scale.
        animation->Advance(1.5f);
        EXPECT_EQ(animation->IsPlaying("clip"), c.StillPlaying);
        EXPECT_NEAR(animation->GetState("clip")->Time(), c.Time, 1e-5f);
    }
}

// Four frames of 0.1 s at time scale 0.5 are 0.2 s of scaled time, and speed 2 makes that 0.4 s in
// the clip. Over a length of 10 s the normalized time is 0.04.
TEST_F(AnimationTest, StatesAdvanceOnTheScaledClockAtTheirSpeed)
{
    animation->AddClip(MakeClip("run", 10.0f, WrapMode::Loop));
    animation->Play("run");
    animation->GetState("run")->SetSpeed(2.0f);
    Engine::Time::SetTimeScale(0.5f);
    RunFrames(4);
    EXPECT_NEAR(animation->GetState("run")->Time(), 0.4f, 1e-5f);
    EXPECT_NEAR(animation->GetState("run")->NormalizedTime(), 0.04f, 1e-5f);
}

// A name without a clip gives false or null and a console message, and leaves the component as it
// was.
TEST_F(AnimationTest, UnknownClipNamesGiveAClearResult)
{
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_FALSE(animation->CrossFade("missing"));
    EXPECT_EQ(animation->CrossFadeQueued("missing"), nullptr);
    EXPECT_EQ(animation->GetState("missing"), nullptr);
    EXPECT_FALSE(animation->IsPlaying("missing"));
    // There is no result to check here; the call only has to return normally.
    animation->Stop("missing");
    EXPECT_FALSE(animation->AddClip(nullptr, "none"));
    EXPECT_EQ(animation->GetClipCount(), 0);
    EXPECT_TRUE(Engine::Console::Contains("no clip named 'missing'"));
}

// Adding under a name in use swaps the clip without raising the count and discards the old state's
// settings: speed goes from 3 back to 1, and the length becomes the new clip's 2.
TEST_F(AnimationTest, AClipAddedAtRunTimeGetsAFreshStateAndCanReplaceOne)
{
    animation->AddClip(MakeClip("run", 1.0f), "run");
    EXPECT_EQ(animation->GetClipCount(), 1);
    auto* state = animation->GetState("run");
    state->SetSpeed(3.0f);
    state->SetBlendMode(Engine::AnimationBlendMode::Additive);
    EXPECT_EQ(state->BlendMode(), Engine::AnimationBlendMode::Additive);
    animation->AddClip(MakeClip("run2", 2.0f), "run");
    EXPECT_EQ(animation->GetClipCount(), 1);
    // The state is looked up again because the earlier pointer belongs to the state that was
    // replaced.
    EXPECT_EQ(animation->GetState("run")->Speed(), 1.0f);
    EXPECT_EQ(animation->GetState("run")->Length(), 2.0f);
}

// The copy is made while run is playing. Stopping the copy must not reach the original, which
// would happen if the two shared a state.
TEST_F(AnimationTest, AnInstantiatedCopyHasStatesOfItsOwn)
{
    animation->AddClip(MakeClip("run", 1.0f, WrapMode::Loop));
    animation->Play("run");
    Engine::GameObject* copy = Engine::Instantiate(*object);
    auto* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->GetState("run"), animation->GetState("run"));
    copied->Stop();
    EXPECT_TRUE(animation->IsPlaying("run"));
}

// A copy makes the states of the clips its character adds ahead: each clip
// added, however many, long-named or short, replaced or not, gets a state of
// its own that is as fresh as a new one, and the states keep the order of
// their adding, after the copied ones.
TEST_F(AnimationTest, ClipsAddedToACopyGetFreshStatesOfTheirOwnInTheOrderAdded)
{
    // The stand clip comes over with the copy and so holds the first place, ahead of the six added
    // below.
    animation->AddClip(MakeClip("stand", 1.0f, WrapMode::Loop));
    auto* copied = Engine::Instantiate(*object)->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    struct Added {
        std::string name;
        WrapMode wrap;
    };
    const std::vector<Added> added = {
        {"Monster/Spitter/FlyDownGround", WrapMode::Once},
        {"Hit", WrapMode::Loop},
        {"Monster/Brute/CombatStand/WithAVeryLongNameIndeed", WrapMode::ClampForever},
        {"Run", WrapMode::Default},
        {"Monster/Brute/Smash_01", WrapMode::PingPong},
        {"Walk", WrapMode::Loop},
    };
    std::vector<Engine::AnimationState*> states;
    for (const Added& clip : added) {
        // Clip and state get different names, so the checks below can tell whether Name and
        // Clip()->Name() each come from the right source.
        ASSERT_TRUE(copied->AddClip(MakeClip(clip.name + ".clip", 2.0f, clip.wrap), clip.name));
        Engine::AnimationState* state = copied->GetState(clip.name);
        ASSERT_NE(state, nullptr) << clip.name;
        EXPECT_EQ(state->Name(), clip.name);
        EXPECT_EQ(state->Clip()->Name(), clip.name + ".clip");
        EXPECT_EQ(state->Wrap(), clip.wrap);
        EXPECT_FALSE(state->Enabled());
        EXPECT_EQ(state->Weight(), 0.0f);
        EXPECT_EQ(state->Speed(), 1.0f);
        EXPECT_EQ(state->Time(), 0.0f);
        EXPECT_EQ(state->Layer(), 0);
        EXPECT_FALSE(state->IsFading());
        // A pointer seen before would mean that two clips share one state.
        for (Engine::AnimationState* earlier : states)
            EXPECT_NE(state, earlier) << clip.name;
        states.push_back(state);
        // Played at once, as a character's first use does.
        state->SetSpeed(2.0f);
        copied->Play(clip.name);
    }
    std::vector<std::string> order;
    for (Engine::AnimationState* state : copied->States())
        order.push_back(state->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"stand", added[0].name, added[1].name, added[2].name, added[3].name,
                                               added[4].name, added[5].name}));
    // Each plays as its own: stopping one leaves the others as they were.
    copied->Stop(added[1].name);
    EXPECT_FALSE(copied->IsPlaying(added[1].name));
    EXPECT_EQ(copied->GetState(added[5].name)->Speed(), 2.0f);
    // A clip added again under a name gets a fresh state in the old one's place.
    ASSERT_TRUE(copied->AddClip(MakeClip("again", 3.0f), added[0].name));
    EXPECT_EQ(copied->GetState(added[0].name)->Speed(), 1.0f);
    EXPECT_EQ(copied->GetState(added[0].name)->Length(), 3.0f);
    // Index 1 is the first place after stand: the replacement keeps the old position instead of
    // moving to the end, and the count stays at 1 + 6 = 7.
    EXPECT_EQ(copied->States()[1]->Name(), added[0].name);
    EXPECT_EQ(copied->GetClipCount(), 7);
    // The original added none of these.
    EXPECT_EQ(animation->GetClipCount(), 1);
}

// Events the component receives, in order.
class EventLog : public Engine::Component {
public:
    // Order matters here, so the arguments are kept as a list and not just counted.
    std::vector<int> Arguments;
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnMark", &EventLog::OnMark); }
    void OnMark(int argument) { Arguments.push_back(argument); }
};

// However a state came to play (played, enabled on the state itself, copied
// playing, or replaced while playing), the frame steps it; its events come
// in the order of the component's clips, not the order they started in.
TEST_F(AnimationTest, EveryPlayingStateIsSteppedInClipOrderHoweverItStarted)
{
    auto* log = object->AddComponent<EventLog>();
    // The event lies at 0.05 s, inside the first 0.1 s frame, so a state that starts from 0
    // reports its mark in the very next frame. The mark tells which clip was stepped.
    auto marked = [](const std::string& name, int mark) {
        auto clip = MakeClip(name, 1.0f, WrapMode::Loop);
        clip->AddEvent({0.05f, "OnMark", mark});
        return clip;
    };
    animation->AddClip(marked("legs", 1));
    animation->AddClip(marked("arms", 2));
    animation->AddClip(marked("head", 3));
    // Separate layers let the three play together; on one layer, playing a clip would stop the one
    // before it.
    animation->GetState("arms")->SetLayer(1);
    animation->GetState("head")->SetLayer(2);
    // Started as head, legs, arms, with legs only enabled on its state, yet the marks must come in
    // the order the clips were added: 1, 2, 3.
    animation->Play("head");
    animation->GetState("legs")->SetEnabled(true);
    animation->Play("arms");
    RunFrames(1);
    EXPECT_EQ(log->Arguments, (std::vector<int>{1, 2, 3}));

    // Stopped and started again between frames: stepped once, in its place.
    log->Arguments.clear();
    animation->Stop("legs");
    animation->Play("legs");
    // Arms and head are already past 0.05 s and must go back to 0 to report again. Legs needs no
    // rewind, as stopping has put it back to the start.
    animation->Rewind("arms");
    animation->Rewind("head");
    RunFrames(1);
    EXPECT_EQ(log->Arguments, (std::vector<int>{1, 2, 3}));

    // A clip replaced while it plays leaves a fresh state that does not play
    // until played; the others go on.
    log->Arguments.clear();
    // Mark 4 tells the new clip from the old mark 2. Neither may appear in the next frame, because
    // the fresh state is not playing.
    animation->AddClip(marked("arms", 4), "arms");
    EXPECT_FALSE(animation->IsPlaying("arms"));
    animation->Rewind("legs");
    animation->Rewind("head");
    RunFrames(1);
    EXPECT_EQ(log->Arguments, (std::vector<int>{1, 3}));

    // A copy steps its own playing states.
    Engine::GameObject* copy = Engine::Instantiate(*object);
    auto* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    // With legs gone from the copy, mark 1 cannot appear. Arms then plays and head goes on from
    // time 0, and 4 comes before 3 because the replaced clip kept its place ahead of head.
    copied->RemoveClip("legs");
    auto* copiedLog = copy->GetComponent<EventLog>();
    ASSERT_NE(copiedLog, nullptr);
    // Emptied so that only marks from the coming frame count.
    copiedLog->Arguments.clear();
    copied->GetState("head")->SetTime(0.0f);
    copied->Play("arms");
    RunFrames(1);
    EXPECT_EQ(copiedLog->Arguments, (std::vector<int>{4, 3}));
    EXPECT_TRUE(animation->IsPlaying());
    // Stopping the original must leave the copy running, which shows that each steps its own set
    // of states.
    animation->Stop();
    RunFrames(1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(copied->IsPlaying());
}

// ---- curves ----------------------------------------------------------------

TEST(AnimationCurveTest, EvaluatesToItsKeysAndItsHermiteMidPoints)
{
    // A key is given as time, value, in tangent and out tangent. The segment from 1 to 2 is shaped
    // by the out tangent 0 of its first key and the in tangent 2 of its last.
    Engine::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f, 2.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
    // Flat tangents: the mid-point is halfway.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125: 0.5 + 0.5 * 0 + (-0.125) * 1 * 2 = 0.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.25f);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[2].InTangent, 2.0f);
}

// The line runs from value 0 at time 0 to 4 at time 2, a slope of 2. Without a wrap mode, times
// outside the keys give the nearest end value, so -1 gives 0 and 5 gives 4.
TEST(AnimationCurveTest, ClampsOutsideItsKeysAndWrapsWhenAsked)
{
    auto line = Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 4.0f);
    line.SetPostWrapMode(WrapMode::Loop);
    // Looping folds time 3 to 3 - 2 = 1, which has value 2.
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);
    line.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);
    // Time 3 cannot tell the two modes apart, as both fold it to 1. At 3.5 ping-pong runs
    // backwards to 4 - 3.5 = 0.5 and gives 1, where a loop would give 3.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 1.0f);
}

// A curve without keys gives 0, and one with a single key gives that key's value for every time
// tried, NaN included.
TEST(AnimationCurveTest, EdgeCasesGiveDefinedValues)
{
    EXPECT_EQ(Engine::AnimationCurve().Evaluate(1.0f), 0.0f);
    Engine::AnimationCurve single({{1.0f, 3.0f}});
    EXPECT_EQ(single.Evaluate(-5.0f), 3.0f);
    EXPECT_EQ(single.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
    // An infinite tangent turns the segment into a step: the first key's value holds right up to
    // the next key, so 0.99 still gives 1.
    Engine::AnimationCurve step({{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    // Keys stay sorted; a second key at a time in use is refused.
    Engine::AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 1.0f), 0);
    // Both calls return index 0, because the key at time 1 sorts in front of the one at time 2 and
    // pushes it to index 1.
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    // Moving the first key from time 1 to time 3 carries it past the key at 2, so its new index is
    // 1. An index held from before a move may point to another key.
    EXPECT_EQ(curve.MoveKey(0, {3.0f, 2.0f}), 1);
    EXPECT_FALSE(curve.RemoveKey(5));
}

// ---- animator --------------------------------------------------------------

struct BehaviourLog {
    // Static because the engine creates the behaviours from their registered name and the test
    // holds no pointer to them. The list outlives a single test, so the fixture has to clear it.
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
};

// Writes one line per callback, the kind of call and then the state's name, so that a test can
// compare the whole sequence at once.
class LoggingBehaviour : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
    {
        BehaviourLog::Lines().push_back("enter " + state.Name);
    }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
    {
        BehaviourLog::Lines().push_back("exit " + state.Name);
    }
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
    {
        BehaviourLog::Lines().push_back("update " + state.Name);
    }
};

// Only Idle carries the behaviour, so only Idle's callbacks are logged. Attack leaves at exit time
// 1.0, the end of its 0.4 s, and fades for 0.2 s; the conditional transitions give no duration.
// Die can be entered from any state and has no transition out.
constexpr const char* kController = R"({
  "parameters": [ {"name": "Speed", "type": "float"}, {"name": "Attack", "type": "trigger"},
                  {"name": "Dead", "type": "bool"}, {"name": "Combo", "type": "int", "default": 2} ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "length": 1.0, "behaviours": ["LoggingBehaviour"],
      "transitions": [ {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
                       {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]} ] },
    { "name": "Run", "length": 0.5, "speed": 2.0,
      "transitions": [ {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]} ] },
    { "name": "Attack", "length": 0.4,
      "transitions": [ {"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.2} ] },
    { "name": "Die", "length": 1.0 }
  ],
  "anyStateTransitions": [ {"to": "Die", "conditions": [{"parameter": "Dead", "mode": "if"}]} ]
})";

// Gives each test an Animator that runs the controller above, with all parameters at their
// defaults.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Must come before FromJson, which refuses a controller that names an unregistered
        // behaviour.
        Engine::StateMachineBehaviour::Register<LoggingBehaviour>("LoggingBehaviour");
        BehaviourLog::Lines().clear();
        std::string error;
        controller = Engine::AnimatorController::FromJson(kController, "Mecha.controller", error);
        ASSERT_NE(controller, nullptr) << error;
        animator = Engine::CreateGameObject("Mecha")->AddComponent<Engine::Animator>();
        animator->SetController(controller);
    }

    std::shared_ptr<Engine::AnimatorController> controller;
    Engine::Animator* animator = nullptr;
};

// Combo is the one parameter with a default in the JSON, so it reads 2 before anything is set.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndReadBack)
{
    EXPECT_EQ(animator->ParameterCount(), 4);
    EXPECT_EQ(animator->GetInteger("Combo"), 2);
    animator->SetFloat("Speed", 0.5f);
    animator->SetBool("Dead", true);
    animator->SetInteger("Combo", 5);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_EQ(animator->GetInteger("Combo"), 5);
}

// A call with an unknown name or the wrong type is reported on the console and has no other
// effect: SetBool on the float Speed leaves it at 0, and reading a missing bool gives false.
TEST_F(AnimatorTest, UnknownOrMistypedParametersChangeNothing)
{
    animator->SetFloat("Missing", 1.0f);
    animator->SetBool("Speed", true);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_TRUE(Engine::Console::Contains("no parameter 'Missing'"));
    EXPECT_TRUE(Engine::Console::Contains("parameter 'Speed' is a float"));
}

// Conditions are tested once a frame, so each parameter change is followed by one frame before the
// state is read.
TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes)
{
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    animator->SetFloat("Speed", 1.0f);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Run");
    animator->SetFloat("Speed", 0.0f);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");

    animator->SetTrigger("Attack");
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Attack");
    // The trigger was used up by the transition.
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState().Name, "Attack");
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    // Idle already counts as the current state while the 0.2 s fade from Attack is still running.
    EXPECT_TRUE(animator->IsInTransition());

    // Set in the middle of that fade, so this also checks that an any-state transition can cut in
    // on a running one.
    animator->SetBool("Dead", true);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState().Name, "Die");
    // Dead is still true here, and further frames must leave the animator in Die.
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().Name, "Die");
}

// The two frames in Idle log an update each. The third takes the transition, so it logs the exit
// and no further update, and Run logs nothing because it has no behaviour.
TEST_F(AnimatorTest, BehavioursHearEnterUpdateAndExit)
{
    RunFrames(2);
    animator->SetFloat("Speed", 1.0f);
    RunFrames(1);
    EXPECT_EQ(BehaviourLog::Lines(),
              (std::vector<std::string>{"enter Idle", "update Idle", "update Idle", "exit Idle"}));
}

// Each JSON text holds one mistake, and the loader must return null with a message that contains
// the given reason.
TEST(AnimatorControllerTest, BrokenFilesAreRefusedWithAReason)
{
    Engine::StateMachineBehaviour::Register<LoggingBehaviour>("LoggingBehaviour");
    struct Case {
        const char* Json;
        const char* Reason;
    };
    // The rest of each text is kept valid so that the intended check is the one that fires. The
    // transition to the unknown state B, for one, has an exit time, or it could be refused for
    // having neither conditions nor an exit time.
    const Case cases[] = {
        {"{not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"states": []})", "has no states"},
        {R"({"states": [{"length": 1}]})", "\"name\" is missing"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "declared twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})", "unknown state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "neither conditions nor an exit time"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "unknown parameter type"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Q", "mode": "if"}]}]}]})",
         "unknown parameter \"Q\""},
        {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "P", "mode": "if"}]}]}]})",
         "does not fit"},
        {R"({"states": [{"name": "A", "behaviours": ["Nope"]}]})", "unknown behaviour \"Nope\""},
        {R"({"states": [{"name": "A", "length": "long"}]})", "should be a number"},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "default state \"Z\""},
    };
    for (const Case& c : cases) {
        // Prints the JSON with a failure, since all cases share the same two checks.
        SCOPED_TRACE(c.Json);
        std::string error;
        EXPECT_EQ(Engine::AnimatorController::FromJson(c.Json, "test.controller", error), nullptr);
        // Only a part of the message is matched, so its wording around the reason may change.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
}

}
}

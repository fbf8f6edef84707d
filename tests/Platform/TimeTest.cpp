/*
 * Checks the engine clock by running frames of chosen lengths and reading Time afterwards, or from
 * inside a frame through ClockProbe. The cases cover scaling, the carry of fixed steps from frame
 * to frame, the cut of long frames, refused input and a replaced real time source.
 */
#include <gtest/gtest.h>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Time;

class TimeTest : public EngineTest { };

// Samples the clock the way a component sees it inside the frame.
class ClockProbe : public Engine::Component {
public:
    std::vector<float> FixedDeltas;
    std::vector<float> FixedTimes;
    // -1 is no value the clock gives in these tests, so it shows that OnUpdate has not run yet.
    float Delta = -1.0f;
    float GameTime = -1.0f;
    void OnFixedUpdate() override
    {
        // Inside a fixed update DeltaTime gives the fixed step, not the frame's length.
        FixedDeltas.push_back(Time::DeltaTime());
        FixedTimes.push_back(Time::GameTime());
    }
    void OnUpdate() override
    {
        Delta = Time::DeltaTime();
        GameTime = Time::GameTime();
    }
};

TEST_F(TimeTest, ScaledAndUnscaledTimeAdvanceWithTheFrames)
{
    EXPECT_EQ(Time::FrameCount(), 0);
    Time::SetTimeScale(0.5f);
    RunFrames(4, 0.1f);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // Four frames of 0.1 s at half speed make 0.2 s of game time, against 0.4 s unscaled.
    EXPECT_NEAR(Time::GameTime(), 0.2f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledTime(), 0.4f, 1e-6f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.4f, 1e-6f);
    // At scale 0 a frame still runs, but game time stands still.
    Time::SetTimeScale(0.0f);
    RunFrames(1, 0.1f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::GameTime(), 0.2f, 1e-6f);
}

TEST_F(TimeTest, FixedStepsRunAsOftenAsScaledTimeAllows)
{
    Time::SetFixedDeltaTime(0.02f);
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<ClockProbe>();
    RunFrames(1, 0.05f);
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over.
    ASSERT_EQ(probe->FixedDeltas.size(), 2u);
    EXPECT_FLOAT_EQ(probe->FixedDeltas[0], 0.02f);
    EXPECT_NEAR(probe->FixedTimes[1], 0.04f, 1e-6f);
    EXPECT_FLOAT_EQ(probe->Delta, 0.05f);
    // The remainder carries: 0.01 + 0.05 makes three more steps.
    RunFrames(1, 0.05f);
    EXPECT_EQ(probe->FixedDeltas.size(), 5u);
    EXPECT_NEAR(Time::FixedTime(), 0.1f, 1e-6f);
}

// After a restart the steps fall on the same frames whatever remainder the
// frames before it left: 16 ms frames against 20 ms steps.
TEST_F(TimeTest, RestartedFixedStepsFallOnTheSameFramesWhateverCameBefore)
{
    Time::SetFixedDeltaTime(0.02f);
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<ClockProbe>();
    std::vector<std::vector<int>> stepsPerFrame;
    // One to four frames of 16 ms leave remainders of 16, 12, 8 and 4 ms, so each round restarts
    // from a different state.
    for (const int framesBefore : {0, 1, 2, 3, 4, 64}) {
        RunFrames(framesBefore, 0.016f);
        Time::RestartFixedSteps();
        const float restartedAt = Time::GameTime();
        EXPECT_FLOAT_EQ(Time::FixedTime(), restartedAt) << framesBefore << " frames before";
        std::vector<int> steps;
        for (int frame = 0; frame < 10; ++frame) {
            // The probe is shared by all rounds and keeps growing, so a frame's steps are the
            // difference in its count.
            const std::size_t before = probe->FixedDeltas.size();
            RunFrames(1, 0.016f);
            steps.push_back(static_cast<int>(probe->FixedDeltas.size() - before));
        }
        // Ten frames last 160 ms, exactly eight steps, so fixed time has caught up with game time
        // again.
        EXPECT_NEAR(Time::FixedTime(), restartedAt + 0.16f, 1e-4f) << framesBefore << " frames before";
        stepsPerFrame.push_back(steps);
    }
    // 16, 32, 48, ... ms after the restart: a step once 20, 40, ... ms have gone.
    const std::vector<int> expected = {0, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    for (const std::vector<int>& steps : stepsPerFrame)
        EXPECT_EQ(steps, expected);
}

TEST_F(TimeTest, ALongHostFrameIsCutToTheMaximumDelta)
{
    Time::SetFixedDeltaTime(0.1f);
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<ClockProbe>();
    RunFrames(1, 5.0f);
    // The frame of 5 s counts as a third of a second, which holds three steps of 0.1 s. Unscaled
    // time is not cut.
    EXPECT_NEAR(probe->Delta, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(probe->FixedDeltas.size(), 3u);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}

TEST_F(TimeTest, BadSettingsAndDeltasAreRefused)
{
    struct Case {
        const char* Name;
        void (*Apply)();
    };
    const Case cases[] = {
        {"zero fixed delta", [] { Time::SetFixedDeltaTime(0.0f); }},
        {"negative time scale", [] { Time::SetTimeScale(-1.0f); }},
        {"negative maximum delta", [] { Time::SetMaximumDeltaTime(-1.0f); }},
        {"negative frame delta", [] { Engine::RunFrame(-0.5f); }},
        {"not-a-number frame delta", [] { Engine::RunFrame(std::nanf("")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Console::Clear();
        c.Apply();
        // Each refusal logs exactly one error; the console is cleared before every case.
        EXPECT_EQ(Engine::Console::ErrorCount(), 1u);
    }
    // The settings still have their defaults, so no refused value was stored.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::GameTime(), 0.0f);
    // The two frames with bad deltas are still counted, though they add no game time.
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(TimeTest, AnInstalledRealTimeSourceGoesOnFromWhereRealTimeWas)
{
    RunFrames(2, 0.5f);
    double now = 100.0;
    Time::SetRealtimeSource([&] { return now; });
    // The source reads 100 when installed, yet the time goes on from the 1 s already run; only the
    // later advance of 2.5 s is added.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0f, 1e-6f);
    now = 102.5;
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 3.5f, 1e-6f);
}

TEST_F(TimeTest, RunFrameInsideAFrameIsRefused)
{
    class Nested : public Engine::Component {
    public:
        void OnUpdate() override { Engine::RunFrame(0.1f); }
    };
    Engine::CreateGameObject("Nested")->AddComponent<Nested>();
    RunFrames(1);
    // The inner call is refused with an error and adds no frame, while the outer frame completes.
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "RunFrame called from inside a frame"));
}

}
}

// The steps the toolkit's motions share: settings read as non-negative,
// the frame's seconds on either clock, and the spring's share of its gap.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/MotionMath.h"

namespace EngineTests {
namespace {

TEST(UiMotionMath, SettingsReadAsNonNegative)
{
    struct Case {
        float Value;
        float Read;
    };
    const Case cases[] = {
        {2.5f, 2.5f},
        {0.0f, 0.0f},
        {-1.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Ui::Motion::NonNegative(c.Value), c.Read);
    }
}

TEST(UiMotionMath, TheSpringClosesTheSameShareWhateverTheFrames)
{
    EXPECT_EQ(Ui::Motion::SpringShare(8.0f, 0.0f), 0.0f);
    EXPECT_EQ(Ui::Motion::SpringShare(0.0f, 0.5f), 0.0f);
    // Two frames of half a second leave the gap one second leaves.
    const float half = Ui::Motion::SpringShare(8.0f, 0.5f);
    const float whole = Ui::Motion::SpringShare(8.0f, 1.0f);
    EXPECT_NEAR((1.0f - half) * (1.0f - half), 1.0f - whole, 1e-6f);
    EXPECT_NEAR(whole, 1.0f - std::exp(-8.0f), 1e-6f);
}

class UiMotionClockTest : public EngineTest { };

TEST_F(UiMotionClockTest, TheFramesSecondsOnEachClock)
{
    struct Case {
        float TimeScale;
        float Real;  // seconds on the toolkit's real-time clock
        float Game;  // on the game's
    };
    const Case cases[] = {{1.0f, 0.05f, 0.05f}, {0.0f, 0.05f, 0.0f}, {0.5f, 0.05f, 0.025f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TimeScale);
        Engine::Time::SetTimeScale(c.TimeScale);
        Engine::RunFrame(0.05f);
        EXPECT_NEAR(Ui::Motion::FrameSeconds(true), c.Real, 1e-6f);
        EXPECT_NEAR(Ui::Motion::FrameSeconds(false), c.Game, 1e-6f);
    }
    Engine::Time::SetTimeScale(1.0f);
}

}
}

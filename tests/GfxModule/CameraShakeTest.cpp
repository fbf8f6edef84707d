// The camera shake: one oscillator per axis swinging between plus and minus
// half its amplitude, shrinking by its percentage each period; and the
// trigger that moves the main camera by the three offsets while it holds
// the camera.

#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Skill/TriggerUtil.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

TEST(AxisShakerTest, OnePeriodSwingsToHalfTheAmplitudeOnEachSideAndBack)
{
    // Amplitude 1, period 0.4 s, start speed 5: no acceleration in the
    // first period, so the swing is linear between the reversals.
    AxisShaker shaker(6.0f, 1.0f, 0.4f, 5.0f, 50.0f);
    shaker.Init(0.0f, 0.0f);
    const struct {
        float Now;
        float Position;
    } steps[] = {{0.05f, 0.25f},  {0.1f, 0.5f},  {0.15f, 0.25f}, {0.2f, 0.0f},
                 {0.25f, -0.25f}, {0.3f, -0.5f}, {0.35f, -0.25f}};
    for (const auto& step : steps) {
        shaker.Tick(step.Now);
        EXPECT_NEAR(shaker.CurPos, step.Position, 1e-4f) << "at " << step.Now;
    }
}

TEST(AxisShakerTest, EachPeriodKeepsItsPercentageAndTheAxisStopsBelowATenThousandth)
{
    // At a quarter and at three quarters of each 0.4 s period the axis
    // stands at plus and minus half that period's amplitude.
    AxisShaker shaker(6.0f, 1.0f, 0.4f, 5.0f, 50.0f);
    shaker.Init(0.0f, 0.0f);
    float amplitude = 1.0f;
    for (int period = 0; period < 13; ++period) {
        SCOPED_TRACE(period);
        for (int step = 1; step <= 40; ++step) {
            shaker.Tick(static_cast<float>(period * 40 + step) * 0.01f);
            if (step == 10) {
                EXPECT_NEAR(shaker.CurPos, amplitude / 2.0f, amplitude * 0.01f + 1e-5f);
            } else if (step == 30) {
                EXPECT_NEAR(shaker.CurPos, -amplitude / 2.0f, amplitude * 0.01f + 1e-5f);
            }
        }
        amplitude *= 0.5f;
    }
    for (int i = 13 * 40 + 1; i <= 600; ++i)
        shaker.Tick(static_cast<float>(i) * 0.01f);
    // 0.5^13 is still above 0.0001, 0.5^14 is not: the 14th period end stops it.
    EXPECT_TRUE(shaker.IsOver());
    EXPECT_NEAR(shaker.CurAmplitude(), std::pow(0.5f, 14.0f), 1e-7f);

    AxisShaker stopsAtFourteen(6.0f, 1.0f, 0.4f, 5.0f, 50.0f);
    stopsAtFourteen.Init(0.0f, 0.0f);
    for (int i = 1; i <= 555; ++i)
        stopsAtFourteen.Tick(static_cast<float>(i) * 0.01f);
    EXPECT_FALSE(stopsAtFourteen.IsOver()) << "still shaking at 5.55 s";
    for (int i = 556; i <= 565; ++i)
        stopsAtFourteen.Tick(static_cast<float>(i) * 0.01f);
    EXPECT_TRUE(stopsAtFourteen.IsOver()) << "over after the 14th period end at 5.6 s";
}

TEST(AxisShakerTest, EdgeSettingsStayFinite)
{
    struct Case {
        const char* Name;
        float Amplitude, Period, Speed, Percent;
        // The largest |offset| in the first second and in the last one
        // (the span of 2.5 s has ended by then).
        float FirstPeak, LastPeak;
        bool OverAtEnd;
    };
    const Case cases[] = {
        // Percent 100 keeps the full swing until the span ends.
        {"no decay", 1.0f, 0.4f, 5.0f, 100.0f, 0.5f, 0.5f, true},
        // A negative start speed swings to the negative side first (checked below).
        {"negative speed", 1.0f, 0.4f, -5.0f, 100.0f, 0.5f, 0.5f, true},
        // Period 0: no acceleration and no time to move; it stays at the origin.
        {"no period", 1.0f, 0.0f, 5.0f, 100.0f, 0.0f, 0.0f, true},
        // A start speed of 0 has no direction: it stays at the origin.
        {"no speed", 1.0f, 0.4f, 0.0f, 50.0f, 0.0f, 0.0f, true},
        // Amplitude 0 is finished from the start.
        {"no amplitude", 0.0f, 0.4f, 5.0f, 50.0f, 0.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AxisShaker shaker(2.5f, c.Amplitude, c.Period, c.Speed, c.Percent);
        shaker.Init(2.0f, 0.0f);
        float firstPeak = 0.0f;
        float lastPeak = 0.0f;
        for (int i = 1; i <= 300; ++i) {
            shaker.Tick(static_cast<float>(i) * 0.01f);
            ASSERT_TRUE(std::isfinite(shaker.CurPos));
            const float offset = std::fabs(shaker.CurPos - 2.0f);
            if (i <= 100)
                firstPeak = std::fmax(firstPeak, offset);
            if (i > 200)
                lastPeak = std::fmax(lastPeak, offset);
        }
        EXPECT_NEAR(firstPeak, c.FirstPeak, 0.02f);
        EXPECT_NEAR(lastPeak, c.LastPeak, 0.02f);
        EXPECT_EQ(shaker.IsOver(), c.OverAtEnd);
    }
    AxisShaker negative(3.0f, 1.0f, 0.4f, -5.0f, 100.0f);
    negative.Init(0.0f, 0.0f);
    negative.Tick(0.1f);
    EXPECT_NEAR(negative.CurPos, -0.5f, 1e-4f);
}

class CameraShakeTest : public CameraMoveFixture {
protected:
    // Amplitude 1 on x only, period 400 ms, start speed 5, 50 percent kept.
    static std::string Shake(const char* flags, const char* follow = "")
    {
        return std::string("section(3000) { shakecamera2(0, 2000, ") + flags +
               ", vector3(1, 0, 0), vector3(400, 400, 400), vector3(5, 5, 5), vector3(50, 50, 50)" + follow + "); };";
    }
};

TEST_F(CameraShakeTest, MovesTheCameraAroundWhereItStoodAndReleasesItAfterTheSpan)
{
    m_MainCamera->GetTransform().SetPosition({10, 5, -3});
    Start(Shake("false, false", ", false"));
    Tick(0);
    EXPECT_EQ(m_Recorder->Messages, std::vector<std::string>{"BeginShake"});
    EXPECT_TRUE(m_Follow->IsShaking());
    TickFor(100000);
    ExpectNear(CameraPosition(), {10.5f, 5, -3});
    TickFor(200000);
    ExpectNear(CameraPosition(), {9.5f, 5, -3});
    // The span ends after 2000 ms of section time: the camera is let go once.
    TickFor(1700000);
    EXPECT_EQ(m_Recorder->Count("EndShake"), 0);
    TickFor(3 * c_Tick);
    EXPECT_EQ(m_Recorder->Count("EndShake"), 1);
    EXPECT_FALSE(m_Follow->IsShaking());
}

TEST_F(CameraShakeTest, RelativeToTheCasterShakesAlongItsOwnRightAxis)
{
    m_Caster->GetTransform().SetEulerAngles({0, 90, 0});
    Start(Shake("false, true", ", false"));
    Tick(0);
    TickFor(100000);
    // The caster's right is world -z when it faces +x.
    ExpectNear(CameraPosition(), {0, 0, -0.5f});
}

TEST_F(CameraShakeTest, WithFollowTheOffsetRidesOnTheFollowCameraAndAppliesEachTick)
{
    // The follow camera holds its placement (its own placement is tested
    // with it), so the offset alone shows.
    m_CameraRoot->SendMessage("SetFollowEnable", false);
    Start(Shake("false, false"));
    Tick(0);
    const int appliesAtStart = m_Recorder->Applies;
    TickFor(100000);
    EXPECT_EQ(m_Recorder->Applies - appliesAtStart, 5);
    ExpectNear(CameraPosition(), {0.5f, 0, 0});
}

TEST_F(CameraShakeTest, NeedingAHitWithoutOneDropsTheShakeForTheRun)
{
    Start(Shake("true, false"));
    Tick(0);
    TickFor(100000);
    EXPECT_TRUE(m_Recorder->Messages.empty());
    ExpectNear(CameraPosition(), {0, 0, 0});
}

TEST_F(CameraShakeTest, ACameraMoveTakesTheCameraAndTheShakeEndsWithoutReleasingIt)
{
    Start(Shake("false, false", ", false") + "section(1000) { };");
    Tick(0);
    const int token = TriggerUtil::ControlCamera(true, true);
    ASSERT_GT(token, 0);
    TickFor(100000);
    EXPECT_EQ(m_Recorder->Count("EndShake"), 0);
    EXPECT_TRUE(TriggerUtil::IsControledCamera(token));
    TriggerUtil::ControlCamera(false, true);
}

TEST_F(CameraShakeTest, AScriptWithoutItsVectorsLoadsNoShakersAndNeverTakesTheCamera)
{
    Start("section(500) { shakecamera2(0, 2000, false, false, 1, 2, 3, 4); };");
    TickFor(200000);
    EXPECT_TRUE(m_Recorder->Messages.empty());
}

}

// The speed and movement curves read from impact rows, and the vector cells.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"
#include "GfxModule/Impact/ImpactCurves.h"

namespace {

// Builds speed curves, movement curves and vectors straight from cell text and compares what was
// parsed, or the speed at chosen times, with numbers worked out by hand. No world or fixture is
// involved. A speed curve answers 1 wherever no section holds the time. A movement curve falls
// back to gravity alone, measured from time zero before its start and from its end afterwards.
TEST(ImpactCurves, ASpeedCurveIsAStartFollowedByDurationsAndSpeeds)
{
    const CurveInfo curve("0 0.2 0.1 0.3 1");
    ASSERT_EQ(curve.Sections().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Sections()[0].StartTime, 0.0f);
    EXPECT_FLOAT_EQ(curve.Sections()[0].EndTime, 0.2f);
    EXPECT_FLOAT_EQ(curve.Sections()[1].StartTime, 0.2f);
    EXPECT_FLOAT_EQ(curve.Sections()[1].EndTime, 0.5f);

    struct Case {
        float time;
        float speed;
    };
    // A section holds its start but not its end: 0 already gives 0.1, while 0.2 belongs to the
    // second section and gives 1.
    for (const Case& c :
         std::vector<Case>{{-0.1f, 1.0f}, {0.0f, 0.1f}, {0.19f, 0.1f}, {0.2f, 1.0f}, {0.5f, 1.0f}, {3.0f, 1.0f}}) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.GetSpeedByTime(c.time), c.speed);
    }
}

TEST(ImpactCurves, ShortOrMalformedTextGivesNoSections)
{
    // One bad token discards the whole curve: in the last text the valid first pair, 0.2 s at 0.1,
    // is dropped with the rest.
    for (const char* text : {"", "0 0.2", "0,0.2", "0 x 1", "0 0.2 0.1 y 1"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(CurveInfo(text).Sections().empty());
        EXPECT_FLOAT_EQ(CurveInfo(text).GetSpeedByTime(0.1f), 1.0f);
    }
    // Seven numbers after the start make one movement section; fewer make none.
    EXPECT_TRUE(CurveMoveInfo("0 1 2 3 4 5 6").Sections().empty());
    EXPECT_EQ(CurveMoveInfo("0 1 2 3 4 5 6 7").Sections().size(), 1u);
    EXPECT_EQ(CurveMoveInfo("0 1 2 3 4 5 6 7 8").Sections().size(), 1u);
}

TEST(ImpactCurves, AMovementCurveAddsGravityInsideAndOutsideItsSections)
{
    // Starts at 0.5: 1 s at speed (1, 2, 3) accelerating by (0, 4, 0), then 1 s at rest.
    const CurveMoveInfo curve("0.5 1 1 2 3 0 4 0 1 0 0 0 0 0 0");
    EXPECT_FLOAT_EQ(curve.GetStartTime(), 0.5f);
    EXPECT_FLOAT_EQ(curve.GetEndTime(), 2.5f);
    struct Case {
        float time;
        Engine::Vector3 speed;
    };
    const float g = -30.0f;
    // Gravity is counted from the start of the section that holds the time, not from the curve's
    // start. At 2.0 the second section, begun at 1.5, gives -30 * 0.5 = -15. In the first section
    // y is 2 + (4 - 30) * 0.5 = -11.
    const std::vector<Case> cases = {
        {0.25f, {0.0f, 0.25f * g, 0.0f}},                // before the start: gravity alone
        {1.0f, {1.0f, 2.0f + (4.0f + g) * 0.5f, 3.0f}},  // half a second into the first section
        {2.0f, {0.0f, g * 0.5f, 0.0f}},                  // the resting section feels gravity too
        {3.0f, {0.0f, (3.0f - 2.5f) * g, 0.0f}},         // after the end: gravity since the end
        {2.5f, {0.0f, 0.0f, 0.0f}},                      // exactly at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const Engine::Vector3 v = curve.GetSpeedByTime(c.time, g);
        EXPECT_NEAR(v.x, c.speed.x, 1e-5f);
        EXPECT_NEAR(v.y, c.speed.y, 1e-5f);
        EXPECT_NEAR(v.z, c.speed.z, 1e-5f);
    }
}

TEST(ImpactCurves, ACurveWithoutSectionsFallsUnderGravityExceptAtTimeZero)
{
    const CurveMoveInfo curve("");
    for (float t : {-1.0f, 0.5f, 2.0f}) {
        const Engine::Vector3 v = curve.GetSpeedByTime(t, -30.0f);
        EXPECT_FLOAT_EQ(v.x, 0.0f);
        EXPECT_FLOAT_EQ(v.y, -30.0f * t);
        EXPECT_FLOAT_EQ(v.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(curve.GetSpeedByTime(0.0f, -30.0f).y, 0.0f);
}

TEST(ImpactCurves, ZeroLengthSectionsNeverHoldATimeAndGiveNoNaN)
{
    // Both sections start and end at 0, so neither 5 nor 7 is ever returned.
    const CurveInfo speed("0 0 5 0 7");
    EXPECT_FLOAT_EQ(speed.GetSpeedByTime(0.0f), 1.0f);
    const CurveMoveInfo move("0 0 1 1 1 1 1 1");
    const Engine::Vector3 v = move.GetSpeedByTime(0.0f, -30.0f);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
}

TEST(ImpactCurves, VectorCellsTakeSingleSeparatorsOnly)
{
    struct Case {
        const char* text;
        Engine::Vector3 value;
    };
    // A failed cell gives the zero vector, never a partly filled one. A comma followed by a space
    // counts as two separators and fails, while a fourth number is ignored.
    const std::vector<Case> cases = {
        {"1,2,3", {1, 2, 3}},   {"1 2 3", {1, 2, 3}},   {"1|2|3", {1, 2, 3}},  {"1.5 -2 3e1", {1.5f, -2, 30}},
        {"1 2 3 4", {1, 2, 3}}, {"1, 2, 3", {0, 0, 0}}, {"1  2 3", {0, 0, 0}}, {"1 2", {0, 0, 0}},
        {"a b c", {0, 0, 0}},   {"", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Engine::Vector3 v = ImpactUtility::ConvertVector3D(c.text);
        EXPECT_FLOAT_EQ(v.x, c.value.x);
        EXPECT_FLOAT_EQ(v.y, c.value.y);
        EXPECT_FLOAT_EQ(v.z, c.value.z);
    }
}

}

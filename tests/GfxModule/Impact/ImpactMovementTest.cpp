// The push of a hit reaction: the end points worked out at the start, the
// bend towards the adjust point, the stepwise move and the ground test.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"
#include "Support/ImpactFixture.h"

using namespace ImpactTests;

namespace {

// Follows the displacement of a hit reaction from the curve's end point, through the bend towards
// the adjust point, to the moves and ground height that place the character. The geometry tests
// mostly fill an ImpactLogicInfo by hand and call the calculations directly. The others load
// impact rows where they need them, add characters, send an impact from kSender to kTarget and
// step frames. Rows and characters have to be in place before the send, and a null from
// GetImpactInfoById marks the end of a reaction.
constexpr int kSender = 1;
constexpr int kTarget = 2;

// The tolerance applies to each axis separately, not to the distance. A failure is reported at
// these lines, so looping callers set a SCOPED_TRACE to show which case it was.
void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class ImpactMovementTest : public ImpactFixture { };

TEST_F(ImpactMovementTest, TheNormalEndPointSumsEverySectionInTheSourcesFrame)
{
    // 2 s at (1, 0, 0) accelerating by (0, 0, 2), then 1 s at (0, 3, 0).
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "0"}, {"CurveMove", "0.5 2 1 0 0 0 0 2 1 0 3 0 0 0 0"}}});
    ImpactLogicInfo info;
    info.ConfigCacheData = Impacts().GetCacheData(1);
    ASSERT_NE(info.ConfigCacheData, nullptr);
    const Engine::Vector3 start{1, 1, 1};
    // The first section gives 1 * 2 = 2 along x and 0.5 * 2 * 2 * 2 = 4 along z, the second 3
    // along y. Added to the start (1, 1, 1) that is (3, 4, 5). The start time of 0.5 adds no
    // distance, and gravity is left out.
    ExpectNear(Impacts().GetImpactEndPos(start, Engine::Quaternion::Identity(), info), {3, 4, 5}, 1e-4f);
    // Turned a quarter about the vertical axis: forward becomes right.
    const Engine::Quaternion q = Engine::Quaternion::Euler(0, 90, 0);
    ExpectNear(Impacts().GetImpactEndPos({}, q, info), q * Engine::Vector3{2, 3, 4}, 1e-4f);
    ExpectNear(q * Engine::Vector3::Forward(), Engine::Vector3::Right(), 1e-5f);
}

TEST_F(ImpactMovementTest, TheBendTurnsAndStretchesTheNormalPathTowardsTheRealEndPoint)
{
    ImpactLogicInfo info;
    info.OrignalPos = {1, 0, 1};
    info.NormalEndPoint = {6, 0, 1};  // 5 along x
    info.AdjustPoint = {1, 0, 4};     // 3 along z
    // The real end lies beyond the adjust point on the line from the normal end through it.
    info.AdjustAppend = 1.0f;
    const float root34 = std::sqrt(34.0f);
    // The direction from the normal end to the adjust point is (-5, 0, 3), of length root 34. One
    // unit further along it gives about (0.14, 0, 4.51).
    ExpectNear(Impacts().GetImpactRealEndPos(info), {1 - 5 / root34, 0, 4 + 3 / root34}, 1e-4f);
    info.AdjustAppend = 0.0f;  // the real end: 3 along z
    ExpectNear(Impacts().GetImpactRealEndPos(info), {1, 0, 4}, 1e-4f);

    struct Case {
        const char* what;
        float share;
        Engine::Vector3 normal;  // displacement from the start
        Engine::Vector3 bent;
    };
    // The two paths are 90 degrees apart and 5 and 3 long. Full share therefore scales by 3 / 5,
    // turning 2.5 into 1.5. Half share turns by 45 degrees and scales by 0.8, halfway between 1
    // and 0.6, so 5 becomes 4.
    const std::vector<Case> cases = {
        {"share 1 at the end lands on the real end point", 1.0f, {5, 0, 0}, {0, 0, 3}},
        {"share 1 half-way", 1.0f, {2.5f, 0, 0}, {0, 0, 1.5f}},
        {"share 0 leaves the path", 0.0f, {2.5f, 0, 0}, {2.5f, 0, 0}},
        {"a share of exactly 0.000001 bends nothing", 0.000001f, {2.5f, 0, 0}, {2.5f, 0, 0}},
        {"share 0.5 turns half-way and stretches half-way",
         0.5f,
         {5, 0, 0},
         Engine::Quaternion::Euler(0, -45, 0) * Engine::Vector3{4, 0, 0}},
        {"the height passes unchanged outside a hit-fly", 1.0f, {5, 2, 0}, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Despite its name this is a share from 0 to 1, not an angle.
        info.AdjustDegreeXZ = c.share;
        ExpectNear(Impacts().GetAdjustPoint(c.normal, info), c.bent, 1e-4f);
    }
}

TEST_F(ImpactMovementTest, ANormalEndOnTheStartScalesByTheDistanceToTheRealEnd)
{
    ImpactLogicInfo info;
    info.OrignalPos = {0, 0, 0};
    // The normal end is straight above the start, so the horizontal path has no length to divide
    // by and no direction to turn from. The displacement is multiplied by the distance to the real
    // end instead, here 2, even with a share of 0.
    info.NormalEndPoint = {0, 3, 0};
    info.AdjustPoint = {0, 0, 2};
    info.AdjustDegreeXZ = 0.0f;
    ExpectNear(Impacts().GetAdjustPoint({1, 0, 0}, info), {2, 0, 0}, 1e-4f);
    // With all three points together that distance is 0 as well. The displacement then passes
    // unchanged instead of shrinking to nothing.
    info.AdjustPoint = {0, 0, 0};
    info.NormalEndPoint = {0, 0, 0};
    ExpectNear(Impacts().GetAdjustPoint({1, 0, 0}, info), {1, 0, 0}, 1e-4f);
    const Engine::Vector3 v = Impacts().GetAdjustPoint({1, 1, 1}, info);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
}

TEST_F(ImpactMovementTest, AHitFlyStretchesItsRiseTowardsTheAdjustHeight)
{
    ImpactLogicInfo info;
    info.LogicId = 2;
    info.OrignalPos = {0, 0, 0};
    info.NormalEndPoint = {0, 2, 4};
    info.AdjustPoint = {0, 6, 4};
    // At this value the horizontal bend is off, which leaves only the height to be adjusted.
    info.AdjustDegreeXZ = 0.000001f;
    info.AdjustDegreeY = 0.5f;
    // (6 - 2) * 0.5 / (2 - 0) = 1: the rise keeps its height; with share 1, twice.
    EXPECT_NEAR(Impacts().GetAdjustPoint({0, 1, 2}, info).y, 1.0f, 1e-5f);
    info.AdjustDegreeY = 1.0f;
    EXPECT_NEAR(Impacts().GetAdjustPoint({0, 1, 2}, info).y, 2.0f, 1e-5f);
    // Same points and shares, but the stretch of the rise belongs to logic 2 alone, so the height
    // stays 1.
    info.LogicId = 3;
    EXPECT_NEAR(Impacts().GetAdjustPoint({0, 1, 2}, info).y, 1.0f, 1e-5f);
}

TEST_F(ImpactMovementTest, AKnockDownWithFullBendEndsAtTheRealEndPointOnTheGround)
{
    // 0.5 s forward at 4 units/s; the adjust point 2 to the source's right.
    LoadImpacts({{{"Id", "1"},
                  {"GfxLogicId", "3"},
                  {"CurveMove", "0 0.5 0 0 4 0 0 0"},
                  {"AdjustPoint", "2 0 0"},
                  {"AdjustDegreeXZ", "1"},
                  {"OnGroundTime", "0"}},
                 {{"Id", "2"}, {"GfxLogicId", "3"}, {"CurveMove", "0 0.5 0 0 4 0 0 0"}, {"OnGroundTime", "0"}}});
    AddGround(0.5f);
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget, {0, 0.5f, 1});
    struct Case {
        int impact;
        Engine::Vector3 end;
    };
    // The curve pushes 4 * 0.5 = 2 units. Unbent, z goes from 1 to 3; fully bent, the end is the
    // adjust point 2 to the right of the source at the origin. The height is the ground's 0.5 plus
    // the 0.1 that the terrain lookup adds.
    for (const Case& c : std::vector<Case>{{1, {2, 0.6f, 0}}, {2, {0, 0.6f, 3}}}) {
        SCOPED_TRACE(c.impact);
        // Both cases use the same character, so the second has to undo the first one's push.
        target->GetTransform().SetPosition({0, 0.5f, 1});
        Step();
        Impacts().SendImpactToCharacter(kSender, kTarget, c.impact, 0, 0, 0, 0, -1);
        while (Impacts().GetImpactInfoById(kTarget, c.impact))
            Step(0.01f);
        ExpectNear(target->GetTransform().Position(), c.end, 0.05f);
        // The logic side hears where it ended.
        EXPECT_NEAR(Info(kTarget)->X.load(), target->GetTransform().Position().x, 1e-5f);
        EXPECT_NEAR(Info(kTarget)->Z.load(), target->GetTransform().Position().z, 1e-5f);
    }
}

TEST_F(ImpactMovementTest, ThePushFollowsTheSenderToTargetLineWhenTheRowSaysSo)
{
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "3"}, {"CurveMove", "0 0.5 0 0 4 0 0 0"}, {"MoveMode", "1"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget, {3, 0, 0});
    Step();
    // The source stands to the left and faces away: the push still goes along +x.
    Impacts().SendImpactToCharacter(kSender, kTarget, 1, 0, 0, 0, 3.1415927f, -1);
    while (Impacts().GetImpactInfoById(kTarget, 1))
        Step(0.01f);
    // The push of 4 * 0.5 = 2 units is added to the target's x of 3.
    ExpectNear(target->GetTransform().Position(), {5, 0, 0}, 0.05f);
}

TEST_F(ImpactMovementTest, MovesGoInStepsOfAtMostTwoAndOnlyForCharactersThatHitsMayMove)
{
    Engine::GameObject* walker = AddCharacter(kTarget, {0, 50, 0}, true);
    // This sets the frame time to 0.1 s, by which the controller's velocity is measured. A last
    // move of 1 unit reads as 10 units/s, and the check below multiplies it back.
    Step(0.1f);
    AbstarctGfxImpactLogic::Move(walker, {0, 0, 5});
    ExpectNear(walker->GetTransform().Position(), {0, 50, 5}, 1e-3f);
    // The last of the moves through the controller was the remaining 1.
    EXPECT_NEAR(walker->GetComponent<Engine::CharacterController>()->Velocity().Magnitude() * 0.1f, 1.0f, 1e-3f);

    const float inf = std::numeric_limits<float>::infinity();
    // A displacement that is not finite can't be cut into steps of 2 with a remainder, so it has
    // to be dropped as a whole.
    AbstarctGfxImpactLogic::Move(walker, {inf, 0, 0});
    AbstarctGfxImpactLogic::Move(walker, {std::nanf(""), 0, 0});
    ExpectNear(walker->GetTransform().Position(), {0, 50, 5}, 1e-3f);

    Info(kTarget)->CanHitMove = false;
    AbstarctGfxImpactLogic::MoveTo(walker, {9, 9, 9});
    ExpectNear(walker->GetTransform().Position(), {0, 50, 5}, 1e-3f);
    // Nothing to compare here: a null object has to be ignored, and the test passes by returning.
    AbstarctGfxImpactLogic::Move(nullptr, {1, 0, 0});
}

TEST_F(ImpactMovementTest, ACharacterThatHitsMayNotMoveStaysButIsStillReported)
{
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "3"}, {"CurveMove", "0 0.5 0 0 4 0 0 0"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget, {1, 0, 1});
    Info(kTarget)->CanHitMove = false;
    Impacts().SendImpactToCharacter(kSender, kTarget, 1, 0, 0, 0, 0, -1);
    // A marker value: reading 1 after the step proves that the position was written again although
    // the character never moved.
    Info(kTarget)->X = 99.0f;
    Step();
    ExpectNear(target->GetTransform().Position(), {1, 0, 1}, 1e-5f);
    EXPECT_FLOAT_EQ(Info(kTarget)->X.load(), 1.0f);
    EXPECT_TRUE(Info(kTarget)->DataChangedByGfx);
}

TEST_F(ImpactMovementTest, TheGroundIsTheTerrainsLayerWithinReachOfTheRay)
{
    EXPECT_FLOAT_EQ(AbstarctGfxImpactLogic::GetTerrainHeight({0, 5, 0}), 0.0f);
    AddGround(1.0f, 10.0f);
    struct Case {
        const char* what;
        Engine::Vector3 from;
        float height;
    };
    // The result is the terrain's top plus 0.1, or 0 when nothing is hit. A point 1 below the top
    // still finds it, so the ray has to begin above the given position.
    const std::vector<Case> cases = {
        {"above the terrain", {0, 5, 0}, 1.1f}, {"a little below its top", {0, 0, 0}, 1.1f},
        {"27 above it", {0, 28, 0}, 1.1f},      {"28.5 above it: out of reach", {0, 29.5f, 0}, 0.0f},
        {"beside it", {20, 5, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(AbstarctGfxImpactLogic::GetTerrainHeight(c.from), c.height, 1e-4f);
    }
    // Ground on another layer does not count.
    Engine::LayerMask::DefineLayer(kTerrainLayer, "");
    EXPECT_FLOAT_EQ(AbstarctGfxImpactLogic::GetTerrainHeight({0, 5, 0}), 0.0f);
}

}

// Each step reports the character's facing as its rotation now gives it,
// whether the character turned between the steps or not.
TEST_F(ImpactMovementTest, EachStepReportsTheFacingOfTheRotationTheCharacterHasNow)
{
    LoadImpacts({{{"Id", "1"}, {"GfxLogicId", "1"}, {"CurveMove", "0 0.5 0 0 1 0 0 0"}}});
    AddCharacter(kSender);
    Engine::GameObject* target = AddCharacter(kTarget, {1, 0, 1});
    Impacts().SendImpactToCharacter(kSender, kTarget, 1, 0, 0, 0, 0, -1);
    // Neighbouring entries cover an unchanged rotation, a turn, two quaternions that differ only
    // in the sign of a zero, and a tilt about the other axes. The later return to 30 shows whether
    // a value from an earlier step is left over.
    const std::vector<Engine::Quaternion> rotations = {
        Engine::Quaternion::Euler(0, 30, 0),   Engine::Quaternion::Euler(0, 30, 0),
        Engine::Quaternion::Euler(0, -120, 0), Engine::Quaternion::Euler(0, 180, 0),
        Engine::Quaternion(0, 0, 0, 1),        Engine::Quaternion(0, -0.0f, 0, 1),
        Engine::Quaternion::Euler(0, 30, 0),   Engine::Quaternion::Euler(0, -30, 0),
        Engine::Quaternion::Euler(10, 75, 5),
    };
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        SCOPED_TRACE(i);
        target->GetTransform().SetRotation(rotations[i]);
        Step();
        // The steps have to fit inside the reaction, since the facing is checked as a report of
        // one that is still running.
        ASSERT_NE(Impacts().GetImpactInfoById(kTarget, 1), nullptr);
        const float facing = target->GetTransform().Rotation().EulerAngles().y * 3.1415927f / 180.0f;
        // This compares exactly, without a tolerance. The expected value is thus tied to the order
        // of the arithmetic, times pi and then divided by 180; regrouping it could change the last
        // bit.
        EXPECT_EQ(Info(kTarget)->FaceDir.load(), facing);
    }
}

/*
 * Tests the vector, quaternion and matrix types with cases worked out by hand. Angles are in
 * degrees, +x is right, +y is up and +z is forward, and a quaternion product applies its
 * right-hand factor first. Rotations are mostly checked by what they do to a direction, or
 * compared with the sign of the quaternion ignored, because different numbers can describe the
 * same turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

// The default for comparisons of values around 1. Checks on angles in degrees and on larger
// results pass a looser 1e-3.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

// Same rotation (q and -q are one rotation).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b)
{
    // The dot product of unit quaternions is the cosine of half the angle between them, and the
    // absolute value makes q and -q equal. A cosine is flat near 1, so this tolerance accepts
    // turns up to about 1.6 degrees apart; the vector checks are finer.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a.Normalized(), b.Normalized())), 1.0f, kTolerance)
        << a.ToString() << " vs " << b.ToString();
}

// In the last case the pitch of 45 first tips forward to (0, -0.707, 0.707). The yaw of 90 then
// carries +z to +x, which gives (0.707, -0.707, 0).
TEST(EngineMathTest, EulerTurnsApplyRollThenPitchThenYaw)
{
    struct Case {
        Vector3 Euler;
        Vector3 Forward;
        Vector3 Up;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        // A yaw of 90 degrees faces +x.
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
        // A pitch of 90 degrees faces down.
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        // A roll leaves forward alone and tips up towards -x.
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        // Pitch, then yaw: looks down-right.
        {{45, 90, 0}, {0.70710678f, -0.70710678f, 0}, {0.70710678f, 0.70710678f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Euler.ToString());
        // Forward and up together fix the whole rotation; forward alone would not notice a wrong
        // roll.
        Quaternion q = Quaternion::Euler(c.Euler);
        ExpectNear(q * Vector3::Forward(), c.Forward);
        ExpectNear(q * Vector3::Up(), c.Up);
    }
}

// The angles that come back need not be the ones put in, so the rotations are compared instead of
// the numbers. The range includes 0 and excludes 360, so -10 comes back as 350.
TEST(EngineMathTest, EulerAnglesComeBackInZeroTo360)
{
    const Vector3 angles[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 350}, {0, 359, 0}, {30, 0, 0}, {0, 0, 180}};
    for (const Vector3& a : angles) {
        SCOPED_TRACE(a.ToString());
        Vector3 back = Quaternion::Euler(a).EulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(a));
    }
    ExpectNear(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f);
}

// At a pitch of 90 or -90, yaw and roll turn about the same axis, so only their combination can be
// recovered. Roll is reported as 0 and yaw takes everything: 30 - 20 = 10 for a pitch of 90, and
// 30 + 20 = 50 for -90.
TEST(EngineMathTest, PitchAtNinetyDegreesPutsTheWholeTurnIntoYaw)
{
    for (float pitch : {90.0f, -90.0f}) {
        Quaternion q = Quaternion::Euler(pitch, 30, 20);
        Vector3 back = q.EulerAngles();
        EXPECT_NEAR(back.z, 0.0f, 1e-3f);
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
}

TEST(EngineMathTest, AngleAxisFromToAndLookRotation)
{
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0));
    // An axis of zero length gives no direction to turn about, so the result is the identity.
    ExpectSameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());

    float angle = 0;
    Vector3 axis;
    // The axis has length 2 going in and comes back with length 1; the angle is not affected by
    // its length.
    Quaternion::AngleAxis(60, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    ExpectNear(axis, {0, 0, 1});

    const std::pair<Vector3, Vector3> pairs[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 1, 0}, {0, -1, 0}}};
    // Two of the pairs are exact opposites, whose cross product is zero and gives no axis. Many
    // half turns are then correct, so the check only asks where the start direction ends up.
    // Lengths differ in another pair, hence the normalizing.
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(from.ToString() + " to " + to.ToString());
        ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    }

    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    // Straight down, with up along the view: still faces where asked.
    ExpectNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(EngineMathTest, SlerpMovesAtAConstantRateOnTheShortWay)
{
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    // Slerp limits the fraction to 1 and stops at b, while the unclamped form goes on to 180
    // degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // -b is the same rotation: the result still takes the short way.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // Going the long way round, the halfway point would be 225 degrees instead of 45.
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    // The allowed step of 300 exceeds the 90 degrees between the two, and the turn stops at b
    // instead of passing it.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 300), b);
}

TEST(EngineMathTest, ComposedRotationsApplyRightToLeft)
{
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // The order shows in this case: pitch first turns forward to down, which the yaw leaves alone.
    // Yaw first would end at +x.
    ExpectNear((yaw * pitch) * Vector3::Forward(), yaw * (pitch * Vector3::Forward()));
    ExpectSameRotation(yaw * Quaternion::Inverse(yaw), Quaternion::Identity());
}

TEST(EngineMathTest, MatricesTransformAndInvert)
{
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 2, 3). MultiplyVector leaves out the translation and gives (2, 0,
    // 0).
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    ExpectNear(trs.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(trs.MultiplyVector({0, 0, 1}), {2, 0, 0});
    Matrix4x4 inverse = trs.Inverse();
    ExpectNear(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
    Matrix4x4 product = trs * inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product.Get(r, c), r == c ? 1.0f : 0.0f, kTolerance);
    // The determinant is the product of the three scales, 2 * 2 * 2; rotation and translation do
    // not change it.
    EXPECT_NEAR(trs.Determinant(), 8.0f, 1e-3f);
    // A scale of zero on one axis cannot be undone, and Inverse answers with the identity.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).Inverse(), Matrix4x4::Identity());
    EXPECT_EQ(trs.Transpose().Transpose(), trs);

    // The view looks along -z. The near plane at -1 maps to a depth of -1 and the far plane at
    // -100 to 1, after the division by w that MultiplyPoint performs.
    Matrix4x4 projection = Matrix4x4::Perspective(90, 1, 1, 100);
    ExpectNear(projection.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(projection.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f);
    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(ortho.MultiplyPoint({2, 1, -10}), {1, 1, 1});
}

TEST(EngineMathTest, VectorHelpers)
{
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
    // No angle is defined for a zero vector; the helper returns 0 for it.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), {0, 1, 0}), 0.0f);
    ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    ExpectNear(Vector3(3, 4, 0).Normalized(), {0.6f, 0.8f, 0});
    // A vector this short is treated as having no direction and becomes zero instead of being
    // scaled up.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // The step of 3 is longer than the distance of 1, so the result is the target itself. Lerp
    // below likewise limits 1.5 to 1.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    ExpectNear(Vector3::ProjectOnPlane({1, 1, 1}, Vector3::Up()), {1, 0, 1});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 10, 10}, 1.5f), {10, 10, 10});
}

}

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/Engine/Math/VectorRotation.h"

namespace {

using Engine::Vector3;

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << actual.ToString() << " vs " << expected.ToString();
}

TEST(VectorRotationTest, TurnsByAtMostTheStepAlongTheGreatCircle)
{
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    struct Case {
        Vector3 Current;
        Vector3 Target;
        float MaxRadians;
        float MaxMagnitude;
        Vector3 Expected;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        // Half of a quarter turn from forward towards right.
        {{0, 0, 1}, {1, 0, 0}, quarter / 2.0f, 0.0f, {s, 0, s}},
        // A step past the angle lands on the target's direction, keeping the length.
        {{0, 0, 2}, {5, 0, 0}, 10.0f, 0.0f, {2, 0, 0}},
        // The length moves towards the target's by at most its step.
        {{0, 0, 2}, {5, 0, 0}, 10.0f, 1.0f, {3, 0, 0}},
        // Opposite horizontal directions turn about the vertical axis.
        {{0, 0, 1}, {0, 0, -1}, quarter, 0.0f, {-1, 0, 0}},
        // A zero step changes nothing.
        {{0, 0, 1}, {1, 0, 0}, 0.0f, 0.0f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Engine::RotateTowards(c.Current, c.Target, c.MaxRadians, c.MaxMagnitude);
        ExpectNear(Vector3(std::fabs(turned.x), turned.y, turned.z),
                   Vector3(std::fabs(c.Expected.x), c.Expected.y, c.Expected.z));
        EXPECT_NEAR(turned.Magnitude(), c.Expected.Magnitude(), kTolerance);
    }
}

TEST(VectorRotationTest, ZeroVectorMovesStraightTowardsTheTarget)
{
    ExpectNear(Engine::RotateTowards(Vector3::Zero(), {0, 0, 3}, 1.0f, 0.0f), {0, 0, 1});
}

}

/*
 * Pins the arithmetic of the script vectors and the quaternion down to single roundings. Each test
 * builds values, applies one group of operations and compares the results with a float tolerance,
 * or exactly where the order of roundings is the point. Equality, hashing and text are checked
 * against each other: zeros that compare equal must hash alike, and the composite formatter must
 * write what ToString writes. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <numbers>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/ScriptRuntime/Quaternion.h"
#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Foundation/ScriptRuntime/Vector4.h"

namespace {

using namespace ScriptRuntime;

// The threshold is compared with the squared length, not the length. (0.001, 0, 0) has a length
// well above 1e-5, but its square, 1e-6, is below it, so the vector stays as it is.
TEST(LogicVector, NormalizeLeavesTooShortVectors)
{
    struct Case {
        Vector3 In;
        Vector3 Out;
    };
    const Case cases[] = {
        {{0.001f, 0, 0}, {0.001f, 0, 0}},  // squared length 1e-6, below epsilon
        {{0.01f, 0, 0}, {1, 0, 0}},        // squared length 1e-4
        {{0, 0, 0}, {0, 0, 0}},
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
    };
    for (const Case& c : cases) {
        Vector3 v = c.In;
        v.Normalize();
        EXPECT_FLOAT_EQ(v.X, c.Out.X);
        EXPECT_FLOAT_EQ(v.Y, c.Out.Y);
        EXPECT_FLOAT_EQ(v.Z, c.Out.Z);
    }
    // The first two cases lie on either side of this value, so a change to it may need new cases.
    EXPECT_EQ(Vector3::epsilon, 1e-5f);
}

TEST(LogicVector, DivisionMultipliesByTheReciprocal)
{
    // 1 / 0.0f is infinity, so nonzero components become infinite, while 0 times infinity gives
    // NaN. Nothing throws.
    const Vector3 inf = Vector3(1, 2, 3) / 0.0f;
    EXPECT_TRUE(std::isinf(inf.X) && std::isinf(inf.Y) && std::isinf(inf.Z));
    const Vector3 nan = Vector3(0, 0, 0) / 0.0f;
    EXPECT_TRUE(std::isnan(nan.X) && std::isnan(nan.Y) && std::isnan(nan.Z));
    // x * (1 / 3) is not always x / 3 in single precision.
    const Vector3 third = Vector3(7, 0, 0) / 3.0f;
    // Compared exactly, since a tolerant comparison would also accept a true division by 3.
    EXPECT_EQ(third.X, 7.0f * (1.0f / 3.0f));
}

TEST(LogicVector, Arithmetic)
{
    EXPECT_TRUE((Vector3(1, 2, 3) + Vector3(4, 5, 6)).Equals(Vector3(5, 7, 9)));
    EXPECT_TRUE((Vector3(1, 2, 3) - Vector3(4, 5, 6)).Equals(Vector3(-3, -3, -3)));
    EXPECT_TRUE((Vector3(1, 2, 3) * 2.0f).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE((2.0f * Vector3(1, 2, 3)).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE((Vector2(1, 2) + Vector2(3, 4)).Equals(Vector2(4, 6)));
    EXPECT_TRUE((Vector2(1, 2) - Vector2(3, 5)).Equals(Vector2(-2, -3)));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).Length(), 13.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).LengthSquared(), 169.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).Length(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    EXPECT_TRUE(Vector2::Zero.Equals(Vector2()));
    EXPECT_TRUE(Vector3::Zero == Vector3());
    EXPECT_TRUE(Vector4::Zero.Equals(Vector4(0, 0, 0, 0)));
}

TEST(LogicVector, ExactEquality)
{
    // Negation has to flip the sign bit: computing 0 - x would give +0 here.
    const Vector3 negativeZero = -Vector3(0, 0, 0);
    EXPECT_TRUE(std::signbit(negativeZero.X) && std::signbit(negativeZero.Y) && std::signbit(negativeZero.Z));
    EXPECT_TRUE(negativeZero == Vector3(0, 0, 0));
    // The bits of -0.0f and 0.0f differ, yet the two compare equal, so the hash must treat them
    // alike.
    EXPECT_EQ(negativeZero.GetHashCode(), Vector3(0, 0, 0).GetHashCode());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Vector3(nan, 0, 0) == Vector3(nan, 0, 0));
    // Floats near 3 are about 2.4e-7 apart, so this literal is a different number and shows that
    // equality has no tolerance.
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0000005f));

    // Equals of a boxed value needs exactly the same type.
    EXPECT_TRUE(Vector3(1, 2, 3).Equals(std::any(Vector3(1, 2, 3))));
    EXPECT_FALSE(Vector3(1, 2, 0).Equals(std::any(Vector2(1, 2))));
    // The four numbers match, but the box holds another type.
    EXPECT_FALSE(Vector4(1, 2, 3, 4).Equals(std::any(Quaternion(1, 2, 3, 4))));
    EXPECT_FALSE(Quaternion(1, 2, 3, 4).Equals(std::any()));
    EXPECT_TRUE(Quaternion(1, 2, 3, 4).Equals(std::any(Quaternion(1, 2, 3, 4))));
}

TEST(LogicVector, HashIsTheWrappingSumOfTheComponentBits)
{
    // 1.0f is 0x3F800000; four of them wrap past 2^32.
    EXPECT_EQ(Vector2(1, 1).GetHashCode(), static_cast<std::int32_t>(0x7F000000u));
    // 4 * 0x3F800000 is 0xFE000000, which reads as -33554432 in a signed 32-bit integer.
    EXPECT_EQ(Vector4(1, 1, 1, 1).GetHashCode(), static_cast<std::int32_t>(0xFE000000u));
    EXPECT_EQ(Quaternion(1, 1, 1, 1).GetHashCode(), Vector4(1, 1, 1, 1).GetHashCode());
    EXPECT_EQ(Vector3(0, -0.0f, 0).GetHashCode(), 0);
}

TEST(LogicVector, Text)
{
    EXPECT_EQ(Vector2(1.5f, -2).ToString(), "1.5, -2");
    EXPECT_EQ(Vector3(1.5f, 2, -3).ToString(), "1.5, 2, -3");
    EXPECT_EQ(Vector4(1, 2, 3, 0.25f).ToString(), "1, 2, 3, 0.25");
    EXPECT_EQ(Vector3(1.0f / 3.0f, 0, 0).ToString(), "0.3333333, 0, 0");
    // The constructor and the text take x, y, z, w; W is the first field.
    const Quaternion q(1, 2, 3, 4);
    EXPECT_EQ(q.ToString(), "1, 2, 3, 4");
    EXPECT_EQ(q.W, 4.0f);
    EXPECT_EQ(q.X, 1.0f);
    // The composite formatter writes them the same way.
    EXPECT_EQ(StringFormat("({0}) ({1})", Vector3(1, 2, 3), q), "(1, 2, 3) (1, 2, 3, 4)");
}

TEST(LogicVector, QuaternionFromYawPitchRoll)
{
    // A quarter turn. The quaternion works with half of it, 45 degrees, so s and c are both about
    // 0.7071.
    const float half = std::numbers::pi_v<float> / 2;
    const float s = static_cast<float>(std::sin(static_cast<double>(half * 0.5f)));
    const float c = static_cast<float>(std::cos(static_cast<double>(half * 0.5f)));
    struct Case {
        float Yaw, Pitch, Roll;
        Quaternion Expected;
    };
    const Case cases[] = {
        {0, 0, 0, Quaternion(0, 0, 0, 1)},
        {half, 0, 0, Quaternion(0, s, 0, c)},  // about Y
        {0, half, 0, Quaternion(s, 0, 0, c)},  // about X
        {0, 0, half, Quaternion(0, 0, s, c)},  // about Z
    };
    for (const Case& t : cases) {
        const Quaternion q = Quaternion::CreateFromYawPitchRoll(t.Yaw, t.Pitch, t.Roll);
        EXPECT_FLOAT_EQ(q.W, t.Expected.W);
        EXPECT_FLOAT_EQ(q.X, t.Expected.X);
        EXPECT_FLOAT_EQ(q.Y, t.Expected.Y);
        EXPECT_FLOAT_EQ(q.Z, t.Expected.Z);
    }
    // All three together, against the formula written out.
    const Quaternion q = Quaternion::CreateFromYawPitchRoll(0.3f, 0.2f, 0.1f);
    // The comparisons below are exact, so the roundings must come in the same order: halve in
    // float, take the sine or cosine in double, narrow to float, then multiply.
    const auto sn = [](float a) { return static_cast<float>(std::sin(static_cast<double>(a * 0.5f))); };
    const auto cs = [](float a) { return static_cast<float>(std::cos(static_cast<double>(a * 0.5f))); };
    // Three different nonzero angles expose a swapped parameter or a wrong sign in the mixed
    // terms, which vanish in the single-axis cases.
    EXPECT_EQ(q.W, cs(0.3f) * cs(0.2f) * cs(0.1f) + sn(0.3f) * sn(0.2f) * sn(0.1f));
    EXPECT_EQ(q.X, cs(0.3f) * sn(0.2f) * cs(0.1f) + sn(0.3f) * cs(0.2f) * sn(0.1f));
    EXPECT_EQ(q.Y, sn(0.3f) * cs(0.2f) * cs(0.1f) - cs(0.3f) * sn(0.2f) * sn(0.1f));
    EXPECT_EQ(q.Z, cs(0.3f) * cs(0.2f) * sn(0.1f) - sn(0.3f) * sn(0.2f) * cs(0.1f));
}

}

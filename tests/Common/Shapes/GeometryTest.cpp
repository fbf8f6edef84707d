/*
 * Checks Geometry and VectorMath with small hand-computed inputs. Nearly all of it works on the
 * ground plane, x and z, so heights are put into some inputs to show whether a function ignores,
 * keeps or clears them. Results that come back through reference parameters are read right after
 * the call that filled them. Polygon functions take a vertex list with a start index and a count,
 * and the last Geometry test checks that a range beyond the list throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Shapes/Geometry.h"
#include "Common/Shapes/VectorMath.h"

namespace {

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

// Builds a point on the ground, with y at 0. Tests that care about height spell out Vector3
// instead.
Vector3 P(float x, float z) { return Vector3(x, 0.0f, z); }

struct AngleCase {
    Vector2 to;
    float expected;
};

// The angle starts at +z and grows towards +x, in radians from 0 up to a full turn. West, (-1, 0),
// therefore reads 3 * pi / 2 and not -pi / 2, and two coinciding points give 0.
TEST(Geometry, GetYAngleGoesClockwiseFromPlusZ)
{
    const float pi = std::numbers::pi_v<float>;
    const AngleCase cases[] = {
        {Vector2(0, 1), 0.0f},   {Vector2(1, 0), pi / 2},      {Vector2(0, -1), pi},  {Vector2(-1, 0), 3 * pi / 2},
        {Vector2(1, 1), pi / 4}, {Vector2(-1, 1), 7 * pi / 4}, {Vector2(0, 0), 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Geometry::GetYAngle(Vector2(0, 0), c.to), c.expected, 1e-5f) << c.to.X << "," << c.to.Y;
}

// Both functions measure from +z towards +x but differ in range: for (-1, 0) the signed one gives
// -pi / 2, the other 3 * pi / 2. Straight back lies on the seam of the signed range and is
// expected as +pi.
TEST(Geometry, GetDirFromVectorIsSignedWhileGetYAngleIsNot)
{
    const float pi = std::numbers::pi_v<float>;
    EXPECT_NEAR(Geometry::GetDirFromVector(Vector3(-1, 0, 0)), -pi / 2, 1e-6f);
    EXPECT_NEAR(Geometry::GetYAngle(Vector2(0, 0), Vector2(-1, 0)), 3 * pi / 2, 1e-6f);
    EXPECT_NEAR(Geometry::GetDirFromVector(Vector3(0, 0, -1)), pi, 1e-6f);
}

TEST(Geometry, ComparisonsUseTheirTolerances)
{
    // A gap of 0.00009 passes and one of 0.0002 fails, which brackets the tolerance.
    EXPECT_TRUE(Geometry::IsSameFloat(1.0f, 1.00009f));
    EXPECT_FALSE(Geometry::IsSameFloat(1.0f, 1.0002f));
    // The next float above 1 differs by about 1.2e-7: not the same.
    EXPECT_FALSE(Geometry::IsSameDouble(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_TRUE(Geometry::IsSameDouble(1.0f, 1.0f));
    // The heights 5 and -3 differ, yet the points count as the same: the Vector3 form compares x
    // and z. The Vector2 form is a separate function whose name starts with a small letter.
    EXPECT_TRUE(Geometry::IsSamePoint(Vector3(1, 5, 2), Vector3(1.00005f, -3, 2)));
    EXPECT_TRUE(Geometry::isSamePoint(Vector2(1, 2), Vector2(1, 2.00005f)));
    EXPECT_FALSE(Geometry::isSamePoint(Vector2(1, 2), Vector2(1, 2.001f)));
}

TEST(Geometry, NormalizeKeepsAVectorWithoutGroundComponents)
{
    // With x and z both 0 the ground length is 0, so there is nothing to divide by and the vector
    // comes back as it was.
    const Vector3 up = Geometry::Normalize(Vector3(0, 5, 0));
    EXPECT_EQ(up.Y, 5.0f);
    // The ground length of (3, 4) is 5, giving 3 / 5 and 4 / 5. The height plays no part in the
    // length and is set to 0.
    const Vector3 n = Geometry::Normalize(Vector3(3, 7, 4));
    EXPECT_FLOAT_EQ(n.X, 0.6f);
    EXPECT_EQ(n.Y, 0.0f);
    EXPECT_FLOAT_EQ(n.Z, 0.8f);
}

TEST(Geometry, GetVectorDistancePoint)
{
    // Sharing x and z: only y moves, by (end.y - start.y) * d.
    const Vector3 lifted = Geometry::GetVectorDistancePoint(Vector3(1, 1, 1), Vector3(1, 3, 1), 0.5f);
    EXPECT_FLOAT_EQ(lifted.X, 1.0f);
    EXPECT_FLOAT_EQ(lifted.Y, 2.0f);
    EXPECT_FLOAT_EQ(lifted.Z, 1.0f);
    // A distance this close to 0 returns the start itself, hence the exact comparisons.
    const Vector3 same = Geometry::GetVectorDistancePoint(Vector3(1, 2, 3), Vector3(10, 0, 3), 0.000005f);
    EXPECT_EQ(same.X, 1.0f);
    EXPECT_EQ(same.Y, 2.0f);
    // Here the last argument is a length, not a fraction: 3 units along x towards the end. The
    // height stays at the start's 2 although the end lies at 0.
    const Vector3 moved = Geometry::GetVectorDistancePoint(Vector3(0, 2, 0), Vector3(10, 0, 0), 3.0f);
    EXPECT_FLOAT_EQ(moved.X, 3.0f);
    EXPECT_FLOAT_EQ(moved.Y, 2.0f);
}

TEST(Geometry, SegmentDistanceAndProjection)
{
    // Receives the nearest point and is overwritten by the next call that takes it, so its checks
    // must directly follow the call they belong to.
    Vector3 np;
    EXPECT_FLOAT_EQ(Geometry::PointToLineSegmentDistance(P(5, 3), P(0, 0), P(10, 0), np), 3.0f);
    EXPECT_FLOAT_EQ(np.X, 5.0f);
    // The point projects before the start, so the nearest point is clamped to (0, 0) and the
    // distance is sqrt(3 * 3 + 4 * 4) = 5.
    EXPECT_FLOAT_EQ(Geometry::PointToLineSegmentDistance(P(-3, 4), P(0, 0), P(10, 0), np), 5.0f);
    EXPECT_EQ(np.X, 0.0f);
    // Clamped to the far end, 3 and 4 away on the ground. The end's height of 7 does not enter the
    // distance, or the result would exceed 5.
    EXPECT_FLOAT_EQ(Geometry::PointToLineSegmentDistance(P(13, 4), Vector3(0, 0, 0), Vector3(10, 7, 0), np), 5.0f);
    EXPECT_EQ(np.Y, 7.0f) << "an end keeps its height";
    // A segment of no length is its first end.
    EXPECT_FLOAT_EQ(Geometry::PointToLineSegmentDistance(P(3, 4), P(0, 0), P(0, 0), np), 5.0f);
    // This one takes the segment's ends first and the point last, the reverse of the Geometry
    // call, and returns the square: 9 + 16.
    EXPECT_FLOAT_EQ(VectorMath::distSqPointLineSegment(P(0, 0), P(0, 0), P(3, 4)), 25.0f);
    // Relation gives the position of the projection as a fraction of the segment: 5 of 10 is 0.5,
    // whatever the sideways offset of 9.
    EXPECT_FLOAT_EQ(Geometry::Relation(P(5, 9), P(0, 0), P(10, 0)), 0.5f);
    // The third argument is the common origin of both vectors: 1 * 1 - 0 * 0 = 1 for the cross
    // product, 1 * 3 + 2 * 4 = 11 for the dot product below.
    EXPECT_FLOAT_EQ(Geometry::Multiply(P(1, 0), P(0, 1), P(0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(Geometry::DotMultiply(P(1, 2), P(3, 4), P(0, 0)), 11.0f);
}

TEST(Geometry, SideTestsAndPointOnLine)
{
    EXPECT_TRUE(Geometry::PointIsLeft(P(0, 1), P(0, 0), P(1, 0)));
    EXPECT_FALSE(Geometry::PointIsLeft(P(0, -1), P(0, 0), P(1, 0)));
    EXPECT_TRUE(Geometry::PointIsLeft(P(-1, 0), P(0, 0), P(0, 1)));
    // (0, 2) lies on the line's extension past its end. PointIsLeftOn accepts points on the line
    // and PointIsLeft does not; that is the whole difference between the two.
    EXPECT_TRUE(Geometry::PointIsLeftOn(P(0, 2), P(0, 0), P(0, 1)));
    EXPECT_FALSE(Geometry::PointIsLeft(P(0, 2), P(0, 0), P(0, 1)));
    EXPECT_TRUE(Geometry::PointOnLine(P(5, 0), P(0, 0), P(10, 0)));
    EXPECT_TRUE(Geometry::PointOnLine(P(10, 0), P(0, 0), P(10, 0)));
    EXPECT_FALSE(Geometry::PointOnLine(P(11, 0), P(0, 0), P(10, 0))) << "the extension is not on the segment";
    EXPECT_FALSE(Geometry::PointOnLine(P(5, 1), P(0, 0), P(10, 0)));
}

TEST(Geometry, PointInPolygon)
{
    const std::vector<Vector3> square = {P(0, 0), P(10, 0), P(10, 10), P(0, 10)};
    struct Case {
        Vector3 pt;
        // 1 is inside, 0 on an edge or corner, -1 outside.
        int expected;
    };
    const Case cases[] = {
        {P(5, 5), 1},   {P(0, 0), 0},   {P(10, 5), 0},     {P(5, 10), 0},
        {P(11, 5), -1}, {P(-1, 5), -1}, {P(5, -0.5f), -1}, {P(9.9f, 9.9f), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometry::PointInPolygon(c.pt, square, 0, 4), c.expected) << c.pt.X << "," << c.pt.Z;
    // A concave polygon (an L): the notch is outside.
    const std::vector<Vector3> ell = {P(0, 0), P(10, 0), P(10, 4), P(4, 4), P(4, 10), P(0, 10)};
    // (7, 7) is within the L's bounding box, so the box alone cannot reject it and the edges have
    // to decide.
    EXPECT_EQ(Geometry::PointInPolygon(P(7, 7), ell, 0, 6), -1);
    EXPECT_EQ(Geometry::PointInPolygon(P(2, 7), ell, 0, 6), 1);
    // A bounding box that excludes the point decides without the edges.
    EXPECT_EQ(Geometry::PointInPolygon(P(5, 5), square, 0, 4, 6, 10, 0, 10), -1);
    // A run inside a longer list.
    std::vector<Vector3> padded = {P(100, 100)};
    // The square now starts at index 1. Reading from index 0 would pull (100, 100) into the
    // outline.
    padded.insert(padded.end(), square.begin(), square.end());
    EXPECT_EQ(Geometry::PointInPolygon(P(5, 5), padded, 1, 4), 1);
}

TEST(Geometry, Winding)
{
    // Counter-clockwise as seen with x to the right and z upwards. The reversed copy below walks
    // the same corners the other way.
    const std::vector<Vector3> ccw = {P(-1, 2), P(-1, -2), P(1, -2), P(1, 2)};
    EXPECT_TRUE(Geometry::IsCounterClockwise(ccw, 0, 4));
    const std::vector<Vector3> cw(ccw.rbegin(), ccw.rend());
    EXPECT_FALSE(Geometry::IsCounterClockwise(cw, 0, 4));
    // Points on one line and lists of two enclose no area and give false, so false does not imply
    // clockwise.
    EXPECT_FALSE(Geometry::IsCounterClockwise({P(0, 0), P(1, 1), P(2, 2)}, 0, 3));
    EXPECT_FALSE(Geometry::IsCounterClockwise({P(0, 0), P(1, 1)}, 0, 2));
    // The corner at (4, 4) turns the opposite way from the others, so judging the winding by that
    // turn alone would give the wrong answer.
    const std::vector<Vector3> ell = {P(0, 0), P(10, 0), P(10, 4), P(4, 4), P(4, 10), P(0, 10)};
    EXPECT_TRUE(Geometry::IsCounterClockwise(ell, 0, 6));
}

TEST(Geometry, CentroidRadiusAndBound)
{
    Vector3 c;
    // The centre is (1, 1) and the radius reaches a corner, sqrt(1 + 1).
    EXPECT_FLOAT_EQ(Geometry::CalcPolygonCentroidAndRadius({P(0, 0), P(2, 0), P(2, 2), P(0, 2)}, 0, 4, c),
                    std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(c.X, 1.0f);
    EXPECT_FLOAT_EQ(c.Z, 1.0f);
    // A single vertex is its own centre with radius 0, and the centre's height is 0 rather than
    // the vertex's 7. An empty list is accepted too and returns 0.
    EXPECT_EQ(Geometry::CalcPolygonCentroidAndRadius({Vector3(3, 7, 4)}, 0, 1, c), 0.0f);
    EXPECT_EQ(c.X, 3.0f);
    EXPECT_EQ(c.Y, 0.0f);
    EXPECT_EQ(c.Z, 4.0f);
    EXPECT_EQ(Geometry::CalcPolygonCentroidAndRadius({}, 0, 0, c), 0.0f);
    float minX, maxX, minZ, maxZ;
    Geometry::CalcPolygonBound({P(3, -1), P(-2, 5), P(4, 2)}, 0, 3, minX, maxX, minZ, maxZ);
    EXPECT_EQ(minX, -2.0f);
    EXPECT_EQ(maxX, 4.0f);
    EXPECT_EQ(minZ, -1.0f);
    EXPECT_EQ(maxZ, 5.0f);
}

TEST(Geometry, RangesOutsideTheListAreRefused)
{
    const std::vector<Vector3> three = {P(0, 0), P(1, 0), P(0, 1)};
    // Start 1 plus count 3 needs four vertices and there are three. The calls below break the
    // other limits: a negative start, and a count beyond the list.
    EXPECT_THROW(Geometry::PointInPolygon(P(0, 0), three, 1, 3), ArgumentException);
    EXPECT_THROW(Geometry::IsCounterClockwise(three, -1, 2), ArgumentException);
    Vector3 c;
    EXPECT_THROW(Geometry::CalcPolygonCentroidAndRadius(three, 0, 4, c), ArgumentException);
}

TEST(VectorMath, PlanarHelpers)
{
    EXPECT_FLOAT_EQ(VectorMath::det(P(1, 0), P(0, 1)), 1.0f);
    // The heights of 9 stay out: 1 * 3 + 2 * 4 = 11. With them the product would be 92.
    EXPECT_FLOAT_EQ(VectorMath::dot(Vector3(1, 9, 2), Vector3(3, 9, 4)), 11.0f);
    EXPECT_FLOAT_EQ(VectorMath::absSq(Vector3(3, 9, 4)), 25.0f);
    EXPECT_FLOAT_EQ(VectorMath::abs(Vector3(3, 9, 4)), 5.0f);
    EXPECT_GT(VectorMath::leftOf(P(0, 0), P(1, 0), P(0, 1)), 0.0f);
    EXPECT_LT(VectorMath::leftOf(P(0, 0), P(1, 0), P(0, -1)), 0.0f);
    // A vector shorter than 0.01 comes back unchanged, a longer one unit
    // length on all three components.
    const Vector3 tiny = VectorMath::normalize(Vector3(0.005f, 1, 0));
    // The length that is compared with 0.01 is taken on the ground, so a height of 1 does not make
    // this vector long.
    EXPECT_EQ(tiny.X, 0.005f);
    EXPECT_EQ(tiny.Y, 1.0f);
    // The ground length is 5 and y is divided by it as well, 5 / 5 = 1, whereas
    // Geometry::Normalize sets y to 0.
    const Vector3 unit = VectorMath::normalize(Vector3(3, 5, 4));
    EXPECT_FLOAT_EQ(unit.X, 0.6f);
    EXPECT_FLOAT_EQ(unit.Y, 1.0f);
}

}

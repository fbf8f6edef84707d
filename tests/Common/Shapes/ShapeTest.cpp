/*
 * Checks the radius, centre and cloning of the shape classes. Radii are ground-plane distances,
 * and copies made through Clone are checked for their values and in two cases for their concrete
 * type.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Shapes/Circle.h"
#include "Common/Shapes/Geometry.h"
#include "Common/Shapes/Line.h"
#include "Common/Shapes/Polygon.h"
#include "Common/Shapes/Rect.h"

namespace {

using namespace MerrowgateSpatial;
using ScriptRuntime::Vector3;

TEST(Shape, AFreshShapeHasRadiusOne)
{
    Shape shape;
    EXPECT_EQ(shape.GetRadius(), 1.0f);
    EXPECT_EQ(shape.Clone()->GetRadius(), 1.0f);
}

TEST(Shape, CircleKeepsCentreAndRadiusThroughClone)
{
    Circle circle(Vector3(1, 2, 3), 2.5f);
    EXPECT_EQ(circle.GetRadius(), 2.5f);
    EXPECT_EQ(circle.GetWorldCenterPos().Z, 3.0f);
    const auto copy = circle.Clone();
    // Clone returns a base pointer. The cast proves that the copy is still a Circle and was not
    // cut down to a plain Shape.
    const auto* asCircle = dynamic_cast<const Circle*>(copy.get());
    ASSERT_NE(asCircle, nullptr);
    EXPECT_EQ(asCircle->GetRelateCenterPos().X, 1.0f);
    EXPECT_EQ(asCircle->GetRadius(), 2.5f);
}

TEST(Shape, LineHasItsMidpointAndHalfItsGroundLength)
{
    Line line(Vector3(0, 2, 0), Vector3(6, 4, 8));
    // Ground length sqrt(36 + 64) = 10, halved. The rise from 2 to 4 affects the centre's height
    // but not the radius.
    EXPECT_FLOAT_EQ(line.GetRadius(), 5.0f);
    EXPECT_FLOAT_EQ(line.GetCenter().X, 3.0f);
    EXPECT_FLOAT_EQ(line.GetCenter().Y, 3.0f);
    EXPECT_TRUE(line.GetWorldVertex().empty());
    EXPECT_FLOAT_EQ(line.Clone()->GetRadius(), 5.0f);
}

TEST(Shape, RectIsACounterClockwisePolygonAroundTheOrigin)
{
    Rect rect(2, 4);
    // The half sides are 1 and 2, so a corner lies sqrt(1 + 4) from the centre.
    EXPECT_FLOAT_EQ(rect.GetRadius(), std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(rect.GetCenter().X, 0.0f);
    EXPECT_FLOAT_EQ(rect.GetCenter().Z, 0.0f);
    const auto& v = rect.GetRelationVertex();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].X, -1.0f);
    EXPECT_EQ(v[0].Z, 2.0f);
    EXPECT_TRUE(Geometry::IsCounterClockwise(v, 0, 4));
    const auto copy = rect.Clone();
    ASSERT_NE(dynamic_cast<const Rect*>(copy.get()), nullptr);
    EXPECT_FLOAT_EQ(copy->GetRadius(), std::sqrt(5.0f));
}

TEST(Shape, PolygonRecalculatesAfterEachVertex)
{
    Polygon polygon;
    EXPECT_FALSE(polygon.HasVertexList());
    // Unlike a plain Shape, which starts at 1, a polygon without vertices answers 0.
    EXPECT_EQ(polygon.GetRadius(), 0.0f) << "no vertex, no extent";
    polygon.AddVertex(Vector3(-2, 0, 0));
    polygon.AddVertex(Vector3(2, 0, 0));
    // AddVertex marks the derived values as stale; GetRadius recomputes them and clears the mark.
    EXPECT_TRUE(polygon.NeedRecalc());
    EXPECT_FLOAT_EQ(polygon.GetRadius(), 2.0f);
    EXPECT_FALSE(polygon.NeedRecalc());
    polygon.AddVertex(10, 0);
    // The centre is the mean of the vertices, (-2 + 2 + 10) / 3, and the radius reaches the
    // farthest one, at x = 10.
    EXPECT_FLOAT_EQ(polygon.GetCenter().X, 10.0f / 3.0f);
    EXPECT_FLOAT_EQ(polygon.GetRadius(), 10.0f - 10.0f / 3.0f);
    const auto copy = polygon.Clone();
    EXPECT_FLOAT_EQ(copy->GetRadius(), polygon.GetRadius());
}

}

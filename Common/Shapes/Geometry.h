#pragma once
// The plane geometry of the logic layer.  The ground plane is (x, z); y is
// height and is ignored by every distance, product and test unless a
// function says otherwise.  A direction angle a stands for the unit
// direction (sin a, cos a) in (x, z): 0 points along +z, pi/2 along +x.
//
// Polygons are a vertex list plus a start index and a count; the polygon is
// closed from its last vertex back to its first.  A range that does not lie
// inside the list raises ArgumentException.

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class Geometry {
public:
    using Vector2 = ScriptRuntime::Vector2;
    using Vector3 = ScriptRuntime::Vector3;

    static constexpr float c_FloatPrecision = 0.0001f;
    static constexpr float c_DoublePrecision = 0.0000001f;

    // Tolerant comparisons.
    static bool IsSameFloat(float a, float b);
    // Tighter tolerance; the arguments are 32-bit floats all the same.
    static bool IsSameDouble(float a, float b);
    static bool IsSamePoint(const Vector3& p1, const Vector3& p2);
    static bool isSamePoint(const Vector2& p1, const Vector2& p2);

    // Distances and products in (x, z).
    static float DistanceSquare(const Vector3& p1, const Vector3& p2);
    static float Distance(const Vector3& p1, const Vector3& p2);
    // Cross product of sp - op and ep - op.
    static float Multiply(const Vector3& sp, const Vector3& ep, const Vector3& op);
    // Dot product of p1 - p0 and p2 - p0.
    static float DotMultiply(const Vector3& p1, const Vector3& p2, const Vector3& p0);
    // Projection parameter of p on the line p1 -> p2 (0 at p1, 1 at p2).
    static float Relation(const Vector3& p, const Vector3& p1, const Vector3& p2);
    // Foot of the perpendicular from p on the line p1 -> p2, with y 0.
    static Vector3 Perpendicular(const Vector3& p, const Vector3& p1, const Vector3& p2);
    // Distance from p to the segment p1p2, with the nearest point in np.  A
    // segment whose ends coincide in (x, z) is the point p1.
    static float PointToLineSegmentDistance(const Vector3& p, const Vector3& p1, const Vector3& p2, Vector3& np);

    // Side tests: a lies to the left of the directed line b -> c (x to the
    // right, z up).
    static bool PointIsLeft(const Vector3& a, const Vector3& b, const Vector3& c);
    static bool PointIsLeftOn(const Vector3& a, const Vector3& b, const Vector3& c);
    // pt lies on the segment p1p2 (its ends included, its extensions not).
    static bool PointOnLine(const Vector3& pt, const Vector3& p1, const Vector3& p2);

    // Polygon helpers.
    static bool IsCounterClockwise(const std::vector<Vector3>& pts, int start, int len);
    // Mean of the vertices (y 0) and the largest distance from it to a vertex.
    static float CalcPolygonCentroidAndRadius(const std::vector<Vector3>& pts, int start, int len, Vector3& centroid);
    static void CalcPolygonBound(const std::vector<Vector3>& pts, int start, int len, float& minX, float& maxX,
                                 float& minZ, float& maxZ);
    // 1 inside, 0 on an edge or a vertex, -1 outside.
    static int PointInPolygon(const Vector3& pt, const std::vector<Vector3>& pts, int start, int len);
    static int PointInPolygon(const Vector3& pt, const std::vector<Vector3>& pts, int start, int len, float minX,
                              float maxX, float minZ, float maxZ);

    // Angles and vectors.
    // Direction angle from p1 to p2 in [0, 2pi); the vectors hold (x, z).
    static float GetYAngle(const Vector2& p1, const Vector2& p2);
    // Direction angle of v in (-pi, pi].
    static float GetDirFromVector(const Vector3& v);
    static Vector3 Multy(const Vector3& v, float s);
    static Vector3 Add(const Vector3& a, const Vector3& b);
    // Unit vector in (x, z) with y 0; a vector without x and z comes back unchanged.
    static Vector3 Normalize(const Vector3& a);
    // The point d along the way from start toward end.
    static Vector3 GetVectorDistancePoint(const Vector3& start, const Vector3& end, float d);
};

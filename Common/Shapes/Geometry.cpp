/*
 * Stateless plane geometry on (x, z): distances and projections, side tests, polygon measures and
 * containment, angles and vector helpers. The segment distance rests on Relation and
 * Perpendicular, which in turn rest on DotMultiply and DistanceSquare. The polygon functions pass
 * their start and count through CheckRange before touching a vertex, and the shorter
 * PointInPolygon computes the bounds with which the longer one rejects far points. Tolerances are
 * absolute and do not grow with the coordinates.
 */
#include "Common/Shapes/Geometry.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Common/Foundation/ClientException.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {
void CheckRange(const std::vector<Vector3>& pts, int start, int len)
{
    // The signs are tested first because the sum is taken in std::size_t, where a negative value
    // would turn huge. A start equal to the list size passes when len is 0.
    if (start < 0 || len < 0 || std::size_t(start) + std::size_t(len) > pts.size())
        throw ArgumentException("polygon range [" + std::to_string(start) + ", +" + std::to_string(len) +
                                ") lies outside a list of " + std::to_string(pts.size()) + " vertices");
}

// The side-test expression shared by the left tests.
float SideValue(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return (a.Z - b.Z) * (c.X - b.X) - (a.X - b.X) * (c.Z - b.Z);
}

int WrapIndex(int i, int len)
{
    // The remainder keeps the sign of i: with len 4, -1 % 4 is -1, which becomes index 3.
    const int m = i % len;
    return m < 0 ? m + len : m;
}
}

bool Geometry::IsSameFloat(float a, float b) { return std::fabs(a - b) < c_FloatPrecision; }

bool Geometry::IsSameDouble(float a, float b) { return std::fabs(a - b) < c_DoublePrecision; }

bool Geometry::IsSamePoint(const Vector3& p1, const Vector3& p2)
{
    return std::fabs(p1.X - p2.X) < c_FloatPrecision && std::fabs(p1.Z - p2.Z) < c_FloatPrecision;
}

bool Geometry::isSamePoint(const Vector2& p1, const Vector2& p2)
{
    return std::fabs(p1.X - p2.X) < c_FloatPrecision && std::fabs(p1.Y - p2.Y) < c_FloatPrecision;
}

float Geometry::DistanceSquare(const Vector3& p1, const Vector3& p2)
{
    const float dx = p1.X - p2.X;
    const float dz = p1.Z - p2.Z;
    return dx * dx + dz * dz;
}

float Geometry::Distance(const Vector3& p1, const Vector3& p2) { return std::sqrt(DistanceSquare(p1, p2)); }

float Geometry::Multiply(const Vector3& sp, const Vector3& ep, const Vector3& op)
{
    return (sp.X - op.X) * (ep.Z - op.Z) - (ep.X - op.X) * (sp.Z - op.Z);
}

float Geometry::DotMultiply(const Vector3& p1, const Vector3& p2, const Vector3& p0)
{
    return (p1.X - p0.X) * (p2.X - p0.X) + (p1.Z - p0.Z) * (p2.Z - p0.Z);
}

float Geometry::Relation(const Vector3& p, const Vector3& p1, const Vector3& p2)
{
    // p1 and p2 must differ in (x, z), or this divides by zero; PointToLineSegmentDistance tests
    // for that before it calls.
    return DotMultiply(p, p2, p1) / DistanceSquare(p1, p2);
}

Vector3 Geometry::Perpendicular(const Vector3& p, const Vector3& p1, const Vector3& p2)
{
    const float r = Relation(p, p1, p2);
    return Vector3(p1.X + (p2.X - p1.X) * r, 0.0f, p1.Z + (p2.Z - p1.Z) * r);
}

float Geometry::PointToLineSegmentDistance(const Vector3& p, const Vector3& p1, const Vector3& p2, Vector3& np)
{
    if (DistanceSquare(p1, p2) == 0.0f) {
        // No direction to project on: the segment is its first end.
        np = p1;
        return Distance(p, np);
    }
    const float r = Relation(p, p1, p2);
    // Clamps the projection to the segment. For p1 (0, 0), p2 (4, 0) and p (6, 3), r is 24 / 16 =
    // 1.5, so np is p2. An end keeps its own y, while a foot between the ends gets y 0.
    if (r < 0.0f)
        np = p1;
    else if (r > 1.0f)
        np = p2;
    else
        np = Perpendicular(p, p1, p2);
    return Distance(p, np);
}

// With a (0, 1), b (0, 0) and c (1, 0) in (x, z) the value is 1 * 1 - 0 * 0 = 1, so a is on the
// left. A point on the line gives 0, which PointIsLeftOn accepts and this test does not.
bool Geometry::PointIsLeft(const Vector3& a, const Vector3& b, const Vector3& c) { return SideValue(a, b, c) > 0.0f; }

bool Geometry::PointIsLeftOn(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return SideValue(a, b, c) >= 0.0f;
}

bool Geometry::PointOnLine(const Vector3& pt, const Vector3& p1, const Vector3& p2)
{
    // At either end both products of the last test are 0, so the ends need this exact comparison.
    if ((pt.X == p1.X && pt.Z == p1.Z) || (pt.X == p2.X && pt.Z == p2.Z))
        return true;
    const float cross = (pt.Z - p1.Z) * (p2.X - p1.X) - (pt.X - p1.X) * (p2.Z - p1.Z);
    // The cross product is the distance from the line times the segment's length, so the same
    // tolerance is stricter for a longer segment.
    if (std::fabs(cross) >= c_FloatPrecision)
        return false;
    // One coordinate strictly between the ends is enough; on a segment parallel to an axis the
    // other product is 0.
    return (pt.Z - p1.Z) * (pt.Z - p2.Z) < 0.0f || (pt.X - p1.X) * (pt.X - p2.X) < 0.0f;
}

bool Geometry::IsCounterClockwise(const std::vector<Vector3>& pts, int start, int len)
{
    CheckRange(pts, start, len);
    // Fewer than three vertices make no turn, so false does not by itself mean clockwise.
    if (len <= 2)
        return false;
    int kMaxX = 0, kMinX = 0, kMaxZ = 0, kMinZ = 0;
    float maxX = pts[start].X, minX = maxX, maxZ = pts[start].Z, minZ = maxZ;
    for (int i = 1; i < len; ++i) {
        const Vector3& p = pts[start + i];
        if (p.X > maxX) {
            maxX = p.X;
            kMaxX = i;
        } else if (p.X < minX) {
            minX = p.X;
            kMinX = i;
        }
        if (p.Z > maxZ) {
            maxZ = p.Z;
            kMaxZ = i;
        } else if (p.Z < minZ) {
            minZ = p.Z;
            kMinZ = i;
        }
    }
    // Each extreme vertex votes with the turn it makes with its nearest
    // neighbours that are not in line with it.
    int votes = 0;
    for (int k : {kMaxX, kMaxZ, kMinX, kMinZ}) {
        const Vector3& p = pts[start + k];
        // Steps outward on both sides until the three points make a real turn, which passes over
        // repeated and collinear neighbours.
        for (int i = 0; i < len; ++i) {
            const Vector3& q = pts[start + WrapIndex(k - 1 - i, len)];
            const Vector3& n = pts[start + WrapIndex(k + 1 + i, len)];
            const float turn = (p.X - q.X) * (n.Z - q.Z) - (n.X - q.X) * (p.Z - q.Z);
            if (turn != 0.0f) {
                votes += turn > 0.0f ? 1 : -1;
                break;
            }
        }
    }
    // The square (0, 0), (1, 0), (1, 1), (0, 1) collects four votes of +1 and gives true. Vertices
    // that all lie in one line cast no vote and give false.
    return votes > 0;
}

float Geometry::CalcPolygonCentroidAndRadius(const std::vector<Vector3>& pts, int start, int len, Vector3& centroid)
{
    CheckRange(pts, start, len);
    if (len < 1) {
        centroid = Vector3(0.0f, 0.0f, 0.0f);
        return 0.0f;
    }
    float sumX = 0.0f, sumZ = 0.0f;
    for (int i = 0; i < len; ++i) {
        sumX += pts[start + i].X;
        sumZ += pts[start + i].Z;
    }
    // This averages the corners, not the area, so a vertex listed twice pulls the centre toward
    // itself.
    centroid = Vector3(sumX / float(len), 0.0f, sumZ / float(len));
    float radius = 0.0f;
    for (int i = 0; i < len; ++i) {
        const float d = Distance(centroid, pts[start + i]);
        if (d > radius)
            radius = d;
    }
    return radius;
}

void Geometry::CalcPolygonBound(const std::vector<Vector3>& pts, int start, int len, float& minX, float& maxX,
                                float& minZ, float& maxZ)
{
    CheckRange(pts, start, len);
    // An empty range has to leave before pts[start] is read, since start may be one past the last
    // vertex.
    if (len < 1) {
        minX = maxX = minZ = maxZ = 0.0f;
        return;
    }
    minX = maxX = pts[start].X;
    minZ = maxZ = pts[start].Z;
    for (int i = 1; i < len; ++i) {
        const Vector3& p = pts[start + i];
        if (p.X < minX)
            minX = p.X;
        if (p.X > maxX)
            maxX = p.X;
        if (p.Z < minZ)
            minZ = p.Z;
        if (p.Z > maxZ)
            maxZ = p.Z;
    }
}

int Geometry::PointInPolygon(const Vector3& pt, const std::vector<Vector3>& pts, int start, int len)
{
    float minX, maxX, minZ, maxZ;
    CalcPolygonBound(pts, start, len, minX, maxX, minZ, maxZ);
    return PointInPolygon(pt, pts, start, len, minX, maxX, minZ, maxZ);
}

int Geometry::PointInPolygon(const Vector3& pt, const std::vector<Vector3>& pts, int start, int len, float minX,
                             float maxX, float minZ, float maxZ)
{
    CheckRange(pts, start, len);
    if (len < 1)
        return -1;
    // The bounds must enclose the whole polygon, because a point outside them is rejected without
    // a look at the edges.
    if (pt.Z < minZ || pt.X < minX || pt.X > maxX || pt.Z > maxZ)
        return -1;
    auto sideFlag = [&pt](const Vector3& v) { return v.Z - pt.Z > c_FloatPrecision ? 1 : -1; };
    // Crossing count of a ray toward +x; the flags keep a vertex at the
    // point's height on one side.
    int count = 0;
    int flag1 = sideFlag(pts[start]);
    for (int d = 0; d < len; ++d) {
        const Vector3& p1 = pts[start + d];
        const Vector3& p2 = pts[start + (d + 1) % len];
        if (PointOnLine(pt, p1, p2))
            return 0;
        const int flag2 = sideFlag(p2);
        const int diff = flag2 - flag1;
        const float c = (pt.Z - p1.Z) * (p2.X - p1.X) - (pt.X - p1.X) * (p2.Z - p1.Z);
        // An edge counts when its ends have different flags and it passes the point on the lower-x
        // side. For the square (0, 0), (2, 0), (2, 2), (0, 2) and the point (1, 1), the edge at x
        // 2 has diff 2 and c 2 and is skipped; the edge at x 0 has diff -2 and c 2, so count ends
        // at -2: inside.
        if ((diff > 0 && c < 0.0f) || (diff < 0 && c > 0.0f))
            count += diff;
        flag1 = flag2;
    }
    // Signed crossings decide, not their parity, so a region circled twice in the same direction
    // is inside as well.
    return count != 0 ? 1 : -1;
}

float Geometry::GetYAngle(const Vector2& p1, const Vector2& p2)
{
    const float dx = p2.X - p1.X;
    const float dz = p2.Y - p1.Y;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d <= 0.0f)
        return 0.0f;
    const float c = dz / d;
    float angle;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    if (c > 1.0f)
        angle = 0.0f;
    else if (c < -1.0f)
        angle = 3.1415927f;
    else
        angle = float(std::acos(double(c)));
    // acos covers 0 to pi only, so a target at lower x takes the mirrored angle: from (0, 0) to
    // (-1, 0), c is 0 and the result is 2 pi - pi / 2 = 3 pi / 2.
    if (p2.X >= p1.X)
        return angle;
    return float(2.0 * std::numbers::pi - double(angle));
}

// x comes first in atan2, so the angle runs from +z toward +x: (1, 0, 0) gives pi / 2.
float Geometry::GetDirFromVector(const Vector3& v) { return float(std::atan2(double(v.X), double(v.Z))); }

Vector3 Geometry::Multy(const Vector3& v, float s) { return Vector3(v.X * s, v.Y * s, v.Z * s); }

Vector3 Geometry::Add(const Vector3& a, const Vector3& b) { return Vector3(a.X + b.X, a.Y + b.Y, a.Z + b.Z); }

Vector3 Geometry::Normalize(const Vector3& a)
{
    const float l = std::sqrt(a.X * a.X + a.Z * a.Z);
    if (l == 0.0f)
        return a;
    return Vector3(a.X / l, 0.0f, a.Z / l);
}

Vector3 Geometry::GetVectorDistancePoint(const Vector3& start, const Vector3& end, float d)
{
    if (std::fabs(double(d)) <= 0.00001)
        return start;
    const Vector3 dir = Normalize(Vector3(end.X - start.X, end.Y - start.Y, end.Z - start.Z));
    // d is not limited to the distance between the points: from (0, 0) toward (3, 4) with d 10 the
    // direction is (0.6, 0.8) and the result (6, 8), beyond end. A negative d goes the other way.
    return Add(start, Multy(dir, d));
}

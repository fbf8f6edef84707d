/*
 * Geometry behind ray casts, contacts and overlap tests. The ray functions return the distance to
 * the point of entry, and those for spheres, capsules and boxes report no hit when the ray starts
 * inside. Contacts treat a shape as a core segment with a radius: CoreShape makes one from a
 * collider, NearestPoints finds the closest pair between that core and another collider, and the
 * caller compares their distance with the radius. Overlaps chooses between this and a separate
 * test for two boxes.
 */
#include "Platform/Engine/Physics/ShapeMath.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Physics.h"

namespace Engine::Detail {

// Solves t * t + 2 * b * t + c = 0, which holds only for a direction of unit length. From 5 in
// front of the centre with radius 1, b is -5, c is 24, the discriminant 1 and t 4. t can be
// written even when the result is false, so read it only after a hit.
bool RaySphere(const Ray& ray, const Vector3& center, float radius, float maxDistance, float& t)
{
    Vector3 m = ray.Origin - center;
    float c = m.SqrMagnitude() - radius * radius;
    if (c <= 0.0f)
        return false;
    float b = Vector3::Dot(m, ray.Direction);
    // The start is outside by now, so a ray heading away from the centre cannot meet the sphere.
    if (b > 0.0f)
        return false;
    float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return false;
    t = -b - std::sqrt(discriminant);
    return t >= 0.0f && t <= maxDistance;
}

// Takes the nearest hit among the two end spheres and the cylinder between them. best shrinks with
// each hit, so a later part only counts when it is no farther. t and normal are written only on a
// hit.
bool RayCapsule(const Ray& ray, const CapsuleShape& capsule, float maxDistance, float& t, Vector3& normal)
{
    Vector3 onCore = ClosestPointOnSegment(capsule.Bottom, capsule.Top, ray.Origin);
    if ((ray.Origin - onCore).SqrMagnitude() <= capsule.Radius * capsule.Radius)
        return false;
    float best = maxDistance;
    bool found = false;
    for (const Vector3& end : {capsule.Bottom, capsule.Top}) {
        float at = 0.0f;
        if (RaySphere(ray, end, capsule.Radius, best, at) && at <= best) {
            best = at;
            found = true;
        }
    }
    // The cylinder between the caps.
    Vector3 axis = capsule.Top - capsule.Bottom;
    float length = axis.Magnitude();
    if (length > 1e-6f) {
        Vector3 u = axis / length;
        Vector3 m = ray.Origin - capsule.Bottom;
        // Taking out the part along the axis leaves a ray against a circle. The remaining
        // direction is no longer of unit length, so its square stays in the quadratic as a.
        Vector3 dPerp = ray.Direction - u * Vector3::Dot(ray.Direction, u);
        Vector3 mPerp = m - u * Vector3::Dot(m, u);
        float a = dPerp.SqrMagnitude();
        float b = Vector3::Dot(mPerp, dPerp);
        float c = mPerp.SqrMagnitude() - capsule.Radius * capsule.Radius;
        float discriminant = b * b - a * c;
        // A ray parallel to the axis has a near zero and can only enter through the end spheres;
        // the check also keeps the division below valid.
        if (a > 1e-12f && discriminant >= 0.0f) {
            float at = (-b - std::sqrt(discriminant)) / a;
            // Hits past either end of the segment lie on the endless cylinder, not on the capsule,
            // and are left to the end spheres.
            float along = Vector3::Dot(m + ray.Direction * at, u);
            if (at >= 0.0f && at <= best && along >= 0.0f && along <= length) {
                best = at;
                found = true;
            }
        }
    }
    if (!found)
        return false;
    t = best;
    Vector3 point = ray.GetPoint(t);
    // Pointing from the nearest core point to the hit gives the right normal on the side and on
    // the round ends alike.
    normal = (point - ClosestPointOnSegment(capsule.Bottom, capsule.Top, point)).Normalized();
    return true;
}

// Works in the box's own frame, where each axis bounds the ray by two planes; the ray is in the
// box between the latest entry and the earliest exit. With half extent 1, a start at x = -5 and
// direction +x, entry is 4, exit 6 and the normal -x.
bool RayBox(const Ray& ray, const Vector3& center, const Quaternion& rotation, const Vector3& half, float maxDistance,
            float& t, Vector3& normal)
{
    Quaternion inverse = Quaternion::Inverse(rotation);
    Vector3 origin = inverse * (ray.Origin - center);
    Vector3 direction = inverse * ray.Direction;
    float o[3] = {origin.x, origin.y, origin.z};
    float d[3] = {direction.x, direction.y, direction.z};
    float h[3] = {half.x, half.y, half.z};
    bool inside = true;
    for (int i = 0; i < 3; ++i)
        inside = inside && std::fabs(o[i]) <= h[i];
    if (inside)
        return false;
    float tMin = 0.0f;
    float tMax = maxDistance;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes either misses for good or is not limited by them;
        // dividing by its near-zero component would give no usable distance.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > h[i])
                return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t0 = (-h[i] - o[i]) * inv;
        float t1 = (h[i] - o[i]) * inv;
        float entrySign = -1.0f;
        // A negative direction meets the positive face first, so the distances swap and the normal
        // changes sign.
        if (t0 > t1) {
            std::swap(t0, t1);
            entrySign = 1.0f;
        }
        if (t0 > tMin) {
            tMin = t0;
            axis = i;
            sign = entrySign;
        }
        // tMax starts at maxDistance, so a box that is too far away fails the same test as one the
        // ray passes by.
        tMax = std::min(tMax, t1);
        if (tMin > tMax)
            return false;
    }
    if (axis < 0)
        return false;
    Vector3 local;
    (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = sign;
    t = tMin;
    normal = rotation * local;
    return true;
}

// Clamps the point in the box's own frame. A point inside comes back as itself, at distance zero,
// and not moved to the surface.
Vector3 ClosestPointOnBox(const Vector3& center, const Quaternion& rotation, const Vector3& half, const Vector3& point)
{
    Vector3 local = Quaternion::Inverse(rotation) * (point - center);
    local = {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
             std::clamp(local.z, -half.z, half.z)};
    return center + rotation * local;
}

// The Möller–Trumbore test. The determinant may have either sign, so both faces of the triangle
// are hit; near zero, the ray is parallel to the plane or the triangle has no area. t changes only
// on a hit.
bool RayTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float maxDistance, float& t)
{
    Vector3 e1 = b - a;
    Vector3 e2 = c - a;
    Vector3 p = Vector3::Cross(ray.Direction, e2);
    float det = Vector3::Dot(e1, p);
    if (std::fabs(det) < 1e-12f)
        return false;
    float inv = 1.0f / det;
    Vector3 s = ray.Origin - a;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return false;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(ray.Direction, q) * inv;
    // u and v are the weights of b and c, and a has the rest. With u = 0.7 and v = 0.5 each is in
    // range, but the sum of 1.2 puts the point beyond the edge from b to c.
    if (v < 0.0f || u + v > 1.0f)
        return false;
    float at = Vector3::Dot(e2, q) * inv;
    if (at < 0.0f || at > maxDistance)
        return false;
    t = at;
    return true;
}

// Steps back and forth between the two shapes, starting from the core point nearest the other's
// centre, each time taking the closest point to the last one found. It ends when the core point
// moves less than 0.00001, or after four rounds, so the result can be an approximation. onOther
// always belongs to the final onCore.
void NearestPoints(const CapsuleShape& capsule, const Collider& other, Vector3& onCore, Vector3& onOther)
{
    onCore = ClosestPointOnSegment(capsule.Bottom, capsule.Top, other.WorldCenter());
    onOther = other.ClosestPoint(onCore);
    for (int i = 0; i < 4; ++i) {
        Vector3 next = ClosestPointOnSegment(capsule.Bottom, capsule.Top, onOther);
        if ((next - onCore).SqrMagnitude() < 1e-10f)
            break;
        onCore = next;
        onOther = other.ClosestPoint(onCore);
    }
}

// Takes the same steps from the stored centre and shape, without asking the collider. Start, limit
// and round count must match the overload above, or the two could disagree about the same pair.
void NearestPoints(const CapsuleShape& capsule, const IndexedCapsule& other, Vector3& onCore, Vector3& onOther)
{
    onCore = ClosestPointOnSegment(capsule.Bottom, capsule.Top, other.Center);
    onOther = ClosestPointOnCapsule(other.Shape, onCore);
    for (int i = 0; i < 4; ++i) {
        Vector3 next = ClosestPointOnSegment(capsule.Bottom, capsule.Top, onOther);
        if ((next - onCore).SqrMagnitude() < 1e-10f)
            break;
        onCore = next;
        onOther = ClosestPointOnCapsule(other.Shape, onCore);
    }
}

// True means NearestPoints cannot find the pair closer than reach; false only means that this
// quick test cannot tell. Heights are ignored, so capsules one above the other give false. With
// axes 3 apart along x from the origin, an other radius of 0.5 and a margin of 0.0013, any reach
// up to about 2.4987 gives true.
bool UprightCapsulesApart(const CapsuleShape& capsule, const CapsuleShape& other, float reach)
{
    // Upright: each segment's ends share x and z, so every point the steps
    // take on the first core has its x and z, and every point on the other
    // lies within its radius of the other axis.  The steps round a few times
    // per coordinate; the margin is far above what that can lose.
    if (capsule.Bottom.x != capsule.Top.x || capsule.Bottom.z != capsule.Top.z || other.Bottom.x != other.Top.x ||
        other.Bottom.z != other.Top.z)
        return false;
    const float dx = capsule.Bottom.x - other.Bottom.x;
    const float dz = capsule.Bottom.z - other.Bottom.z;
    const float scale = std::max({std::fabs(capsule.Bottom.x), std::fabs(capsule.Bottom.z), std::fabs(other.Bottom.x),
                                  std::fabs(other.Bottom.z), std::fabs(capsule.Radius), std::fabs(other.Radius)});
    // Float rounding grows with the size of the coordinates, so the margin does too.
    const float margin = 1e-3f + 1e-4f * scale;
    const float across = std::sqrt(dx * dx + dz * dz);
    return across - std::fabs(other.Radius) - margin >= reach;
}

Bounds CapsuleBounds(const CapsuleShape& shape)
{
    Bounds bounds = Bounds::FromMinMax(shape.Bottom, shape.Top);
    bounds.Expand(shape.Radius * 2.0f);
    return bounds;
}

// Exact for capsules, controllers and spheres, a sphere being a segment of zero length. Boxes and
// the remaining kinds get a simpler shape that can leave corners uncovered.
CapsuleShape CoreShape(const Collider& collider)
{
    if (const auto* capsule = ColliderAs<CapsuleCollider>(collider))
        return capsule->WorldShape();
    if (const auto* controller = ColliderAs<CharacterController>(collider))
        return controller->WorldShape();
    if (const auto* sphere = ColliderAs<SphereCollider>(collider)) {
        Vector3 c = sphere->WorldCenter();
        return {c, c, sphere->WorldRadius()};
    }
    if (const auto* box = ColliderAs<BoxCollider>(collider)) {
        // The longest axis as the core, the smallest half extent as radius.
        Vector3 half = box->WorldHalfExtents();
        // Half extents (2, 0.5, 1) give radius 0.5 and a core reaching 1.5 each way along x, so
        // the round ends just touch the end faces at 2. A cube becomes a ball.
        Quaternion rotation = box->GetTransform().Rotation();
        Vector3 c = box->WorldCenter();
        float radius = std::min({half.x, half.y, half.z});
        Vector3 axis;
        if (half.x >= half.y && half.x >= half.z)
            axis = rotation * Vector3(half.x - radius, 0.0f, 0.0f);
        else if (half.y >= half.z)
            axis = rotation * Vector3(0.0f, half.y - radius, 0.0f);
        else
            axis = rotation * Vector3(0.0f, 0.0f, half.z - radius);
        return {c - axis, c + axis, radius};
    }
    // Any other kind is taken as a ball at the centre of its bounds, as wide as their smallest
    // side.
    Bounds bounds = collider.WorldBounds();
    Vector3 half = bounds.Extents();
    return {bounds.Center, bounds.Center, std::min({half.x, half.y, half.z})};
}

namespace {

// Two boxes are apart exactly when some axis separates their projections, and only 15 need trying:
// three face directions of each box and the nine cross products of their edges. Boxes that just
// touch overlap.
bool BoxesOverlap(const BoxCollider& a, const BoxCollider& b)
{
    Vector3 ca = a.WorldCenter(), cb = b.WorldCenter();
    Quaternion ra = a.GetTransform().Rotation(), rb = b.GetTransform().Rotation();
    Vector3 ha = a.WorldHalfExtents(), hb = b.WorldHalfExtents();
    Vector3 axesA[3] = {ra * Vector3::Right(), ra * Vector3::Up(), ra * Vector3::Forward()};
    Vector3 axesB[3] = {rb * Vector3::Right(), rb * Vector3::Up(), rb * Vector3::Forward()};
    float extentA[3] = {ha.x, ha.y, ha.z};
    float extentB[3] = {hb.x, hb.y, hb.z};
    Vector3 between = cb - ca;
    auto separated = [&](const Vector3& axis) {
        // Parallel edges give a cross product near zero, which separates nothing; the face
        // directions cover that case. Other axes need no normalizing, as both sides of the
        // comparison scale with their length.
        if (axis.SqrMagnitude() < 1e-10f)
            return false;
        float projectionA = 0.0f, projectionB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            projectionA += extentA[i] * std::fabs(Vector3::Dot(axesA[i], axis));
            projectionB += extentB[i] * std::fabs(Vector3::Dot(axesB[i], axis));
        }
        return std::fabs(Vector3::Dot(between, axis)) > projectionA + projectionB;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(axesA[i]) || separated(axesB[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(axesA[i], axesB[j])))
                return false;
    return true;
}

// The kinds whose CoreShape is exact, so that Overlaps can rely on core and radius.
bool IsRound(const Collider& collider)
{
    return ColliderAs<SphereCollider>(collider) || ColliderAs<CapsuleCollider>(collider) ||
           ColliderAs<CharacterController>(collider);
}

}

bool Overlaps(const Collider& a, const Collider& b)
{
    if (!a.WorldBounds().Intersects(b.WorldBounds()))
        return false;
    const auto* boxA = ColliderAs<BoxCollider>(a);
    const auto* boxB = ColliderAs<BoxCollider>(b);
    if (boxA && boxB)
        return BoxesOverlap(*boxA, *boxB);
    const Collider* round = IsRound(a) ? &a : (IsRound(b) ? &b : nullptr);
    // Without a round shape or a pair of boxes, as with a box against terrain, meeting bounds
    // count as an overlap.
    if (!round)
        return true;
    // The round collider supplies the core and the other one its closest points. When both are
    // round, a supplies the core.
    const Collider& other = round == &a ? b : a;
    CapsuleShape shape = CoreShape(*round);
    Vector3 onCore, onOther;
    NearestPoints(shape, other, onCore, onOther);
    // Compared as squares to save a root; a distance equal to the radius counts as touching.
    return (onCore - onOther).SqrMagnitude() <= shape.Radius * shape.Radius;
}

}

/*
 * Turns a vector by handling length and direction apart: MoveLength steps the length, a rotation
 * in the plane of both directions steps the unit direction, and the two are multiplied together at
 * the end.
 */
#include "Platform/Engine/Math/VectorRotation.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float c_Epsilon = 1e-6f;

float MoveLength(float from, float to, float maxDelta)
{
    if (std::fabs(to - from) <= maxDelta)
        return to;
    // From 2 towards 5 with a step of 1 gives 3.
    return from + (to > from ? maxDelta : -maxDelta);
}

Vector3 PerpendicularAxis(const Vector3& direction)
{
    // The two cross products leave the part of up that is perpendicular to the direction. A
    // vertical direction makes the first one vanish, hence the second try with right.
    Vector3 axis = Vector3::Cross(direction, Vector3::Up());
    if (axis.SqrMagnitude() < c_Epsilon)
        axis = Vector3::Cross(direction, Vector3::Right());
    // The turn goes about up when the direction is horizontal.
    return Vector3::Cross(axis, direction).Normalized();
}

}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta)
{
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength < c_Epsilon || targetLength < c_Epsilon)
        return Vector3::MoveTowards(current, target, maxRadiansDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    // Rounding can carry the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosine = std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = MoveLength(currentLength, targetLength, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta || angle < c_Epsilon)
        return to * length;
    Vector3 axis = Vector3::Cross(from, to);
    axis = axis.SqrMagnitude() < c_Epsilon ? PerpendicularAxis(from) : axis.Normalized();
    // Rodrigues' rotation of `from` about `axis`; axis is perpendicular to from.
    const float step = std::max(0.0f, maxRadiansDelta);
    const Vector3 turned = from * std::cos(step) + Vector3::Cross(axis, from) * std::sin(step);
    return turned.Normalized() * length;
}

}

#pragma once
// A half-line: an origin and a direction of length 1 (zero for a zero
// direction, which meets nothing).

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : Origin(origin)
        , Direction(direction.Normalized())
    { }
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}

#pragma once
// Turning one direction towards another along the great circle, as the
// facing triggers and turning helpers do.

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

// Rotates `current` towards `target` by at most maxRadiansDelta and moves
// its length towards the target's by at most maxMagnitudeDelta.  Once the
// angle is within the step, the result points along `target`.  Opposite
// directions turn about an axis perpendicular to `current` (up, when
// `current` is horizontal).  A zero vector moves straight towards the target.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta);

}

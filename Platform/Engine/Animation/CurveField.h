#pragma once
// An animation curve authored as a template field: an array of keys, each
// [time, value] or [time, value, in tangent, out tangent]:
//
//     "animationCurve": [[0, 0, 0, 1], [1, 1, 1, 0]]
//
// A key of another length, or a value that is not a number, is an error of
// the field (the loader then refuses the file) and leaves the curve as it
// was; so does a field that is not an array.

#include <string_view>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace Engine {

// False when the field is absent or wrong (the reader records why).
bool ReadCurveField(FieldReader& fields, std::string_view name, AnimationCurve& curve);

}

#pragma once
// The hash code of a float as the logic layer's original platform gives it:
// its bit pattern as a 32-bit integer, with 0 and -0 both hashing to 0 so
// that values that compare equal hash equally.

#include <bit>
#include <cstdint>

namespace ScriptRuntime {

inline std::int32_t FloatHashCode(float value)
{
    if (value == 0.0f)
        return 0;
    return std::bit_cast<std::int32_t>(value);
}

// Sum of the component hashes with 32-bit wrap-around.
template <class... F>
std::int32_t CombineFloatHashCodes(F... components)
{
    std::uint32_t sum = 0;
    ((sum += static_cast<std::uint32_t>(FloatHashCode(components))), ...);
    return static_cast<std::int32_t>(sum);
}

}

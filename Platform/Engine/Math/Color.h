/*
 * Holds a plain four-channel value with exact comparison and clamped blending. Channels are stored
 * as given, so nothing here forces them into the 0 to 1 range.
 */
#pragma once
// A linear RGBA colour with float channels, 0 to 1.

#include <string>

#include "Platform/Engine/Math/Mathf.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default Color equals Black() and not Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    { }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color Lerp(const Color& from, const Color& to, float t)
    {
        // t is held to [0, 1], so the blend never overshoots either end; alpha is blended like the
        // other channels.
        t = Mathf::Clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Exact float comparison: colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    std::string ToString() const;
};

}

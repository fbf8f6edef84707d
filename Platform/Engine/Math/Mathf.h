#pragma once
// Scalar helpers of the engine's math: angles in degrees, clamping and
// interpolation.  Single precision, as the engine's vectors are.

#include <algorithm>
#include <cmath>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Below this a length counts as zero when normalising.
    static constexpr float Epsilon = 1e-5f;

    static constexpr float Clamp(float value, float low, float high)
    {
        return value < low ? low : (value > high ? high : value);
    }
    static constexpr int Clamp(int value, int low, int high)
    {
        return value < low ? low : (value > high ? high : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static bool Approximately(float a, float b, float tolerance = 1e-5f)
    {
        return std::fabs(a - b) <= tolerance * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
    }

    // value wrapped into [0, length).
    static float Repeat(float value, float length)
    {
        float wrapped = value - std::floor(value / length) * length;
        return wrapped >= length ? 0.0f : wrapped;
    }

    // Shortest signed difference from one angle to another, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }

    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static float MoveTowards(float current, float target, float maxDelta)
    {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }

    static float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
};

}

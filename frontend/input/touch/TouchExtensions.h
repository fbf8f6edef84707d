/*
 * Gives short names to the unit conversions of the touch manager. Each conversion ends in
 * TouchManager::Convert, so the results depend on the density cached there, and the class itself
 * holds no state.
 */
#pragma once
// Distances in pixels, inches and centimetres, over TouchManager::Convert
// and the screen density it caches.

#include <string>

#include "Platform/Engine/Math/Vector2.h"
#include "frontend/input/touch/TouchManager.h"

class TouchExtensions {
public:
    static float Convert(float distance, DistanceUnit fromUnit, DistanceUnit toUnit)
    {
        return TouchManager::Convert(distance, fromUnit, toUnit);
    }
    static Engine::Vector2 Convert(const Engine::Vector2& v, DistanceUnit fromUnit, DistanceUnit toUnit)
    {
        return TouchManager::Convert(v, fromUnit, toUnit);
    }
    // The input is in pixels whatever the target unit: at a density of 200 dots per inch, 100
    // pixels come out as 0.5 inches.
    static float In(float valueInPixels, DistanceUnit toUnit)
    {
        return Convert(valueInPixels, DistanceUnit::Pixels, toUnit);
    }
    // Both axes are converted with the same density.
    static Engine::Vector2 In(const Engine::Vector2& valueInPixels, DistanceUnit toUnit)
    {
        return Convert(valueInPixels, DistanceUnit::Pixels, toUnit);
    }
    static float Centimeters(float valueInPixels) { return In(valueInPixels, DistanceUnit::Centimeters); }
    static Engine::Vector2 Centimeters(const Engine::Vector2& valueInPixels)
    {
        return In(valueInPixels, DistanceUnit::Centimeters);
    }
    static float Inches(float valueInPixels) { return In(valueInPixels, DistanceUnit::Inches); }
    static Engine::Vector2 Inches(const Engine::Vector2& valueInPixels)
    {
        return In(valueInPixels, DistanceUnit::Inches);
    }
    // "px", "in", "cm"; the value's number for any other value.
    static std::string Abreviation(DistanceUnit unit)
    {
        switch (unit) {
        case DistanceUnit::Pixels:
            return "px";
        case DistanceUnit::Inches:
            return "in";
        case DistanceUnit::Centimeters:
            return "cm";
        }
        // Reached by a number cast to the enum that matches no unit; a 7, for example, gives "7".
        return std::to_string(static_cast<int>(unit));
    }
};

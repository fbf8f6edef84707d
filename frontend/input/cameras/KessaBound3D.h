#pragma once
// An axis-aligned 3D box grown one point at a time, for fitting the shadow
// light cameras.  Empty after Init: every minimum at the largest float and
// every maximum at its negative, so an empty box reports centres of 0 and
// sizes of minus infinity (the difference overflows).  A plain value.

#include <algorithm>
#include <limits>
#include <string>

#include "Platform/Engine/Math/Vector3.h"

struct KessaBound3D {
    static constexpr float c_Largest = std::numeric_limits<float>::max();

    float xMin = c_Largest;
    float xMax = -c_Largest;
    float yMin = c_Largest;
    float yMax = -c_Largest;
    float zMin = c_Largest;
    float zMax = -c_Largest;

    KessaBound3D() = default;
    KessaBound3D(float xMinimum, float xMaximum, float yMinimum, float yMaximum, float zMinimum, float zMaximum)
        : xMin(xMinimum)
        , xMax(xMaximum)
        , yMin(yMinimum)
        , yMax(yMaximum)
        , zMin(zMinimum)
        , zMax(zMaximum)
    { }

    void Init() { *this = KessaBound3D(); }
    void UpdateX(float value)
    {
        xMin = std::min(xMin, value);
        xMax = std::max(xMax, value);
    }
    void UpdateY(float value)
    {
        yMin = std::min(yMin, value);
        yMax = std::max(yMax, value);
    }
    void UpdateZ(float value)
    {
        zMin = std::min(zMin, value);
        zMax = std::max(zMax, value);
    }
    void Update(const Engine::Vector3& point)
    {
        UpdateX(point.x);
        UpdateY(point.y);
        UpdateZ(point.z);
    }
    // No point was added since Init.
    bool IsEmpty() const { return xMin > xMax; }

    float xCenter() const { return (xMin + xMax) * 0.5f; }
    float yCenter() const { return (yMin + yMax) * 0.5f; }
    float zCenter() const { return (zMin + zMax) * 0.5f; }
    float xSize() const { return xMax - xMin; }
    float ySize() const { return yMax - yMin; }
    float zSize() const { return zMax - zMin; }

    // "[x:[1, 4], y:[2, 5], z:[3, 6]]".
    std::string ToString() const;
};

// A one-dimensional range grown value by value; empty by default.
class MinMax {
public:
    float min = KessaBound3D::c_Largest;
    float max = -KessaBound3D::c_Largest;

    MinMax() = default;
    MinMax(float minimum, float maximum)
        : min(minimum)
        , max(maximum)
    { }

    void UpdateMin(float value) { min = std::min(min, value); }
    void UpdateMax(float value) { max = std::max(max, value); }
    void Update(float value)
    {
        UpdateMin(value);
        UpdateMax(value);
    }
    // "[1 -> 4]".
    std::string ToString() const;
};

#pragma once
// An axis-aligned bound of a point set, grown one point at a time; empty
// after Init (minimums at the largest float, maximums at its negative).
// The real-time shadows fit their light cameras with it.

#include <algorithm>
#include <limits>

#include "Platform/Engine/Math/Vector3.h"

struct KessaBound3D {
    float xMin = std::numeric_limits<float>::max();
    float xMax = -std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float yMax = -std::numeric_limits<float>::max();
    float zMin = std::numeric_limits<float>::max();
    float zMax = -std::numeric_limits<float>::max();

    void Init() { *this = KessaBound3D{}; }
    void Add(const Engine::Vector3& p)
    {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    bool IsEmpty() const { return xMin > xMax; }
    float xCenter() const { return (xMin + xMax) / 2.0f; }
    float yCenter() const { return (yMin + yMax) / 2.0f; }
    float zCenter() const { return (zMin + zMax) / 2.0f; }
    float xSize() const { return xMax - xMin; }
    float ySize() const { return yMax - yMin; }
    float zSize() const { return zMax - zMin; }
};

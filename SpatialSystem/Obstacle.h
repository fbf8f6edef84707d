#pragma once
// One vertex of an obstacle polygon and the edge that leaves it toward the
// next vertex.  Obstacle polygons are counter-clockwise in (x, z), so the
// inside lies on the left of every edge.

#include <cstdint>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class Obstacle {
public:
    ScriptRuntime::Vector3 m_Point;
    // Unit direction from this vertex to the next one.
    ScriptRuntime::Vector3 m_UnitDir;
    bool m_IsConvex = false;
    // The chain of a polygon is closed; the tree that made the vertices owns them.
    Obstacle* m_PrevObstacle = nullptr;
    Obstacle* m_NextObstacle = nullptr;
    // Index in the tree's obstacle list.
    std::int32_t m_Id = 0;
};

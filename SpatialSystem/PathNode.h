#pragma once
// One node of a path search.

#include <cstdint>

#include "SpatialSystem/CellPos.h"

class PathNode {
public:
    PathNode() = default;
    explicit PathNode(const CellPos& c)
        : cell(c)
    { }

    CellPos cell;
    // The node it was reached from, as an index in the finder's node list;
    // -1 for the start.
    std::int32_t parent = -1;
    // f = g + h, the ordering key of the open list.
    float cast = 0.0f;
    // g, the cost from the start.
    float from_start_cast = 0.0f;
    // Its place in the open list; -1 once taken off it (the cell is closed).
    std::int32_t heap_index = -1;

    bool IsOpen() const { return heap_index >= 0; }
};

#pragma once
// One node of a path search.

#include "Common/Foundation/IComparer.h"
#include "SpatialSystem/CellPos.h"

class PathNode {
public:
    PathNode() = default;
    explicit PathNode(const CellPos& c) : cell(c) {}

    CellPos cell;
    // The node it was reached from; none for the start.  The finder that
    // made the node owns both.
    PathNode* parent = nullptr;
    // f = g + h, the ordering key of the open list.
    float cast = 0.0f;
    // g, the cost from the start.
    float from_start_cast = 0.0f;
    // Taken off the open list: the cell is closed.
    bool closed = false;
};

// The comparer of the open list: the node of least f compares highest, so
// that the heap, which keeps the highest on top, yields it first.
class JpsPathNodeCompare : public IComparer<PathNode*> {
public:
    int Compare(PathNode* const& x, PathNode* const& y) const override
    {
        if (x->cast > y->cast)
            return -1;
        if (x->cast == y->cast)
            return 0;
        return 1;
    }
};

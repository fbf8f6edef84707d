#pragma once
// Jump point search on a cell map view: an A* search over the 8-connected
// view grid that scans straight and diagonal lines and stops only at cells
// where the route could have to turn.  A diagonal step may pass one blocked
// corner but not squeeze between two.
//
// Costs: a step from a node to a jump point costs the world distance between
// the two view cell centres, while the heuristic counts cells,
// |dr| + |dc|.  The two units differ, so the heuristic overestimates when a
// view cell is narrower than sqrt(2) world units and the search then trades
// optimality for fewer expansions, as a weighted A* does.
//
// A finder serves one search; PathFinder::FindPath makes a new one each time.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "Common/Foundation/Heap.h"
#include "Common/Foundation/MyDictionary.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/PathNode.h"

// Cell keys hashed so that nearby cells spread over the table (folding the
// row and the column together would make every diagonal collide).
struct CellKeyComparer {
    std::int32_t GetHashCode(std::uint64_t key) const
    {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        return std::int32_t(std::uint32_t(key >> 32));
    }
    bool Equals(std::uint64_t x, std::uint64_t y) const { return x == y; }
};

class JumpPointFinder {
public:
    // Straight and diagonal scans stop after this many cells.
    static constexpr int c_MaxJumpCells = 1024;

    explicit JumpPointFinder(const ICellMapView& cellMapView);
    JumpPointFinder(const JumpPointFinder&) = delete;
    JumpPointFinder& operator=(const JumpPointFinder&) = delete;

    // The route's cells from target back to start, target first; empty when
    // no route is found.  The start should be passable.
    std::vector<CellPos> FindPath(const CellPos& start, const CellPos& target);

    // Nodes taken off the open list by the last search.
    std::size_t GetExpandedCount() const { return m_ExpandedCount; }

private:
    bool Walkable(std::int32_t row, std::int32_t col) const { return m_CellMapView.CanPass(row, col); }
    float Heuristic(const CellPos& cell) const;
    CellPos Jump(std::int32_t row, std::int32_t col, std::int32_t parentRow, std::int32_t parentCol) const;
    void PrunedNeighbors(const PathNode& node, std::vector<CellPos>& neighbors) const;
    void IdentifySuccessors(PathNode& node);
    PathNode* NewNode(const CellPos& cell);

    const ICellMapView& m_CellMapView;
    PathNode* m_StartNode = nullptr;
    PathNode* m_EndNode = nullptr;
    Heap<PathNode*> m_OpenQueue;
    // The open map and the closed set in one: every cell reached has its
    // node here, open until it is taken off the open list, closed after.
    MyDictionary<std::uint64_t, PathNode*, CellKeyComparer> m_Nodes;
    std::deque<PathNode> m_NodeStore;
    std::vector<CellPos> m_Neighbors;
    std::size_t m_ExpandedCount = 0;
};

class PathFinder {
public:
    static std::vector<CellPos> FindPath(const ICellMapView& cellMapView, const CellPos& start, const CellPos& target)
    {
        JumpPointFinder finder(cellMapView);
        return finder.FindPath(start, target);
    }
};

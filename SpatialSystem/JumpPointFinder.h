#pragma once
// Jump point search on a cell map view: an A* search over the 8-connected
// view grid that scans straight and diagonal lines and stops only at cells
// where the route could have to turn.  A diagonal step may pass one blocked
// corner but not squeeze between two.
//
// Costs: a step from a node to a jump point costs the world distance between
// the two view cell centres, and the heuristic is the octile distance in the
// same world units (the view cell's side times max + (sqrt 2 - 1) min of the
// row and column differences).  It never overestimates, so routes are
// shortest whatever the cell size: a plain count of cells, weighed against
// costs in world units, overestimates on cells narrower than one unit and
// returns routes up to nearly three times as long as the shortest.
//
// A finder serves one search; PathFinder::FindPath makes a new one each time.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellNodeMap.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/PassBits.h"
#include "SpatialSystem/PathNode.h"
#include "SpatialSystem/PathNodeHeap.h"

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
    bool Walkable(std::int32_t row, std::int32_t col) const
    {
        if (m_Statuses == nullptr)
            return m_CellMapView.CanPass(row, col);
        return std::uint32_t(row) < std::uint32_t(m_Rows) && std::uint32_t(col) < std::uint32_t(m_Cols) &&
               BlockType::CanPass(m_Statuses[std::size_t(row) * std::size_t(m_Cols) + std::size_t(col)]);
    }
    float Heuristic(const CellPos& cell) const;
    CellPos ScanRow(std::int32_t row, std::int32_t col, std::int32_t dy) const;
    CellPos ScanColumn(std::int32_t row, std::int32_t col, std::int32_t dx) const;
    CellPos Jump(std::int32_t row, std::int32_t col, std::int32_t parentRow, std::int32_t parentCol) const;
    void PrunedNeighbors(const PathNode& node, std::vector<CellPos>& neighbors) const;
    void IdentifySuccessors(std::int32_t nodeIndex);
    std::int32_t NewNode(const CellPos& cell, std::int32_t parent, float g);

    const ICellMapView& m_CellMapView;
    // The view's status bytes when it offers them, read without a call.
    const std::uint8_t* m_Statuses = nullptr;
    // Its passability bits when it offers them, for the straight scans.
    const PassBits* m_PassBits = nullptr;
    std::int32_t m_Rows = 0;
    std::int32_t m_Cols = 0;
    // Side of one view cell in world units.
    float m_CellSide = 0.0f;
    CellPos m_Target;
    // Every node reached; parents are indices into it.
    std::vector<PathNode> m_Nodes;
    PathNodeHeap m_OpenQueue;
    // The open map and the closed set in one: every cell reached has its
    // node here, open while its heap_index is set, closed after.
    CellNodeMap m_NodeMap;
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

/*
 * Finds a route by popping open nodes, turning the direction each was reached from into a few
 * candidate cells, and jumping from each candidate along a line until a cell worth a node turns
 * up. PrunedNeighbors and Jump must agree on which blocked corners force a turn, since Jump stops
 * at a cell so that PrunedNeighbors can branch there. The nodes, the open queue and the node map
 * describe one search together and refer to nodes by index, so FindPath resets all three before it
 * starts.
 */
#include "SpatialSystem/JumpPointFinder.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Shapes/Geometry.h"

namespace {
int Sign(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}

// The member order in the class matters here: m_PassBits is chosen by testing m_Statuses, and
// m_OpenQueue is given m_Nodes, so both must be declared after what they use.
JumpPointFinder::JumpPointFinder(const ICellMapView& cellMapView)
    : m_CellMapView(cellMapView)
    , m_Statuses(cellMapView.GetStatusData())
    , m_PassBits(m_Statuses != nullptr ? cellMapView.GetPassBits() : nullptr)
    , m_Rows(cellMapView.MaxRowCount())
    , m_Cols(cellMapView.MaxColCount())
    , m_CellSide(2.0f * cellMapView.RadiusLength())
    , m_OpenQueue(m_Nodes)
{ }

// Diagonal steps cover the smaller difference and straight steps the rest: 3 rows and 5 columns
// give 5 + 0.414 * 3, about 6.24 cell sides. The differences are taken in 64 bits so that extreme
// cells cannot overflow.
float JumpPointFinder::Heuristic(const CellPos& cell) const
{
    const float dr = float(std::abs(std::int64_t(cell.row) - m_Target.row));
    const float dc = float(std::abs(std::int64_t(cell.col) - m_Target.col));
    const float lo = std::min(dr, dc);
    const float hi = std::max(dr, dc);
    constexpr float c_DiagonalExtra = 0.41421356f;  // sqrt 2 - 1
    return m_CellSide * (hi + c_DiagonalExtra * lo);
}

// Returns an index and not a reference, because the next emplace_back may move every node.
std::int32_t JumpPointFinder::NewNode(const CellPos& cell, std::int32_t parent, float g)
{
    const std::int32_t index = std::int32_t(m_Nodes.size());
    PathNode& node = m_Nodes.emplace_back(cell);
    node.parent = parent;
    node.from_start_cast = g;
    node.cast = g + Heuristic(cell);
    return index;
}

std::vector<CellPos> JumpPointFinder::FindPath(const CellPos& start, const CellPos& target)
{
    m_OpenQueue.Clear();
    m_Nodes.clear();
    m_NodeMap.Reset(m_Rows, m_Cols);
    m_ExpandedCount = 0;
    m_Target = target;

    // The start has f = 0; a start outside the view is never reached again,
    // so only a start inside it is recorded.
    const std::int32_t startNode = NewNode(start, -1, 0.0f);
    m_Nodes[std::size_t(startNode)].cast = 0.0f;
    m_OpenQueue.Push(startNode);
    if (m_NodeMap.Contains(start.row, start.col))
        m_NodeMap.At(start.row, start.col) = startNode;

    // The loop ends with the target popped or the queue drained. In both cases last is the final
    // node popped, so comparing its cell with the target tells success from failure.
    std::int32_t last = -1;
    while (!m_OpenQueue.Empty()) {
        last = m_OpenQueue.Pop();
        ++m_ExpandedCount;
        if (m_Nodes[std::size_t(last)].cell == target)
            break;
        IdentifySuccessors(last);
    }

    std::vector<CellPos> path;
    if (last < 0 || !(m_Nodes[std::size_t(last)].cell == target))
        return path;
    // Only the start has parent -1, which ends the walk. The path holds jump points, so
    // consecutive entries can lie many cells apart on one straight or diagonal line; a start equal
    // to the target gives a single cell.
    for (std::int32_t node = last; node >= 0; node = m_Nodes[std::size_t(node)].parent)
        path.push_back(m_Nodes[std::size_t(node)].cell);
    return path;
}

void JumpPointFinder::IdentifySuccessors(std::int32_t nodeIndex)
{
    // Copied, because NewNode below may reallocate m_Nodes and a reference would dangle.
    const PathNode node = m_Nodes[std::size_t(nodeIndex)];
    PrunedNeighbors(node, m_Neighbors);
    const ICellMapView::Vector3 centre = m_CellMapView.GetCellCenter(node.cell.row, node.cell.col);
    for (const CellPos& neighbor : m_Neighbors) {
        const CellPos jumpPoint = Jump(neighbor.row, neighbor.col, node.cell.row, node.cell.col);
        if (jumpPoint.IsNone())
            continue;
        // A jump point is a walkable cell, so it lies inside the view.
        std::int32_t& slot = m_NodeMap.At(jumpPoint.row, jumpPoint.col);
        // A node that has left the open queue is closed, and its cost is not reopened.
        if (slot != CellNodeMap::c_None && !m_Nodes[std::size_t(slot)].IsOpen())
            continue;
        const float g = node.from_start_cast +
                        Geometry::Distance(centre, m_CellMapView.GetCellCenter(jumpPoint.row, jumpPoint.col));
        if (slot == CellNodeMap::c_None) {
            const std::int32_t created = NewNode(jumpPoint, nodeIndex, g);
            slot = created;
            m_OpenQueue.Push(created);
            continue;
        }
        PathNode& existing = m_Nodes[std::size_t(slot)];
        // An equal cost keeps the parent set first.
        if (existing.from_start_cast <= g)
            continue;
        // The costs are lowered before Improve is called, so that the queue reorders the node by
        // its new value.
        existing.from_start_cast = g;
        existing.cast = g + Heuristic(jumpPoint);
        existing.parent = nodeIndex;
        m_OpenQueue.Improve(slot);
    }
}

// Lists the cells worth jumping toward from a node. The parent may be many cells back, so only the
// sign of each difference gives the direction. Diagonal entries may still be blocked; Jump rejects
// those at its first test.
void JumpPointFinder::PrunedNeighbors(const PathNode& node, std::vector<CellPos>& neighbors) const
{
    neighbors.clear();
    const std::int32_t r = node.cell.row;
    const std::int32_t c = node.cell.col;
    if (node.parent < 0) {
        // Every adjacent cell, except a diagonal one that would squeeze
        // between two blocked cells: from later cells the scans never
        // make that move, and the first step must not either.
        for (const CellPos& cell : m_CellMapView.GetCellAdjacent(node.cell)) {
            if (cell.row != r && cell.col != c && !Walkable(cell.row, c) && !Walkable(r, cell.col))
                continue;
            neighbors.push_back(cell);
        }
        return;
    }
    const CellPos& parent = m_Nodes[std::size_t(node.parent)].cell;
    const int dr = Sign(r - parent.row);
    const int dc = Sign(c - parent.col);
    // Moving by (1, 1) into (5, 5), the ordinary candidates are (5, 6), (6, 5) and (6, 6). If (4,
    // 5) is blocked and (5, 6) is open, (4, 6) is added too, because the shorter way to it past
    // (4, 5) is cut off.
    if (dr != 0 && dc != 0) {
        const bool side = Walkable(r, c + dc);
        const bool ahead = Walkable(r + dr, c);
        if (side)
            neighbors.emplace_back(r, c + dc);
        if (ahead)
            neighbors.emplace_back(r + dr, c);
        if (side || ahead)
            neighbors.emplace_back(r + dr, c + dc);
        if (!Walkable(r - dr, c) && side)
            neighbors.emplace_back(r - dr, c + dc);
        if (!Walkable(r, c - dc) && ahead)
            neighbors.emplace_back(r + dr, c - dc);
    } else if (dr == 0) {
        // With the cell ahead blocked, the forced diagonals go too: each is added only beside a
        // blocked side cell, so the move would squeeze between two blocked cells.
        if (!Walkable(r, c + dc))
            return;
        neighbors.emplace_back(r, c + dc);
        if (!Walkable(r + 1, c))
            neighbors.emplace_back(r + 1, c + dc);
        if (!Walkable(r - 1, c))
            neighbors.emplace_back(r - 1, c + dc);
    } else {
        if (!Walkable(r + dr, c))
            return;
        neighbors.emplace_back(r + dr, c);
        if (!Walkable(r, c + 1))
            neighbors.emplace_back(r + dr, c + 1);
        if (!Walkable(r, c - 1))
            neighbors.emplace_back(r + dr, c - 1);
    }
}

// The straight scans of Jump's loop, on the passability bits, 64 cells to a
// word; they give the same cells as the general loop.
CellPos JumpPointFinder::ScanRow(std::int32_t row, std::int32_t col, std::int32_t dy) const
{
    // The target's column is passed on only when the target lies in this row; otherwise the scan
    // gets c_NoStop and has no target to stop at.
    const std::int32_t target = row == m_Target.row ? m_Target.col : PassBits::c_NoStop;
    const std::int32_t stop = m_PassBits->ScanRow(row, col, dy, target, c_MaxJumpCells);
    return stop == PassBits::c_NoStop ? CellPos::None() : CellPos(row, stop);
}

CellPos JumpPointFinder::ScanColumn(std::int32_t row, std::int32_t col, std::int32_t dx) const
{
    const std::int32_t target = col == m_Target.col ? m_Target.row : PassBits::c_NoStop;
    const std::int32_t stop = m_PassBits->ScanColumn(row, col, dx, target, c_MaxJumpCells);
    return stop == PassBits::c_NoStop ? CellPos::None() : CellPos(stop, col);
}

// Steps on from (row, col) in the direction given by the parent cell, which must be adjacent so
// that each difference is -1, 0 or 1. Returns the first cell where the route could turn or end, or
// None when the line is blocked or the cell limit runs out.
CellPos JumpPointFinder::Jump(std::int32_t row, std::int32_t col, std::int32_t parentRow, std::int32_t parentCol) const
{
    const std::int32_t dx = row - parentRow;
    const std::int32_t dy = col - parentCol;
    if (m_PassBits != nullptr && dx == 0)
        return ScanRow(row, col, dy);
    if (m_PassBits != nullptr && dy == 0)
        return ScanColumn(row, col, dx);
    const CellPos& target = m_Target;
    for (int scanned = 0; scanned < c_MaxJumpCells; ++scanned) {
        if (!Walkable(row, col))
            return CellPos::None();
        if (row == target.row && col == target.col)
            return CellPos(row, col);
        if (dx != 0 && dy != 0) {
            // A forced turn on a diagonal: at (5, 5) coming from (4, 4), (4, 6) is open while (4,
            // 5) is blocked.
            if ((Walkable(row - dx, col + dy) && !Walkable(row - dx, col)) ||
                (Walkable(row + dx, col - dy) && !Walkable(row, col - dy)))
                return CellPos(row, col);
            // A diagonal cell also counts when a straight scan from it finds something, since the
            // route may turn off here. These calls have one zero difference, so they recurse no
            // deeper.
            if (!Jump(row + dx, col, row, col).IsNone() || !Jump(row, col + dy, row, col).IsNone())
                return CellPos(row, col);
        } else if (dx != 0) {
            // Moving by (1, 0) at (5, 5), an open (6, 6) beside a blocked (5, 6) can be reached
            // best by turning here.
            if ((Walkable(row + dx, col + 1) && !Walkable(row, col + 1)) ||
                (Walkable(row + dx, col - 1) && !Walkable(row, col - 1)))
                return CellPos(row, col);
        } else {
            if ((Walkable(row + 1, col + dy) && !Walkable(row + 1, col)) ||
                (Walkable(row - 1, col + dy) && !Walkable(row - 1, col)))
                return CellPos(row, col);
        }
        // Bites on diagonals only. On a straight line one of the two cells is the current one,
        // already found walkable.
        if (!Walkable(row + dx, col) && !Walkable(row, col + dy))
            return CellPos::None();
        row += dx;
        col += dy;
    }
    return CellPos::None();
}

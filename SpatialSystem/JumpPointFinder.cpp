#include "SpatialSystem/JumpPointFinder.h"

#include <cstdlib>
#include <memory>

#include "Common/Shapes/Geometry.h"

namespace {
int Sign(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}

JumpPointFinder::JumpPointFinder(const ICellMapView& cellMapView)
    : m_CellMapView(cellMapView), m_OpenQueue(std::make_shared<const JpsPathNodeCompare>())
{
}

PathNode* JumpPointFinder::NewNode(const CellPos& cell)
{
    m_NodeStore.emplace_back(cell);
    return &m_NodeStore.back();
}

float JumpPointFinder::Heuristic(const CellPos& cell) const
{
    const CellPos& target = m_EndNode->cell;
    return float(std::abs(std::int64_t(cell.row) - target.row) + std::abs(std::int64_t(cell.col) - target.col));
}

std::vector<CellPos> JumpPointFinder::FindPath(const CellPos& start, const CellPos& target)
{
    m_OpenQueue.Clear();
    m_Nodes.Clear();
    m_NodeStore.clear();
    m_ExpandedCount = 0;
    m_StartNode = NewNode(start);
    m_EndNode = NewNode(target);

    m_OpenQueue.Push(m_StartNode);
    m_Nodes.Add(start.Key(), m_StartNode);
    PathNode* last = nullptr;
    while (m_OpenQueue.Count() > 0) {
        last = m_OpenQueue.Pop();
        last->closed = true;
        ++m_ExpandedCount;
        if (last->cell == target)
            break;
        IdentifySuccessors(*last);
    }

    std::vector<CellPos> path;
    if (last == nullptr || !(last->cell == target))
        return path;
    for (const PathNode* node = last; node != nullptr; node = node->parent)
        path.push_back(node->cell);
    return path;
}

void JumpPointFinder::IdentifySuccessors(PathNode& node)
{
    PrunedNeighbors(node, m_Neighbors);
    const ICellMapView::Vector3 centre = m_CellMapView.GetCellCenter(node.cell.row, node.cell.col);
    for (const CellPos& neighbor : m_Neighbors) {
        const CellPos jumpPoint = Jump(neighbor.row, neighbor.col, node.cell.row, node.cell.col);
        if (jumpPoint.IsNone())
            continue;
        PathNode* const* reached = m_Nodes.Find(jumpPoint.Key());
        if (reached != nullptr && (*reached)->closed)
            continue;
        const float g = node.from_start_cast +
                        Geometry::Distance(centre, m_CellMapView.GetCellCenter(jumpPoint.row, jumpPoint.col));
        if (reached != nullptr) {
            PathNode* existing = *reached;
            // An equal cost keeps the parent set first.
            if (existing->from_start_cast <= g)
                continue;
            existing->from_start_cast = g;
            existing->cast = g + Heuristic(jumpPoint);
            existing->parent = &node;
            m_OpenQueue.Update(m_OpenQueue.IndexOf(existing), existing);
        } else {
            PathNode* created = NewNode(jumpPoint);
            created->from_start_cast = g;
            created->cast = g + Heuristic(jumpPoint);
            created->parent = &node;
            m_OpenQueue.Push(created);
            m_Nodes.Add(jumpPoint.Key(), created);
        }
    }
}

void JumpPointFinder::PrunedNeighbors(const PathNode& node, std::vector<CellPos>& neighbors) const
{
    neighbors.clear();
    const std::int32_t r = node.cell.row;
    const std::int32_t c = node.cell.col;
    if (node.parent == nullptr) {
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
    const int dr = Sign(r - node.parent->cell.row);
    const int dc = Sign(c - node.parent->cell.col);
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

CellPos JumpPointFinder::Jump(std::int32_t row, std::int32_t col, std::int32_t parentRow, std::int32_t parentCol) const
{
    const std::int32_t dx = row - parentRow;
    const std::int32_t dy = col - parentCol;
    const CellPos& target = m_EndNode->cell;
    for (int scanned = 0; scanned < c_MaxJumpCells; ++scanned) {
        if (!Walkable(row, col))
            return CellPos::None();
        if (row == target.row && col == target.col)
            return CellPos(row, col);
        if (dx != 0 && dy != 0) {
            if ((Walkable(row - dx, col + dy) && !Walkable(row - dx, col)) ||
                (Walkable(row + dx, col - dy) && !Walkable(row, col - dy)))
                return CellPos(row, col);
            if (!Jump(row + dx, col, row, col).IsNone() || !Jump(row, col + dy, row, col).IsNone())
                return CellPos(row, col);
        } else if (dx != 0) {
            if ((Walkable(row + dx, col + 1) && !Walkable(row, col + 1)) ||
                (Walkable(row + dx, col - 1) && !Walkable(row, col - 1)))
                return CellPos(row, col);
        } else {
            if ((Walkable(row + 1, col + dy) && !Walkable(row + 1, col)) ||
                (Walkable(row - 1, col + dy) && !Walkable(row - 1, col)))
                return CellPos(row, col);
        }
        if (!Walkable(row + dx, col) && !Walkable(row, col + dy))
            return CellPos::None();
        row += dx;
        col += dy;
    }
    return CellPos::None();
}

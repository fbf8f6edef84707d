#pragma once
// A plain A* over a cell map view: 8-connected, a diagonal step allowed past
// one blocked corner but not between two (the rule of the jump point
// search), step costs the world distance between cell centres and the
// octile distance in world units as heuristic, so that it finds shortest
// routes.  The reference the jump point search is measured against; it
// reads cells and keeps its nodes the way the jump point search does (the
// view's status bytes, a CellNodeMap), so that the two differ only in how
// they search.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellNodeMap.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ICellMapView.h"

class PlainAStar {
public:
    explicit PlainAStar(const ICellMapView& view)
        : m_View(view)
        , m_Statuses(view.GetStatusData())
        , m_Rows(view.MaxRowCount())
        , m_Cols(view.MaxColCount())
        , m_Side(2.0f * view.RadiusLength())
    { }

    // The route from target back to start, target first; empty without one.
    std::vector<CellPos> FindPath(const CellPos& start, const CellPos& target)
    {
        m_Expanded = 0;
        m_Cost = 0.0f;
        std::vector<CellPos> path;
        std::vector<Entry> entries;
        CellNodeMap map;
        map.Reset(m_Rows, m_Cols);
        if (!map.Contains(start.row, start.col))
            return path;
        std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
        map.At(start.row, start.col) = 0;
        entries.push_back(Entry{0.0f, start, -1, false});
        open.push(Open{Heuristic(start, target), 0.0f, 0});
        while (!open.empty()) {
            const Open top = open.top();
            open.pop();
            Entry& current = entries[std::size_t(top.entry)];
            if (current.closed || top.g > current.g)
                continue;
            current.closed = true;
            ++m_Expanded;
            const CellPos cell = current.cell;
            if (cell == target) {
                m_Cost = top.g;
                for (std::int32_t e = top.entry; e >= 0; e = entries[std::size_t(e)].parent)
                    path.push_back(entries[std::size_t(e)].cell);
                return path;
            }
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dr == 0 && dc == 0)
                        continue;
                    const CellPos next(cell.row + dr, cell.col + dc);
                    if (!Walkable(next.row, next.col))
                        continue;
                    if (dr != 0 && dc != 0 && !Walkable(cell.row + dr, cell.col) && !Walkable(cell.row, cell.col + dc))
                        continue;
                    const float g = top.g + (dr != 0 && dc != 0 ? m_Side * 1.41421356f : m_Side);
                    std::int32_t& slot = map.At(next.row, next.col);
                    if (slot == CellNodeMap::c_None) {
                        slot = std::int32_t(entries.size());
                        entries.push_back(Entry{g, next, top.entry, false});
                    } else {
                        Entry& known = entries[std::size_t(slot)];
                        if (known.closed || known.g <= g)
                            continue;
                        known.g = g;
                        known.parent = top.entry;
                    }
                    open.push(Open{g + Heuristic(next, target), g, slot});
                }
            }
        }
        return path;
    }

    std::size_t GetExpandedCount() const { return m_Expanded; }
    // World length of the last route found.
    float GetCost() const { return m_Cost; }

private:
    struct Entry {
        float g = 0.0f;
        CellPos cell;
        std::int32_t parent = -1;
        bool closed = false;
    };
    struct Open {
        float f;
        float g;
        std::int32_t entry;
        bool operator>(const Open& o) const { return f > o.f || (f == o.f && g < o.g); }
    };

    bool Walkable(std::int32_t row, std::int32_t col) const
    {
        if (m_Statuses == nullptr)
            return m_View.CanPass(row, col);
        return std::uint32_t(row) < std::uint32_t(m_Rows) && std::uint32_t(col) < std::uint32_t(m_Cols) &&
               BlockType::CanPass(m_Statuses[std::size_t(row) * std::size_t(m_Cols) + std::size_t(col)]);
    }

    float Heuristic(const CellPos& a, const CellPos& b) const
    {
        const float dr = float(std::abs(a.row - b.row));
        const float dc = float(std::abs(a.col - b.col));
        const float lo = std::min(dr, dc);
        const float hi = std::max(dr, dc);
        return m_Side * (hi - lo + 1.41421356f * lo);
    }

    const ICellMapView& m_View;
    const std::uint8_t* m_Statuses;
    std::int32_t m_Rows;
    std::int32_t m_Cols;
    float m_Side;
    std::size_t m_Expanded = 0;
    float m_Cost = 0.0f;
};

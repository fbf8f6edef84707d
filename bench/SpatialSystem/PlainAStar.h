#pragma once
// A plain A* over a cell map view: 8-connected, a diagonal step allowed past
// one blocked corner but not between two (the rule of the jump point
// search), step costs the world distance between cell centres and the
// octile distance in world units as heuristic, so that it finds shortest
// routes.  The reference the jump point search is measured against.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "Common/Foundation/MyDictionary.h"
#include "SpatialSystem/CellPos.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/JumpPointFinder.h"

class PlainAStar {
public:
    explicit PlainAStar(const ICellMapView& view) : m_View(view), m_Side(2.0f * view.RadiusLength()) {}

    // The route from target back to start, target first; empty without one.
    std::vector<CellPos> FindPath(const CellPos& start, const CellPos& target)
    {
        m_Expanded = 0;
        m_Cost = 0.0f;
        // The same cell map as the jump point search keeps its nodes in.
        MyDictionary<std::uint64_t, Entry, CellKeyComparer> entries;
        std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
        entries.Add(start.Key(), Entry{0.0f, start, start, false});
        open.push(Open{Heuristic(start, target), 0.0f, start});
        std::vector<CellPos> path;
        while (!open.empty()) {
            const Open top = open.top();
            open.pop();
            Entry& current = entries.Get(top.cell.Key());
            if (current.closed)
                continue;
            current.closed = true;
            ++m_Expanded;
            if (top.cell == target) {
                m_Cost = top.g;
                for (CellPos cell = target;;) {
                    path.push_back(cell);
                    const CellPos parent = entries.Get(cell.Key()).parent;
                    if (parent == cell)
                        break;
                    cell = parent;
                }
                return path;
            }
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dr == 0 && dc == 0)
                        continue;
                    const CellPos next(top.cell.row + dr, top.cell.col + dc);
                    if (!m_View.CanPass(next.row, next.col))
                        continue;
                    if (dr != 0 && dc != 0 && !m_View.CanPass(top.cell.row + dr, top.cell.col) &&
                        !m_View.CanPass(top.cell.row, top.cell.col + dc))
                        continue;
                    const float g = top.g + (dr != 0 && dc != 0 ? m_Side * 1.41421356f : m_Side);
                    if (Entry* known = entries.Find(next.Key())) {
                        if (known->closed || known->g <= g)
                            continue;
                        known->g = g;
                        known->parent = top.cell;
                    } else {
                        entries.Add(next.Key(), Entry{g, next, top.cell, false});
                    }
                    open.push(Open{g + Heuristic(next, target), g, next});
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
        CellPos parent;
        bool closed = false;
    };
    struct Open {
        float f;
        float g;
        CellPos cell;
        bool operator>(const Open& o) const { return f > o.f || (f == o.f && g < o.g); }
    };

    float Heuristic(const CellPos& a, const CellPos& b) const
    {
        const float dr = float(std::abs(a.row - b.row));
        const float dc = float(std::abs(a.col - b.col));
        const float lo = std::min(dr, dc);
        const float hi = std::max(dr, dc);
        return m_Side * (hi - lo + 1.41421356f * lo);
    }

    const ICellMapView& m_View;
    float m_Side;
    std::size_t m_Expanded = 0;
    float m_Cost = 0.0f;
};

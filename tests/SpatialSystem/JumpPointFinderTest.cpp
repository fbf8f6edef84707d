#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Common/Shapes/Geometry.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "SpatialTestSupport.h"
#include "bench/SpatialSystem/PlainAStar.h"

namespace {

using namespace SpatialTest;
using ScriptRuntime::Vector3;

// Checks that consecutive route cells are joined by straight or diagonal
// lines of walkable cells that never squeeze between two blocked cells, and
// returns the route's world length.
float RouteLength(const ICellMapView& view, const std::vector<CellPos>& route)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const CellPos a = route[i];
        const CellPos b = route[i - 1];
        const int dr = b.row - a.row;
        const int dc = b.col - a.col;
        EXPECT_TRUE(dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc)) << "not a line";
        const int steps = std::max(std::abs(dr), std::abs(dc));
        const int sr = dr > 0 ? 1 : (dr < 0 ? -1 : 0);
        const int sc = dc > 0 ? 1 : (dc < 0 ? -1 : 0);
        for (int s = 0; s < steps; ++s) {
            const CellPos from(a.row + s * sr, a.col + s * sc);
            EXPECT_TRUE(view.CanPass(from.row + sr, from.col + sc));
            if (sr != 0 && sc != 0) {
                EXPECT_TRUE(view.CanPass(from.row + sr, from.col) || view.CanPass(from.row, from.col + sc))
                    << "squeezed between two blocked cells at " << from.row << "," << from.col;
            }
        }
        length += Geometry::Distance(view.GetCellCenter(a.row, a.col), view.GetCellCenter(b.row, b.col));
    }
    return length;
}

struct GridCase {
    const char* what;
    std::vector<std::string> rows;
    CellPos start, target;
    std::vector<CellPos> expected;  // target first; empty: no route
};

TEST(JumpPointFinder, RoutesOnFixtureGrids)
{
    const GridCase cases[] = {
        {"start is the target", {"...", "...", "..."}, {1, 1}, {1, 1}, {{1, 1}}},
        {"a straight corridor holds the target and the start only",
         {"#########", ".........", "#########"},
         {1, 0},
         {1, 8},
         {{1, 8}, {1, 0}}},
        {"a diagonal past one blocked corner", {"...", "#..", "..."}, {0, 0}, {2, 0}, {{2, 0}, {1, 1}, {0, 0}}},
        {"no diagonal between two blocked cells", {".#.", "#..", "..."}, {0, 0}, {1, 1}, {}},
        {"a blocked target is never found", {".....", ".....", "....#"}, {0, 0}, {2, 4}, {}},
        {"an unreachable target", {"...#...", "...#...", "...#..."}, {1, 0}, {1, 6}, {}},
        {"a target outside the view", {"...", "...", "..."}, {0, 0}, {5, 5}, {}},
    };
    for (const auto& c : cases) {
        CellManager cells;
        DrawGrid(cells, c.rows);
        auto view = cells.GetCellMapView(1);
        JumpPointFinder finder(*view);
        const auto route = finder.FindPath(c.start, c.target);
        EXPECT_EQ(route, c.expected) << c.what;
        if (c.expected.empty()) {
            EXPECT_GT(finder.GetExpandedCount(), 0u) << c.what << ": the reachable area was searched";
        }
    }
}

// Two routes of the same length meet at (4, 3): the one through (4, 6)
// reaches it first, the one through (4, 4) later at an equal cost, before
// (4, 3) is taken off the open list.  The first parent stays.
TEST(JumpPointFinder, AnEqualCostKeepsTheFirstParent)
{
    CellManager cells;
    DrawGrid(cells, {".........", ".#.#..#..", "....#....", ".#.#..#..", "........."});
    auto view = cells.GetCellMapView(1);
    const auto route = PathFinder::FindPath(*view, CellPos(2, 8), CellPos(2, 3));
    EXPECT_EQ(route, (std::vector<CellPos>{{2, 3}, {3, 2}, {4, 3}, {4, 6}, {2, 8}}));
    const std::vector<CellPos> other = {{2, 3}, {3, 2}, {4, 3}, {4, 4}, {3, 5}, {2, 6}, {2, 8}};
    EXPECT_FLOAT_EQ(RouteLength(*view, route), RouteLength(*view, other)) << "the later route costs the same";
}

TEST(JumpPointFinder, OpenFieldAndRoomsGiveShortestRoutesAtEveryCellSize)
{
    const std::vector<std::vector<std::string>> grids = {
        {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
         "........."},
        {".........", ".####.###", ".#.......", ".#.#####.", ".#.#...#.", ".#.#.#.#.", "...#.#...", "####.####",
         "........."},
    };
    for (const auto& rows : grids) {
        for (float cellWidth : {0.25f, 0.5f, 1.0f, 2.0f, 3.0f}) {
            CellManager cells;
            DrawGrid(cells, rows, cellWidth);
            auto view = cells.GetCellMapView(1);
            const CellPos start(0, 0), target(8, 8);
            const auto route = PathFinder::FindPath(*view, start, target);
            ASSERT_FALSE(route.empty());
            EXPECT_EQ(route.front(), target);
            EXPECT_EQ(route.back(), start);
            PlainAStar reference(*view);
            ASSERT_FALSE(reference.FindPath(start, target).empty());
            EXPECT_NEAR(RouteLength(*view, route), reference.GetCost(), 1e-4f * reference.GetCost())
                << "cells of " << cellWidth;
        }
    }
}

// Random square grids with the given share blocked; the corners (0, 0) and
// (side - 1, side - 1) are kept open.
std::vector<std::string> RandomGrid(std::mt19937& random, int side, int blockedPercent)
{
    std::vector<std::string> rows(std::size_t(side), std::string(std::size_t(side), '.'));
    for (auto& row : rows)
        for (auto& cell : row)
            if (int(random() % 100) < blockedPercent)
                cell = '#';
    rows[0][0] = '.';
    rows[std::size_t(side - 1)][std::size_t(side - 1)] = '.';
    return rows;
}

struct Quality {
    int routes = 0;
    int missed = 0;
    int longer = 0;
    double worstRatio = 1.0;
    double sumRatio = 0.0;
};

Quality CompareWithShortest(float cellWidth)
{
    std::mt19937 random(20240610u);
    Quality q;
    for (int map = 0; map < 60; ++map) {
        CellManager cells;
        DrawGrid(cells, RandomGrid(random, 41, 22), cellWidth);
        auto view = cells.GetCellMapView(1);
        PlainAStar reference(*view);
        const CellPos start(0, 0), target(40, 40);
        const bool reachable = !reference.FindPath(start, target).empty();
        const auto route = PathFinder::FindPath(*view, start, target);
        if (!reachable) {
            EXPECT_TRUE(route.empty());
            continue;
        }
        ++q.routes;
        if (route.empty()) {
            ++q.missed;
            continue;
        }
        const double ratio = RouteLength(*view, route) / reference.GetCost();
        EXPECT_GE(ratio, 1.0 - 1e-4);
        if (ratio > 1.0 + 1e-4)
            ++q.longer;
        q.worstRatio = std::max(q.worstRatio, ratio);
        q.sumRatio += ratio;
    }
    return q;
}

TEST(JumpPointFinder, FindsARouteWheneverOneExists)
{
    for (float cellWidth : {0.5f, 2.0f}) {
        const Quality q = CompareWithShortest(cellWidth);
        EXPECT_GT(q.routes, 20);
        EXPECT_EQ(q.missed, 0) << "cell width " << cellWidth;
    }
}

// The heuristic is the octile distance in world units, the length of the
// straight and diagonal lines that the costs add up, so it never
// overestimates: every route found is a shortest one, whatever the size of
// a cell.
TEST(JumpPointFinder, RoutesAreShortestAtEveryCellSize)
{
    for (float cellWidth : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
        const Quality q = CompareWithShortest(cellWidth);
        EXPECT_GT(q.routes, 20);
        EXPECT_EQ(q.longer, 0) << "cell width " << cellWidth;
        EXPECT_NEAR(q.worstRatio, 1.0, 1e-4) << "cell width " << cellWidth;
    }
}

// The same view without its status bytes, so that the search reads every
// cell through CanPass.
class ViewThroughCanPass : public ICellMapView {
public:
    explicit ViewThroughCanPass(const ICellMapView& view)
        : m_View(view)
    { }
    float RadiusLength() const override { return m_View.RadiusLength(); }
    std::int32_t MaxRowCount() const override { return m_View.MaxRowCount(); }
    std::int32_t MaxColCount() const override { return m_View.MaxColCount(); }
    bool IsCellValid(std::int32_t row, std::int32_t col) const override { return m_View.IsCellValid(row, col); }
    bool GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const override
    {
        return m_View.GetCell(pos, row, col);
    }
    Vector3 GetCellCenter(std::int32_t row, std::int32_t col) const override { return m_View.GetCellCenter(row, col); }
    using ICellMapView::CanPass;
    bool CanPass(std::int32_t row, std::int32_t col) const override { return m_View.CanPass(row, col); }

private:
    const ICellMapView& m_View;
};

// Straight scans read the passability bits when the view has them;
// the routes are those of the search that asks CanPass for every cell.
TEST(JumpPointFinder, ReadingStatusBytesFindsTheRoutesOfCanPass)
{
    std::mt19937 random(99u);
    int compared = 0;
    for (int map = 0; map < 200; ++map) {
        const int side = 5 + 2 * int(random() % 12);
        CellManager cells;
        DrawGrid(cells, RandomGrid(random, side, int(random() % 40)));
        for (int radius : {1, 2}) {
            auto view = cells.GetCellMapView(radius);
            ASSERT_NE(view->GetStatusData(), nullptr);
            const ViewThroughCanPass slow(*view);
            const int n = view->MaxRowCount();
            const CellPos start(int(random() % unsigned(n)), int(random() % unsigned(n)));
            const CellPos target(int(random() % unsigned(n)), int(random() % unsigned(n)));
            EXPECT_EQ(PathFinder::FindPath(*view, start, target), PathFinder::FindPath(slow, start, target))
                << "map " << map << " radius " << radius;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 400);
}

TEST(JumpPointFinder, StraightScansStopAfter1024Cells)
{
    // A corridor of 1101 cells: the target lies beyond the scan limit and
    // no cell on the way is a jump point, so it is not found.
    CellManager cells;
    std::vector<std::string> rows = {std::string(1101, '#'), std::string(1101, '.'), std::string(1101, '#')};
    DrawGrid(cells, rows);
    auto view = cells.GetCellMapView(1);
    EXPECT_TRUE(PathFinder::FindPath(*view, CellPos(1, 0), CellPos(1, 1100)).empty());
    EXPECT_EQ(PathFinder::FindPath(*view, CellPos(1, 0), CellPos(1, 1000)).size(), 2u);
}

TEST(JumpPointFinder, SearchesACoarseView)
{
    CellManager cells;
    // 9 x 9 cells; under radius 2, 3 x 3 view cells.  A blocked cell in the
    // middle block closes that view cell.
    DrawGrid(cells, {".........", ".........", ".........", ".........", "....#....", ".........", ".........",
                     ".........", "........."});
    auto view = cells.GetCellMapView(2);
    ASSERT_EQ(view->MaxRowCount(), 3);
    EXPECT_FALSE(view->CanPass(1, 1));
    const auto route = PathFinder::FindPath(*view, CellPos(0, 0), CellPos(2, 2));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), CellPos(2, 2));
    for (const CellPos& cell : route)
        EXPECT_FALSE(cell == CellPos(1, 1));
}

}

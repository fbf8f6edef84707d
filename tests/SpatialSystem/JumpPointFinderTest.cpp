#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "Common/Shapes/Geometry.h"
#include "SpatialTestSupport.h"
#include "bench/SpatialSystem/PlainAStar.h"

namespace {

using namespace SpatialTest;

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
    std::vector<CellPos> expected; // target first; empty: no route
};

TEST(JumpPointFinder, RoutesOnFixtureGrids)
{
    const GridCase cases[] = {
        {"start is the target", {"...", "...", "..."}, {1, 1}, {1, 1}, {{1, 1}}},
        {"a straight corridor holds the target and the start only",
         {"#########", ".........", "#########"}, {1, 0}, {1, 8}, {{1, 8}, {1, 0}}},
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

TEST(JumpPointFinder, OpenFieldAndRoomsGiveShortestRoutesWhenCellsAreWide)
{
    const std::vector<std::vector<std::string>> grids = {
        {".........", ".........", ".........", ".........", ".........", ".........", ".........",
         ".........", "........."},
        {".........", ".####.###", ".#.......", ".#.#####.", ".#.#...#.", ".#.#.#.#.", "...#.#...",
         "####.####", "........."},
    };
    for (const auto& rows : grids) {
        CellManager cells;
        // Cells of 2 world units: the cell-count heuristic never
        // overestimates, so routes are shortest.
        DrawGrid(cells, rows, 2.0f);
        auto view = cells.GetCellMapView(1);
        const CellPos start(0, 0), target(8, 8);
        const auto route = PathFinder::FindPath(*view, start, target);
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(route.front(), target);
        EXPECT_EQ(route.back(), start);
        PlainAStar reference(*view);
        ASSERT_FALSE(reference.FindPath(start, target).empty());
        EXPECT_NEAR(RouteLength(*view, route), reference.GetCost(), 1e-3f);
    }
}

// Random grids of 41 x 41 cells with a fifth blocked; the start and target
// corners are kept open.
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

// The heuristic counts cells while the costs are world lengths.  With cells
// of 2 units it never overestimates and routes are shortest; with the usual
// cells of 0.5 units it overestimates by up to 2 sqrt(2) and the search
// settles for longer routes, as a weighted A* does.
TEST(JumpPointFinder, TheCellCountHeuristicCostsRouteLengthOnNarrowCells)
{
    const Quality wide = CompareWithShortest(2.0f);
    EXPECT_EQ(wide.longer, 0);
    EXPECT_NEAR(wide.worstRatio, 1.0, 1e-4);
    const Quality narrow = CompareWithShortest(0.5f);
    EXPECT_GT(narrow.longer, 0) << "some routes are longer than the shortest";
    EXPECT_LT(narrow.worstRatio, 2.0 * std::sqrt(2.0));
    std::printf("cells of 0.5: %d of %d routes longer than the shortest, %.3f times as long on average, %.3f at worst\n",
                narrow.longer, narrow.routes, narrow.sumRatio / narrow.routes, narrow.worstRatio);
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

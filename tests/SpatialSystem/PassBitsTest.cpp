/*
 * Compares passability kept as bits with plain lookups of cell statuses. Random grids are scanned
 * along rows and columns, once through the bits and once cell by cell, and both must stop at the
 * same place. A second test writes statuses through CellManager and checks that its bits agree
 * after changes, a new Init and Clear.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/PassBits.h"

namespace {

// Statuses are stored row by row. A cell outside the grid counts as blocked, so the slow scan can
// look past an edge without checks of its own.
struct Grid {
    int rows = 0;
    int cols = 0;
    std::vector<std::uint8_t> statuses;
    bool Pass(int r, int c) const
    {
        return r >= 0 && r < rows && c >= 0 && c < cols &&
               BlockType::CanPass(statuses[std::size_t(r) * std::size_t(cols) + std::size_t(c)]);
    }
};

// The scan one cell at a time, as the search's general loop makes it.
int SlowScan(const Grid& g, bool alongRow, int line, int pos, int dir, int target, int maxCells)
{
    // Swapping the two indices lets one loop serve both axes: line stays fixed while pos moves.
    auto pass = [&](int across, int along) { return alongRow ? g.Pass(across, along) : g.Pass(along, across); };
    for (int scanned = 0; scanned < maxCells; ++scanned, pos += dir) {
        if (!pass(line, pos))
            return PassBits::c_NoStop;
        // This comes after the pass test, so a blocked target is not reported, and before the
        // neighbour test, so an open target stops the scan whatever lies beside it.
        if (pos == target)
            return pos;
        // Stops where a side cell is blocked but the next one along is open. Moving right along
        // row 5 at column 3, with (4, 3) blocked and (4, 4) open, the result is 3.
        if ((pass(line - 1, pos + dir) && !pass(line - 1, pos)) || (pass(line + 1, pos + dir) && !pass(line + 1, pos)))
            return pos;
    }
    return PassBits::c_NoStop;
}

// Random grids with sides on and off word boundaries, lines longer than
// the scan limit, statuses blocked, open and of the passable sub-type: every
// scan from every cell (and from just outside) in both directions along
// both axes stops where the cell-by-cell scan stops.
TEST(PassBits, ScansStopWhereTheCellByCellScanStops)
{
    struct Case {
        int rows, cols, blockedPercent, maxCells;
    };
    // The 1300-cell lines exceed their limit of 1024, and the last case allows 70 cells on rows of
    // 200, so the limit can end a scan too.
    const Case cases[] = {{1, 1, 0, 1024},    {3, 64, 10, 1024},  {65, 3, 30, 1024},  {7, 130, 5, 1024},
                          {129, 9, 50, 1024}, {3, 1300, 1, 1024}, {1300, 3, 1, 1024}, {20, 200, 20, 70}};
    const std::uint8_t statuses[] = {BlockType::NOT_BLOCK, 0x01, 0x0D, 0x02, BlockType::OUT_OF_MAP};
    std::mt19937 random(7u);
    for (const Case& k : cases) {
        Grid g{k.rows, k.cols, {}};
        for (int i = 0; i < k.rows * k.cols; ++i)
            g.statuses.push_back(int(random() % 100) < k.blockedPercent ? statuses[1 + random() % 4] : 0);
        PassBits bits;
        bits.Build(g.statuses.data(), k.rows, k.cols);
        for (int r = -1; r <= k.rows; ++r) {
            for (int c = -1; c <= k.cols; ++c) {
                ASSERT_EQ(bits.CanPass(r, c), g.Pass(r, c)) << r << "," << c;
                for (int dir : {-1, 1}) {
                    // Targets run from -1 to one past the last index, so they can lie outside the
                    // grid or behind the scan.
                    const int targetCol = int(random() % unsigned(k.cols + 2)) - 1;
                    const int targetRow = int(random() % unsigned(k.rows + 2)) - 1;
                    ASSERT_EQ(bits.ScanRow(r, c, dir, targetCol, k.maxCells),
                              SlowScan(g, true, r, c, dir, targetCol, k.maxCells))
                        << k.rows << "x" << k.cols << " row scan from " << r << "," << c << " dir " << dir;
                    ASSERT_EQ(bits.ScanColumn(r, c, dir, targetRow, k.maxCells),
                              SlowScan(g, false, c, r, dir, targetRow, k.maxCells))
                        << k.rows << "x" << k.cols << " column scan from " << r << "," << c << " dir " << dir;
                }
            }
        }
    }
}

// The grid's bits follow every status change and a new grid.
TEST(PassBits, TheGridsBitsFollowItsStatuses)
{
    CellManager cells;
    ASSERT_TRUE(cells.Init(40.0f, 33.0f, 0.5f));
    std::mt19937 random(3u);
    const std::uint8_t statuses[] = {BlockType::NOT_BLOCK, 0x01, 0x0D, 0x0C};
    // Indices run from -5 to 84, so writes outside the grid are mixed in and must not disturb the
    // bits.
    for (int i = 0; i < 3000; ++i)
        cells.SetCellStatus(int(random() % 90) - 5, int(random() % 90) - 5, statuses[random() % 4]);
    auto same = [&cells] {
        for (int r = -1; r <= cells.GetMaxRow(); ++r)
            for (int c = -1; c <= cells.GetMaxCol(); ++c)
                if (cells.GetPassBits().CanPass(r, c) != BlockType::CanPass(cells.GetCellStatus(r, c)))
                    return false;
        return true;
    };
    EXPECT_TRUE(same());
    // There is no Clear before this Init, so bits left from the old grid would show up here.
    ASSERT_TRUE(cells.Init(10.0f, 70.0f, 1.0f));
    EXPECT_EQ(cells.GetPassBits().Rows(), cells.GetMaxRow());
    EXPECT_TRUE(same());
    cells.Clear();
    EXPECT_EQ(cells.GetPassBits().Rows(), 0);
    EXPECT_FALSE(cells.GetPassBits().CanPass(0, 0));
}

}

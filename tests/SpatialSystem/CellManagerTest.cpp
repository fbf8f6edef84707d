/*
 * Checks how CellManager sizes, fills and replaces its grid, turns points into cells, hands out
 * views and walks lines. A grid comes from extents, a file or raw bytes; points are then looked up
 * with X choosing the column and Z the row. GetCellMapView returns a shared view whose cells each
 * cover a square block of grid cells, one at radius 1 and 3 x 3 at radius 2. Statuses must be
 * written before a view is asked for what it aggregates, and the tests keep that order. Refusals
 * and cut-offs are checked through LogCapture as well as through results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Common/Support/LogCapture.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/CellMapView.h"
#include "SpatialSystem/CellMapViewWithMapData.h"
#include "SpatialTestSupport.h"

namespace {

using ScriptRuntime::Vector3;
using namespace SpatialTest;

struct SizingCase {
    float width, height, cellWidth;
    int rows, cols;
};

TEST(CellManager, SizesTheGridFromItsExtents)
{
    // Each count is the extent divided by the cell width, truncated, plus one: 1024 / 0.5 gives
    // 2048 and so 2049 cells, and 0.4 / 1 gives 0 and so a single cell. For {3, 1, 1} the columns
    // come to 4, which is even, so the 2 rows become 3. The extra row depends on the columns
    // alone; an even row count adds nothing.
    const SizingCase cases[] = {
        {100, 50, 1, 51, 101},          {99, 50, 1, 52, 100},  // an even column count adds a row
        {1024, 1024, 0.5f, 2049, 2049}, {0.4f, 0.4f, 1, 1, 1}, {3, 3, 1.5f, 3, 3}, {3, 1, 1, 3, 4},
    };
    for (const auto& c : cases) {
        CellManager cells;
        ASSERT_TRUE(cells.Init(c.width, c.height, c.cellWidth));
        EXPECT_EQ(cells.GetMaxRow(), c.rows) << c.width << "x" << c.height << "/" << c.cellWidth;
        EXPECT_EQ(cells.GetMaxCol(), c.cols) << c.width << "x" << c.height << "/" << c.cellWidth;
        // The last cell exists and starts open, while one row further reads as OUT_OF_MAP, so a
        // status query needs no range check by its caller.
        EXPECT_EQ(cells.GetCellStatus(c.rows - 1, c.cols - 1), 0);
        EXPECT_EQ(cells.GetCellStatus(c.rows, 0), BlockType::OUT_OF_MAP);
    }
}

TEST(CellManager, RefusesSizesThatAreNotPositiveOrTooLarge)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each entry is width, height and cell width. The last two pass a plain sign check: 10 / 1e-30
    // is far beyond an int, and 9000 x 9000 would need 9001 x 9001 cells, about 81 million.
    const float bad[][3] = {{0, 10, 1},   {10, -1, 1},    {10, 10, 0},      {nan, 10, 1},   {10, 10, nan},
                            {inf, 10, 1}, {20000, 10, 1}, {10, 10, 1e-30f}, {9000, 9000, 1}};
    for (const auto& b : bad) {
        LogCapture log;
        CellManager cells;
        // A valid grid comes first, so that a refused Init has something to damage. Its 9 rows are
        // 8 / 1 plus one, and the 9 columns are odd, so no row is added.
        ASSERT_TRUE(cells.Init(8, 8, 1));
        EXPECT_FALSE(cells.Init(b[0], b[1], b[2])) << b[0] << " " << b[1] << " " << b[2];
        EXPECT_EQ(cells.GetMaxRow(), 9) << "the previous grid stays";
        EXPECT_EQ(cells.GetCellWidth(), 1.0f);
        // The capture also covers the successful Init, so a count of one means that success logs
        // no error and a refusal logs a single one.
        EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
    }
}

TEST(CellManager, CellOfAPoint)
{
    CellManager cells;
    ASSERT_TRUE(cells.Init(10, 10, 0.5f));
    int row = 0, col = 0;
    // X 0.7 / 0.5 is 1.4, column 1; Z -0.3 / 0.5 is -0.6, which truncates to 0. A strip of less
    // than one cell on the negative side therefore counts as row 0, where rounding down would put
    // it outside.
    EXPECT_TRUE(cells.GetCell(Vector3(0.7f, 0, -0.3f), row, col)) << "truncation toward zero keeps row 0";
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);
    // Here -0.6 / 0.5 is -1.2, so the row becomes -1. The outputs are written even when the call
    // returns false, so callers must go by the result and not by an unchanged row or column.
    EXPECT_FALSE(cells.GetCell(Vector3(0, 0, -0.6f), row, col));
    EXPECT_EQ(row, -1);
    EXPECT_FALSE(cells.GetCell(Vector3(1e30f, 0, 0), row, col)) << "far away is simply outside";
    EXPECT_FALSE(cells.GetCell(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0), row, col));
    // The centre lies half a cell past the near border: X is 4.5 * 0.5 and Z is 3.5 * 0.5. Feeding
    // it back must return the same row and column, which ties the two conversions together.
    const Vector3 centre = cells.GetCellCenter(3, 4);
    EXPECT_FLOAT_EQ(centre.X, 2.25f);
    EXPECT_FLOAT_EQ(centre.Z, 1.75f);
    EXPECT_TRUE(cells.GetCell(centre, row, col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 4);
}

// The cell of a coordinate is its truncated quotient, moved up one cell
// when the coordinate still lies a thousandth or more past that cell's far
// border: a quotient that float rounding left a cell short.  Near the map
// that never happens; far off it, where a row is no longer exact as a float,
// it does.  A point just short of a border stays in the lower cell.
TEST(CellManager, TheLookUpGuardMovesAQuotientLeftACellShort)
{
    struct Case {
        float cellWidth;
        float coordinate;
        int cell;
    };
    // Above 16777216 a float holds only even integers, so no float quotient can truncate to the
    // odd 16777221 of the last two cases; it can only come from the step up by one cell. The first
    // case shows the other limit: 2.9995 / 0.5 is 5.999 and must stay 5.
    const Case cases[] = {
        {0.5f, 2.9995f, 5},            // 0.0005 short of the border at 3: not moved
        {0.5f, 3.0f, 6},               // on the border: the upper cell
        {0.3f, 0.8995f, 2},            // a width that is not exact as a float
        {0.3f, 5033166.5f, 16777221},  // truncation gives 16777220, half a unit past its end
        {0.1f, 1677722.125f, 16777221},
    };
    for (const auto& c : cases) {
        CellManager cells;
        ASSERT_TRUE(cells.Init(10, 10, c.cellWidth));
        int row = 0, col = 0;
        // The return value is left unchecked because the far coordinates lie outside this 10 x 10
        // grid. The row and column are still computed for them, and those are what the test
        // compares.
        cells.GetCell(Vector3(c.coordinate, 0, 0), row, col);
        EXPECT_EQ(col, c.cell) << "x " << c.coordinate << " on cells of " << c.cellWidth;
        EXPECT_EQ(row, 0);
        cells.GetCell(Vector3(0, 0, c.coordinate), row, col);
        EXPECT_EQ(row, c.cell) << "z " << c.coordinate << " on cells of " << c.cellWidth;
        EXPECT_EQ(col, 0);
    }
}

TEST(CellManager, PassabilityRule)
{
    struct Case {
        std::uint8_t status;
        bool passable;
    };
    // A status with zero in its low bits passes whatever its level or blinding bit, as 0x10 and
    // 0xE0 show. 0x0D and 0x0E pass although their type is set, because both 0x0C bits are set
    // too; with just one of them, as in 0x05 and 0x09, the cell blocks. 65 is 0x41, a level plus
    // type 0x01, and blocks.
    const Case cases[] = {{0x00, true},  {0x10, true},  {0xE0, true},  {0x0D, true}, {0x0E, true},
                          {0x01, false}, {0x09, false}, {0x05, false}, {65, false}};
    for (const auto& c : cases)
        EXPECT_EQ(BlockType::CanPass(c.status), c.passable) << int(c.status);
    // 0xF5 splits without overlap into 0xE0 + 0x10 + 0x04 + 0x01. Each getter returns its bits in
    // place, not shifted down, so results compare directly with masked status values.
    EXPECT_EQ(BlockType::GetBlockLevel(0xF5), 0xE0);
    EXPECT_EQ(BlockType::GetBlockSubType(0xF5), 0x04);
    EXPECT_EQ(BlockType::GetBlockBlinding(0xF5), 0x10);
    EXPECT_EQ(BlockType::GetBlockType(0xF5), 0x01);
}

TEST(CellManagerFile, LoadsAFileWhoseSizeMatchesItsHeader)
{
    ScratchFiles files;
    // Extents 4 x 2 with cell width 1 give 5 columns and 3 rows. The bytes are row-major, so the
    // byte of a cell is row * 5 + column: index 7 is (1, 2) and index 14 is (2, 4).
    Bytes statuses(3 * 5, 0);
    statuses[5 + 2] = 0x01;  // row 1, column 2
    statuses[14] = 0x0D;     // last cell
    const std::string path = files.Write("m.map", CellMapBytes(4, 2, 1, statuses));
    CellManager cells;
    ASSERT_TRUE(cells.Init(path));
    EXPECT_EQ(cells.GetMaxRow(), 3);
    EXPECT_EQ(cells.GetMaxCol(), 5);
    EXPECT_EQ(cells.GetMapWidth(), 4.0f);
    EXPECT_EQ(cells.GetCellStatus(1, 2), 0x01);
    EXPECT_EQ(cells.GetCellStatus(2, 4), 0x0D);
    EXPECT_EQ(cells.GetCellStatus(0, 0), 0x00);
}

TEST(CellManagerFile, AWidthWithEvenColumnsReadsTheExtraRow)
{
    // 99 x 1 with cell width 1: 100 columns and 3 rows of 100 bytes.
    Bytes statuses(3 * 100, 0);
    // This is the very last byte, index 299, in the row that exists only because 100 columns is
    // even. A loader that sized the grid as 2 rows would never reach it.
    statuses[2 * 100 + 99] = 0x03;
    CellManager cells;
    ASSERT_TRUE(cells.InitFromBytes(CellMapBytes(99, 1, 1, statuses), "even"));
    EXPECT_EQ(cells.GetMaxRow(), 3);
    EXPECT_EQ(cells.GetCellStatus(2, 99), 0x03);
}

// The status bytes are read row by row while they last: cells the file
// does not reach are open ground, bytes beyond the last row are ignored.
TEST(CellManagerFile, ReadsTheStatusBytesTheFileHas)
{
    // The warning is matched as a part of the logged text, so it must contain the name passed to
    // InitFromBytes and both counts.
    struct Case {
        const char* what;
        std::size_t statusBytes;
        const char* warning;  // none for a file that matches its header
    };
    const Case cases[] = {
        {"header only", 0, "cell map cut.map: 0 status bytes for 15 cells; the cells it lacks are open ground"},
        {"runs out mid-row", 7, "cell map cut.map: 7 status bytes for 15 cells; the cells it lacks are open ground"},
        {"one byte short", 14, "cell map cut.map: 14 status bytes for 15 cells; the cells it lacks are open ground"},
        {"exactly the grid", 15, nullptr},
        {"bytes beyond the last row", 17,
         "cell map cut.map: 17 status bytes for 15 cells; the bytes beyond the last row are ignored"},
    };
    for (const auto& c : cases) {
        // 4 x 2 with cell width 1: 5 columns and 3 rows.
        Bytes statuses(c.statusBytes);
        // The pattern 0x01, 0x21, 0x41 is never zero, so a cell that reads 0x00 was surely not
        // filled from the file, and neighbouring bytes differ, so a shift by one would show. With
        // 7 bytes, row 0 and the first two cells of row 1 are filled.
        for (std::size_t i = 0; i < statuses.size(); ++i)
            statuses[i] = std::uint8_t(0x01 + (i % 3) * 0x20);
        LogCapture log;
        CellManager cells;
        ASSERT_TRUE(cells.InitFromBytes(CellMapBytes(4, 2, 1, statuses), "cut.map")) << c.what;
        EXPECT_EQ(cells.GetMaxRow(), 3) << c.what;
        EXPECT_EQ(cells.GetMaxCol(), 5) << c.what;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col) {
                const std::size_t i = std::size_t(row) * 5 + std::size_t(col);
                EXPECT_EQ(cells.GetCellStatus(row, col), i < statuses.size() ? statuses[i] : 0x00)
                    << c.what << " at " << row << "," << col;
            }
        EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty()) << c.what;
        const std::vector<std::string> warnings = log.Texts(Log_Type::LT_Warn);
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u) << c.what;
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty()) << c.what;
        }
    }
}

TEST(CellManagerFile, RefusesBadFilesAndKeepsThePreviousGrid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The sizes are doubles in the file but floats in the grid, so a value can be valid as one and
    // not as the other: 1e300 has no finite float and 1e-50 becomes zero. The 15 status bytes
    // would suit the 4 x 2 grid, which leaves the header as the reason for refusal.
    const Case cases[] = {
        {"shorter than the header", Bytes(23, 0)},
        {"negative width", CellMapBytes(-4, 2, 1, Bytes(15, 0))},
        {"zero cell width", CellMapBytes(4, 2, 0, Bytes(15, 0))},
        {"NaN height", CellMapBytes(4, nan, 1, Bytes(15, 0))},
        {"huge width", CellMapBytes(1e300, 2, 1, Bytes(15, 0))},
        {"a grid beyond the limits", CellMapBytes(1e6, 1e6, 1, Bytes(15, 0))},
        {"a size that rounds to nothing as a float", CellMapBytes(4, 2, 1e-50, Bytes(15, 0))},
    };
    for (const auto& c : cases) {
        LogCapture log;
        CellManager cells;
        ASSERT_TRUE(cells.Init(2, 2, 1));
        // The marked cell and the cached view are there to be lost: a load that cleared the grid
        // or the cache before checking the header would fail below even with unchanged dimensions.
        cells.SetCellStatus(1, 1, 0x01);
        auto view = cells.GetCellMapView(2);
        EXPECT_FALSE(cells.InitFromBytes(c.bytes, "bad.map")) << c.what;
        EXPECT_EQ(cells.GetMaxRow(), 3) << c.what;
        EXPECT_EQ(cells.GetMaxCol(), 3) << c.what;
        EXPECT_EQ(cells.GetCellStatus(1, 1), 0x01) << c.what;
        EXPECT_EQ(cells.GetCellMapView(2), view) << c.what << ": the views stay too";
        const auto errors = log.Texts(Log_Type::LT_Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("bad.map"), std::string::npos) << errors[0];
    }
}

TEST(CellManagerFile, MissingFileIsSilentAndUnreadableFileIsLogged)
{
    ScratchFiles files;
    LogCapture log;
    CellManager cells;
    // A missing file returns false without any log line, so callers can treat a map as optional. A
    // file that exists but is too short to read is an error and is logged.
    EXPECT_FALSE(cells.Init(files.PathOf("none.map")));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(cells.HasGrid());
    const std::string path = files.Write("short.map", Bytes(10, 0));
    EXPECT_FALSE(cells.Init(path));
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
}

TEST(CellMapView, RadiusOneIsTheGridItself)
{
    CellManager cells;
    DrawGrid(cells, {"..#", "...", "~.."});
    auto view = cells.GetCellMapView(1);
    // The pointers are compared, not the contents, so asking twice must return the same object.
    EXPECT_EQ(cells.GetCellMapView(1), view) << "views are cached per radius";
    EXPECT_EQ(view->MaxRowCount(), 3);
    EXPECT_EQ(view->MaxColCount(), 3);
    // RadiusLength is half the side of a view cell in world units: 0.5 for one cell of width 1,
    // and 1.5 for the 3 x 3 blocks of radius 2.
    EXPECT_FLOAT_EQ(view->RadiusLength(), 0.5f);
    EXPECT_FALSE(view->CanPass(0, 2));
    EXPECT_TRUE(view->CanPass(2, 0));
    EXPECT_FALSE(view->CanPass(3, 0));
    EXPECT_FALSE(view->CanPass(Vector3(2.5f, 0, 0.2f)));
    cells.Reset();
    // The old view is still held here, so its address cannot be reused and a different pointer
    // really means a new view.
    EXPECT_NE(cells.GetCellMapView(1), view) << "Reset empties the cache";
    EXPECT_FALSE(view->CanPass(0, 2)) << "a view kept by its holder still answers";
}

// A 10 x 10 grid under a radius-2 view: 3 x 3 view cells of 3 x 3 grid cells.
class AggregatedView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 9 x 8 extents with cell width 1 give 10 columns and, the count
        // being even, 10 rows; row 9 and column 9 belong to no view cell.
        ASSERT_TRUE(m_Cells.Init(9, 8, 1));
        ASSERT_EQ(m_Cells.GetMaxCol(), 10);
        ASSERT_EQ(m_Cells.GetMaxRow(), 10);
    }
    // The view is kept in m_View so that the reference returned here outlives the call. A second
    // call replaces m_View, so a reference from an earlier call must not be used after it. The
    // cast is to a reference and throws std::bad_cast if the view is of another type.
    const CellMapViewWithMapData& Aggregated()
    {
        m_View = m_Cells.GetCellMapView(2);
        const auto* delegation = dynamic_cast<const CellMapView&>(*m_View).GetDelegation();
        EXPECT_NE(delegation, nullptr);
        return *delegation;
    }
    CellManager m_Cells;
    std::shared_ptr<ICellMapView> m_View;
};

TEST_F(AggregatedView, CoversWholeBlocksOnly)
{
    const auto& view = Aggregated();
    EXPECT_EQ(view.MaxRowCount(), 3);
    EXPECT_EQ(view.MaxColCount(), 3);
    EXPECT_FLOAT_EQ(view.RadiusLength(), 1.5f);
    // A block starts at three times its view row and column and its centre is one further: (1, 2)
    // gives row 3 + 1 and column 6 + 1. Outside the view the answer is a default CellPos, and the
    // list of covered cells is empty.
    EXPECT_EQ(view.GetCoveredOriginalCenterCell(1, 2), CellPos(4, 7));
    EXPECT_EQ(view.GetCoveredOriginalCenterCell(3, 0), CellPos());
    const auto covered = view.GetCoveredOriginalCells(2, 2);
    ASSERT_EQ(covered.size(), 9u);
    EXPECT_EQ(covered.front(), CellPos(6, 6));
    EXPECT_EQ(covered.back(), CellPos(8, 8));
    EXPECT_TRUE(view.GetCoveredOriginalCells(0, 3).empty());
    int row = 0, col = 0;
    // X 8.9 is grid column 8, and 8 / 3 is view column 2; Z 3.1 is grid row 3, view row 1. X 9.5
    // is still inside the grid but would need a view column 3.
    EXPECT_TRUE(view.GetCell(Vector3(8.9f, 0, 3.1f), row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_FALSE(view.GetCell(Vector3(9.5f, 0, 0), row, col)) << "grid column 9 is in no view cell";
    const Vector3 centre = view.GetCellCenter(1, 2);
    EXPECT_FLOAT_EQ(centre.X, 7.5f);
    EXPECT_FLOAT_EQ(centre.Z, 4.5f);
    EXPECT_EQ(view.GetCellStatus(3, 0), BlockType::OUT_OF_MAP);
}

TEST_F(AggregatedView, AggregatesTypeSubTypeBlindingAndLevel)
{
    struct Case {
        const char* what;
        std::uint8_t fill;  // every cell of view cell (0, 0) first
        std::vector<std::pair<CellPos, std::uint8_t>> cells;
        std::uint8_t expected;
        bool passable;
    };
    // One plainly blocked cell outweighs eight passable ones, and blinding in one cell marks the
    // whole block. Type and level are taken from the centre first, so 0x02 there wins over 0x01 in
    // the corner. Level 0x40 at the centre gives way to another level in the block: 0x80 at (0, 2)
    // is met before 0x20 at (2, 2).
    const Case cases[] = {
        {"all open", 0x00, {}, 0x00, true},
        {"one blocked corner", 0x00, {{CellPos(2, 2), 0x01}}, 0x01, false},
        {"all blocked but passable", 0x0D, {}, 0x0D, true},
        {"passable sub-type with one plain blocked cell", 0x0D, {{CellPos(0, 1), 0x01}}, 0x01, false},
        {"blinding anywhere", 0x00, {{CellPos(2, 0), 0x10}}, 0x10, true},
        {"the centre's level", 0x00, {{CellPos(1, 1), 0x60}, {CellPos(0, 0), 0x20}}, 0x60, true},
        {"a centre of level 0x40 takes the first other level",
         0x40,
         {{CellPos(0, 2), 0x80}, {CellPos(2, 2), 0x20}},
         0x80,
         true},
        {"level 0x40 everywhere stays", 0x40, {}, 0x40, true},
        {"the centre's type first", 0x00, {{CellPos(1, 1), 0x02}, {CellPos(0, 0), 0x01}}, 0x02, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a new grid and fills all nine cells before adding its exceptions,
        // so nothing carries over from the case before.
        ASSERT_TRUE(m_Cells.Init(9, 8, 1));
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                m_Cells.SetCellStatus(r, col, c.fill);
        for (const auto& [pos, status] : c.cells)
            m_Cells.SetCellStatus(pos.row, pos.col, status);
        const auto& view = Aggregated();
        EXPECT_EQ(int(view.GetCellStatus(0, 0)), int(c.expected)) << c.what;
        EXPECT_EQ(view.CanPass(0, 0), c.passable) << c.what;
        EXPECT_TRUE(view.CanPass(1, 1)) << c.what << ": neighbours are not touched";
    }
}

TEST_F(AggregatedView, CellsOutsideEveryBlockDoNotCount)
{
    // Row 9 and column 9 are in the grid but past the last whole block, which ends at index 8.
    // Blocking them must not close the border view cells, which cover indices 6 to 8.
    m_Cells.SetCellStatus(9, 0, 0x01);
    m_Cells.SetCellStatus(0, 9, 0x01);
    const auto& view = Aggregated();
    EXPECT_TRUE(view.CanPass(2, 0));
    EXPECT_TRUE(view.CanPass(0, 2));
}

TEST(CellMapView, RadiusBelowOneHasNoCell)
{
    CellManager cells;
    ASSERT_TRUE(cells.Init(10, 10, 1));
    // The smallest and largest int are included because a block side worked out as 2 * radius - 1
    // does not fit an int for either of them.
    for (int radius : {0, -3, std::numeric_limits<int>::min()}) {
        auto view = cells.GetCellMapView(radius);
        // The 7s show that GetCell writes zeros when it fails on such a view, unlike
        // CellManager::GetCell, which can leave -1. Zeros look like a real cell, so the return
        // value must be checked.
        int row = 7, col = 7;
        EXPECT_FALSE(view->GetCell(Vector3(1, 0, 1), row, col));
        EXPECT_EQ(row, 0);
        EXPECT_EQ(col, 0);
        EXPECT_FALSE(view->CanPass(0, 0));
        EXPECT_FALSE(view->IsCellValid(0, 0));
        EXPECT_EQ(view->GetCellCenter(2, 2).X, 0.0f);
        EXPECT_TRUE(view->GetFirstWalkableCell(Vector3(1, 0, 1), Vector3(5, 0, 5)).IsNone());
    }
    auto huge = cells.GetCellMapView(std::numeric_limits<int>::max());
    EXPECT_EQ(huge->MaxRowCount(), 0);
}

TEST(CellMapView, AdjacentCellsInOrderAndInRange)
{
    CellManager cells;
    DrawGrid(cells, {"...", "...", "..."});
    auto view = cells.GetCellMapView(1);
    // The order is part of the contract: row by row, left to right, without the cell itself. At a
    // corner the neighbours outside the view are dropped and the rest keep that order.
    const std::vector<CellPos> inner = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(view->GetCellAdjacent(CellPos(1, 1)), inner);
    const std::vector<CellPos> corner = {{0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(view->GetCellAdjacent(CellPos(0, 0)), corner);
}

TEST(CellMapView, FirstWalkableCell)
{
    CellManager cells;
    DrawGrid(cells, {".....", "##...", "#####", "#####", "#####"});
    auto view = cells.GetCellMapView(1);
    const Vector3 blocked(0.5f, 0, 4.5f);  // row 4, column 0
    // From a passable cell, that cell, whatever the target.
    EXPECT_EQ(view->GetFirstWalkableCell(Vector3(3.5f, 0, 0.5f), blocked), CellPos(0, 3));
    // From a blocked cell toward row 0: the first open cell on the way.
    EXPECT_EQ(view->GetFirstWalkableCell(blocked, Vector3(0.5f, 0, 0.5f)), CellPos(0, 0));
    // The walk from (4, 0) runs diagonally through (3, 1) and (2, 2), both blocked, and reaches
    // the open (1, 3) before the target (0, 4).
    EXPECT_EQ(view->GetFirstWalkableCell(blocked, Vector3(4.5f, 0, 0.5f)), CellPos(1, 3));
    // A target less than one step away: nothing.
    EXPECT_TRUE(view->GetFirstWalkableCell(blocked, Vector3(0.9f, 0, 4.9f)).IsNone());
    // A target far beyond the map ends the walk all the same.
    EXPECT_TRUE(view->GetFirstWalkableCell(blocked, Vector3(0.5f, 0, 1e30f)).IsNone());
}

struct Visits {
    std::vector<CellPos> cells;
    // The visitor returns true to go on and false to stop. With stopAfter 3 it returns false on
    // the third cell, which is still recorded. It captures this object by pointer, so the Visits
    // must stay alive and in place while the visitor is in use.
    MyFunc<int, int, bool> Recorder(int stopAfter = 1 << 30)
    {
        return MyFunc<int, int, bool>([this, stopAfter](int row, int col) {
            cells.emplace_back(row, col);
            return int(cells.size()) < stopAfter;
        });
    }
};

TEST(CellManagerLine, WalksTheCellsASegmentCrosses)
{
    CellManager cells;
    ASSERT_TRUE(cells.Init(20, 20, 1));
    {
        Visits v;
        cells.VisitCellsCrossByLine(Vector3(1.5f, 0, 2.5f), Vector3(4.5f, 0, 2.5f), v.Recorder());
        EXPECT_EQ(v.cells, (std::vector<CellPos>{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    }
    {
        Visits v;
        cells.VisitCellsCrossByLine(Vector3(1.2f, 0, 2.5f), Vector3(1.8f, 0, 2.9f), v.Recorder());
        EXPECT_EQ(v.cells, (std::vector<CellPos>{{2, 1}})) << "ends in one cell: that cell once";
    }
    {
        Visits v;
        cells.VisitCellsCrossByLine(Vector3(4.5f, 0, 6.5f), Vector3(4.5f, 0, 3.5f), v.Recorder());
        EXPECT_EQ(v.cells, (std::vector<CellPos>{{6, 4}, {5, 4}, {4, 4}, {3, 4}}));
    }
    {
        // A diagonal: consecutive cells share a side and ties step along x first.
        Visits v;
        cells.VisitCellsCrossByLine(Vector3(0.5f, 0, 0.5f), Vector3(3.5f, 0, 3.5f), v.Recorder());
        ASSERT_EQ(v.cells.front(), CellPos(0, 0));
        ASSERT_EQ(v.cells.back(), CellPos(3, 3));
        EXPECT_EQ(v.cells[1], CellPos(0, 1));
        for (std::size_t i = 1; i < v.cells.size(); ++i)
            EXPECT_EQ(std::abs(v.cells[i].row - v.cells[i - 1].row) + std::abs(v.cells[i].col - v.cells[i - 1].col), 1);
        // Three steps in each direction plus the starting cell make 3 + 3 + 1 = 7 cells, since no
        // step goes through a corner.
        EXPECT_EQ(v.cells.size(), 7u);
    }
    {
        Visits v;
        cells.VisitCellsCrossByLine(Vector3(0.5f, 0, 0.5f), Vector3(10.5f, 0, 0.5f), v.Recorder(3));
        EXPECT_EQ(v.cells.size(), 3u) << "the visitor stops the walk";
    }
    {
        Visits v;
        // The grid is 21 columns wide, so X 50.5 is outside. The line is not clipped: even the
        // cells inside the grid go unvisited.
        cells.VisitCellsCrossByLine(Vector3(0.5f, 0, 0.5f), Vector3(50.5f, 0, 0.5f), v.Recorder());
        EXPECT_TRUE(v.cells.empty()) << "an end outside the grid: no visit";
    }
}

TEST(CellManagerLine, CutsOffAfter500CellsWithAnErrorLine)
{
    CellManager cells;
    // 701 columns make room for a line of 651 cells, so both ends are valid and only the limit can
    // end the walk.
    ASSERT_TRUE(cells.Init(700, 2, 1));
    LogCapture log;
    Visits v;
    cells.VisitCellsCrossByLine(Vector3(0.5f, 0, 0.5f), Vector3(650.5f, 0, 0.5f), v.Recorder());
    EXPECT_EQ(v.cells.size(), 500u);
    const auto errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The message gives c:500 because columns 0 to 499 were visited and 500 would have been next.
    EXPECT_EQ(errors[0].rfind(
                  "[Error]:VisitCellsCrossByLine(0.5, 0, 0.5 -> 650.5, 0, 0.5) c:500 cend:650 dc:1 r:0 rend:0 dr:0", 0),
              0u)
        << errors[0];
}

}

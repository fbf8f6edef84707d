/*
 * Validates the size of a new grid, builds its status bytes, and only then lets Commit replace the
 * old grid, so a refused size or header leaves the grid in memory untouched. Init by file name
 * hands the bytes it read to InitFromBytes, and Clear commits an empty grid. The pass bits, the
 * cached views and the version all depend on the status bytes: Commit renews them together, while
 * SetCellStatus updates one bit and the version but leaves the cached views in place. GetCell
 * turns world positions into cells through TruncCell.
 */
#include "SpatialSystem/CellManager.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/LogSystem.h"
#include "SpatialSystem/CellMapView.h"

using ScriptRuntime::Vector3;

namespace {
// Assembles the value from the last byte down to the first, so the result does not depend on the
// byte order of the machine. The caller must provide eight readable bytes.
double ReadLittleEndianDouble(const std::uint8_t* bytes)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    return std::bit_cast<double>(bits);
}

// The value narrowed to float, refused unless it is a positive finite
// number that stays positive as a float.
float PositiveSize(double value, const char* what)
{
    // The second test catches doubles too small for a float: 1e-50 is positive and finite but
    // narrows to 0, which would later be a zero divisor as a cell width.
    if (!(std::isfinite(value) && value > 0.0 && value <= double(FLT_MAX)) || !(float(value) > 0.0f))
        throw FormatException(StringFormat("the {0} {1} is not a positive size", what, value));
    return float(value);
}

// Rows or columns for an extent: trunc(extent / cell width) + 1.
std::int32_t CellCount(float extent, float cellWidth, const char* what)
{
    const float quotient = extent / cellWidth;
    // Tested before the cast, because converting an infinite or huge quotient to an integer is
    // undefined. A quotient below 9999 gives a count of at most 9999.
    if (!(quotient < float(CellManager::c_MaxGridSide - 1)))
        throw FormatException(StringFormat("the {0} {1} with cell width {2} makes more than {3} cells", what, extent,
                                           cellWidth, CellManager::c_MaxGridSide));
    return std::int32_t(quotient) + 1;
}
}

// Casting a float outside the int range is undefined, hence the clamps on both sides. Truncation
// is not floor: -0.5 gives 0, so a position less than one cell below zero still falls in cell 0.
std::int32_t CellManager::TruncCell(float quotient)
{
    if (std::isnan(quotient))
        return -1;
    constexpr float limit = 2147483520.0f;  // the largest float below 2^31
    if (quotient >= limit)
        return std::numeric_limits<std::int32_t>::max();
    if (quotient <= -limit)
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(quotient);
}

// Throws FormatException for a bad value. With cell width 2, a 100 x 50 map gets 51 columns and 26
// rows; a 99 x 50 map gets 50 columns, an even count, and so 27 rows.
CellManager::GridSize CellManager::SizeGrid(double width, double height, double cellwidth)
{
    GridSize size;
    size.width = PositiveSize(width, "map width");
    size.height = PositiveSize(height, "map height");
    size.cellWidth = PositiveSize(cellwidth, "cell width");
    size.rows = CellCount(size.height, size.cellWidth, "map height");
    size.cols = CellCount(size.width, size.cellWidth, "map width");
    // The map editor writes one more row when the column count is even.
    if (size.cols % 2 == 0)
        ++size.rows;
    // Checked after the extra row is added, so that row counts towards the limit too.
    if (std::int64_t(size.rows) * size.cols > c_MaxCellCount)
        throw FormatException(
            StringFormat("a grid of {0} x {1} cells is larger than {2} cells", size.rows, size.cols, c_MaxCellCount));
    return size;
}

// Expects exactly rows x cols status bytes, since every later look-up indexes by these counts
// without checking the vector's size.
void CellManager::Commit(const GridSize& size, std::vector<std::uint8_t> cells)
{
    m_MapWidth = size.width;
    m_MapHeight = size.height;
    m_CellWidth = size.cellWidth;
    m_MaxRow = size.rows;
    m_MaxCol = size.cols;
    m_CellsArr = std::move(cells);
    // Must follow the assignments above: it reads the new bytes with the new row and column
    // counts.
    m_PassBits.Build(GetStatusData(), m_MaxRow, m_MaxCol);
    // Views aggregate the grid they were made on.
    m_CellMapViews.Clear();
    ++m_Version;
}

bool CellManager::Init(float width, float height, float cellwidth)
{
    // A failed allocation of the cells is caught here as well as a refused size; both happen
    // before Commit touches a member.
    try {
        const GridSize size = SizeGrid(width, height, cellwidth);
        Commit(size, std::vector<std::uint8_t>(std::size_t(size.rows) * std::size_t(size.cols), 0));
        return true;
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "CellManager.Init: {0}\n{1}");
        return false;
    }
}

bool CellManager::Init(const std::string& filename)
{
    if (!FileReaderProxy::Exists(filename))
        return false;
    std::error_code error;
    // Asks for the size before reading, so that an oversized file is never brought into memory.
    // The most accepted is 24 + 67108864 bytes. When the size cannot be determined, the check is
    // skipped and the read below decides.
    const std::uintmax_t fileSize = std::filesystem::file_size(filename, error);
    if (!error && fileSize > c_HeaderSize + std::uintmax_t(c_MaxCellCount)) {
        LogSystem::Error("{0}\n{1}",
                         StringFormat("cell map {0}: a file of {1} bytes is larger than any grid", filename, fileSize),
                         CurrentStackTrace());
        return false;
    }
    const auto bytes = FileReaderProxy::ReadFileAsArray(filename);
    if (!bytes)
        return false;
    return InitFromBytes(*bytes, filename);
}

bool CellManager::InitFromBytes(std::span<const std::uint8_t> bytes, const std::string& name)
{
    try {
        if (bytes.size() < c_HeaderSize)
            throw IOException(StringFormat("cell map {0}: {1} bytes, shorter than the {2}-byte header", name,
                                           bytes.size(), c_HeaderSize));
        GridSize size;
        // Caught and thrown again only to put the map's name in front of the message, as SizeGrid
        // does not know it.
        try {
            size = SizeGrid(ReadLittleEndianDouble(bytes.data()), ReadLittleEndianDouble(bytes.data() + 8),
                            ReadLittleEndianDouble(bytes.data() + 16));
        } catch (const FormatException& e) {
            throw FormatException(StringFormat("cell map {0}: {1}", name, e.Message()));
        }
        // Row by row while the data lasts: cells the file does not reach stay
        // open ground, bytes beyond the last row are ignored.
        const std::size_t cellCount = std::size_t(size.rows) * std::size_t(size.cols);
        // The subtraction cannot wrap, because input shorter than the header has already been
        // refused.
        const std::size_t dataSize = std::min(bytes.size() - c_HeaderSize, cellCount);
        // A file that does not match its header is damaged: it still loads,
        // and the log says where it went wrong.
        if (bytes.size() - c_HeaderSize != cellCount)
            LogSystem::Warn("cell map {0}: {1} status bytes for {2} cells; {3}", name, bytes.size() - c_HeaderSize,
                            cellCount,
                            dataSize < cellCount ? std::string("the cells it lacks are open ground")
                                                 : std::string("the bytes beyond the last row are ignored"));
        // Zero is NOT_BLOCK, hence passable. For an 11 x 11 grid with only 100 status bytes, rows
        // 0 to 8 and the first cell of row 9 come from the file and the other 21 cells stay 0.
        std::vector<std::uint8_t> cells(cellCount, 0);
        std::copy_n(bytes.begin() + c_HeaderSize, dataSize, cells.begin());
        Commit(size, std::move(cells));
        return true;
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "{0}\n{1}");
        return false;
    }
}

// Raises the version although no cell changes, so a path planned on a dropped view counts as out
// of date.
void CellManager::Reset()
{
    m_CellMapViews.Clear();
    ++m_Version;
}

void CellManager::Clear() { Commit(GridSize{}, {}); }

// Row and col are written even when the result is false, so they may then hold indices outside the
// grid. A NaN coordinate ends as -1 and is refused.
bool CellManager::GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const
{
    const float w = m_CellWidth;
    // Without a grid the cell width is 0 and the quotient is infinite or NaN; TruncCell absorbs
    // both, and with zero rows nothing is valid. The limits tested below keep the increment from
    // overflowing.
    row = TruncCell(pos.Z / w);
    // A guard against float rounding just below a cell border.
    if (row > std::numeric_limits<std::int32_t>::min() && row < std::numeric_limits<std::int32_t>::max() &&
        pos.Z - float(row) * w >= w + 0.001f)
        ++row;
    col = TruncCell(pos.X / w);
    if (col > std::numeric_limits<std::int32_t>::min() && col < std::numeric_limits<std::int32_t>::max() &&
        pos.X - float(col) * w >= w + 0.001f)
        ++col;
    return IsCellValid(row, col);
}

// Does not check the indices; the height is always 0. With cell width 2, row 3 and column 1 give x
// = 3, z = 7.
Vector3 CellManager::GetCellCenter(std::int32_t row, std::int32_t col) const
{
    return Vector3(float(col) * m_CellWidth + m_CellWidth / 2.0f, 0.0f, float(row) * m_CellWidth + m_CellWidth / 2.0f);
}

void CellManager::SetCellStatus(std::int32_t row, std::int32_t col, std::uint8_t status)
{
    if (!IsCellValid(row, col))
        return;
    std::uint8_t& cell = m_CellsArr[std::size_t(row) * std::size_t(m_MaxCol) + std::size_t(col)];
    // Writing the same status again leaves the version alone, so planned paths are not made stale
    // for nothing.
    if (cell != status) {
        cell = status;
        m_PassBits.Set(row, col, BlockType::CanPass(status));
        ++m_Version;
    }
}

std::shared_ptr<ICellMapView> CellManager::GetCellMapView(std::int32_t radius)
{
    if (const auto* cached = m_CellMapViews.Find(radius))
        return *cached;
    // The view keeps a reference to this manager, which must therefore outlive every holder of the
    // view. For radius 2 and up, construction scans the grid, which the cache saves on later
    // calls.
    auto view = std::make_shared<CellMapView>(*this, radius);
    m_CellMapViews.Add(radius, view);
    return view;
}

void CellManager::VisitCellsCrossByLine(const Vector3& start, const Vector3& end,
                                        const MyFunc<int, int, bool>& visitor) const
{
    VisitCellsCrossByLineWith(start, end, [&visitor](int row, int col) { return visitor(row, col); });
}

// Reached once 500 cells were visited without arriving at the end or being stopped by the visitor.
// The c and r logged have already stepped on to the next, unvisited cell, and the t values are in
// thousandths of the segment.
void CellManager::LogLongLine(const Vector3& start, const Vector3& end, int c, int cend, int dc, int r, int rend,
                              int dr, float deltaTx, float deltaTz, float minX, float maxX, float minZ, float maxZ,
                              float tx, float tz) const
{
    LogSystem::Error("VisitCellsCrossByLine({0} -> {1}) c:{2} cend:{3} dc:{4} r:{5} rend:{6} dr:{7} deltaTx:{8} "
                     "deltaTz:{9} minX:{10} maxX:{11} minZ:{12} maxZ:{13} tx:{14} tz:{15}",
                     start, end, c, cend, dc, r, rend, dr, deltaTx, deltaTz, minX, maxX, minZ, maxZ, tx, tz);
}

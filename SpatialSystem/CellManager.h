#pragma once
// The walkability grid of one scene: square cells over the ground plane, one
// status byte per cell (see BlockType).  World x maps to the column and
// world z to the row; row 0 is the smallest z, column 0 the smallest x.
//
// The cell map file is binary and little-endian: three doubles (map width
// along x, map height along z, cell width), then one status byte per cell,
// row 0 first, each row GetMaxCol() bytes from column 0.  The row and
// column counts follow from the three values (see Init).  A file is taken
// whole or not at all: a short file, a header with a size that is not a
// positive finite number or that makes a grid larger than the limits below,
// or a byte count that does not match the header is refused with an error
// and the grid in memory stays as it was.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/MyDictionary.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/PassBits.h"

class CellManager {
public:
    using Vector3 = ScriptRuntime::Vector3;

    // Limits of a grid: rows and columns stay below the 10000 that map
    // patches can address, and the grid below 64 MiB.
    static constexpr std::int32_t c_MaxGridSide = 10000;
    static constexpr std::int64_t c_MaxCellCount = std::int64_t(1) << 26;
    static constexpr std::size_t c_HeaderSize = 24;
    // Walks of VisitCellsCrossByLine stop after this many cells.
    static constexpr int c_MaxLineCells = 500;

    CellManager() = default;
    CellManager(const CellManager&) = delete;
    CellManager& operator=(const CellManager&) = delete;

    // A new open grid for the given extents.  rows = trunc(height / cell
    // width) + 1 and cols = trunc(width / cell width) + 1, with one more row
    // when cols comes out even.  Sizes that are not positive finite numbers
    // or that exceed the limits are refused with an error (false) and the
    // grid stays as it was.
    bool Init(float width, float height, float cellwidth);
    // Loads a cell map file through FileReaderProxy.  False when the file
    // does not exist (silently) or cannot be read or is refused (with an
    // error line).
    bool Init(const std::string& filename);
    // Loads a cell map from the bytes of a whole file; name is for the log.
    bool InitFromBytes(std::span<const std::uint8_t> bytes, const std::string& name);
    // Empties the cache of views; the grid and its size stay.
    void Reset();
    // Drops the grid: no cell is valid, as in a new manager.
    void Clear();

    bool GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const;
    Vector3 GetCellCenter(std::int32_t row, std::int32_t col) const;
    bool IsCellValid(std::int32_t row, std::int32_t col) const
    {
        return row >= 0 && row < m_MaxRow && col >= 0 && col < m_MaxCol;
    }
    // 65 (BlockType::OUT_OF_MAP) outside the grid.
    std::uint8_t GetCellStatus(std::int32_t row, std::int32_t col) const
    {
        return IsCellValid(row, col) ? m_CellsArr[std::size_t(row) * std::size_t(m_MaxCol) + std::size_t(col)]
                                     : BlockType::OUT_OF_MAP;
    }
    // Ignored outside the grid.  Views of radius >= 2 made earlier keep the
    // statuses they aggregated.
    void SetCellStatus(std::int32_t row, std::int32_t col, std::uint8_t status);
    // Rises whenever the grid, a cell status or the views change, so that a
    // path planned on the map can tell it is out of date.
    std::uint64_t GetVersion() const { return m_Version; }

    // The cached view of that radius, made on first use.  A view stays
    // usable as long as its holder keeps it, but after Reset or a new grid
    // the manager hands out new ones.
    std::shared_ptr<ICellMapView> GetCellMapView(std::int32_t radius);

    std::int32_t GetMaxRow() const { return m_MaxRow; }
    std::int32_t GetMaxCol() const { return m_MaxCol; }
    float GetMapWidth() const { return m_MapWidth; }
    float GetMapHeight() const { return m_MapHeight; }
    float GetCellWidth() const { return m_CellWidth; }
    bool HasGrid() const { return !m_CellsArr.empty(); }
    // The status bytes, row-major with GetMaxCol() to a row; null without a grid.
    const std::uint8_t* GetStatusData() const { return m_CellsArr.empty() ? nullptr : m_CellsArr.data(); }
    // The passability of the status bytes as bits, kept in step with them.
    const PassBits& GetPassBits() const { return m_PassBits; }

    // Truncation toward zero of a cell coordinate, clamped to the int range
    // (NaN gives -1, which no grid holds).
    static std::int32_t TruncCell(float quotient);

    // Calls visitor(row, col) for each cell that the segment crosses, from
    // the start cell on, until the visitor returns false or the end cell is
    // reached; consecutive cells share a side.  Nothing is visited when an
    // end lies outside the grid; a walk is cut off after 500 cells with an
    // error line.
    void VisitCellsCrossByLine(const Vector3& start, const Vector3& end, const MyFunc<int, int, bool>& visitor) const;

    template <class F>
    void VisitCellsCrossByLineWith(const Vector3& start, const Vector3& end, F&& visitor) const;

private:
    struct GridSize {
        float width = 0, height = 0, cellWidth = 0;
        std::int32_t rows = 0, cols = 0;
    };
    // Validates the three values and computes the grid size; throws on bad values.
    static GridSize SizeGrid(double width, double height, double cellwidth);
    void Commit(const GridSize& size, std::vector<std::uint8_t> cells);
    void LogLongLine(const Vector3& start, const Vector3& end, int c, int cend, int dc, int r, int rend, int dr,
                     float deltaTx, float deltaTz, float minX, float maxX, float minZ, float maxZ, float tx,
                     float tz) const;

    float m_MapWidth = 0.0f;
    float m_MapHeight = 0.0f;
    float m_CellWidth = 0.0f;
    std::int32_t m_MaxRow = 0;
    std::int32_t m_MaxCol = 0;
    std::vector<std::uint8_t> m_CellsArr;
    PassBits m_PassBits;
    MyDictionary<std::int32_t, std::shared_ptr<ICellMapView>> m_CellMapViews;
    std::uint64_t m_Version = 0;
};

template <class F>
void CellManager::VisitCellsCrossByLineWith(const Vector3& start, const Vector3& end, F&& visitor) const
{
    std::int32_t row = 0, col = 0;
    if (!GetCell(start, row, col) || !GetCell(end, row, col))
        return;
    const float w = m_CellWidth;
    int r = TruncCell(start.Z / w);
    int c = TruncCell(start.X / w);
    const int rend = TruncCell(end.Z / w);
    const int cend = TruncCell(end.X / w);
    const int dc = cend > c ? 1 : (cend < c ? -1 : 0);
    const int dr = rend > r ? 1 : (rend < r ? -1 : 0);
    if (dc == 0 && dr == 0) {
        visitor(r, c);
        return;
    }
    constexpr float largest = 3.40282347e+38f;
    const float lenX = end.X > start.X ? end.X - start.X : start.X - end.X;
    const float lenZ = end.Z > start.Z ? end.Z - start.Z : start.Z - end.Z;
    float deltaTx = lenX == 0.0f ? largest : w / lenX;
    float deltaTz = lenZ == 0.0f ? largest : w / lenZ;
    const float minX = w * std::floor(start.X / w);
    const float maxX = minX + w;
    const float minZ = w * std::floor(start.Z / w);
    const float maxZ = minZ + w;
    float tx = dc > 0 ? (maxX - start.X) / lenX : (dc < 0 ? (start.X - minX) / lenX : largest);
    float tz = dr > 0 ? (maxZ - start.Z) / lenZ : (dr < 0 ? (start.Z - minZ) / lenZ : largest);
    // The t values are kept in thousandths of the segment.
    deltaTx *= 1000.0f;
    deltaTz *= 1000.0f;
    tx *= 1000.0f;
    tz *= 1000.0f;
    for (int i = 0; i < c_MaxLineCells; ++i) {
        if (!visitor(r, c))
            return;
        if (tz >= tx) {
            if (c == cend)
                return;
            c += dc;
            tx += deltaTx;
        } else {
            if (r == rend)
                return;
            r += dr;
            tz += deltaTz;
        }
    }
    LogLongLine(start, end, c, cend, dc, r, rend, dr, deltaTx, deltaTz, minX, maxX, minZ, maxZ, tx, tz);
}

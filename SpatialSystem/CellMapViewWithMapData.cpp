/*
 * Condenses square blocks of grid cells into one status byte each, once, in the constructor.
 * InitCellAttr fills the bytes and then derives the pass bits from them; the status queries read
 * only that snapshot, so later changes to the grid do not reach it. Positions and block
 * coordinates are computed from the sizes taken at construction.
 */
#include "SpatialSystem/CellMapViewWithMapData.h"

#include <algorithm>

#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/ViewSizing.h"

using ScriptRuntime::Vector3;

// The integer divisions drop an incomplete block at the far edge: 50 rows at 3 cells per block
// give 16 view rows, and the last 2 grid rows belong to no view cell.
CellMapViewWithMapData::CellMapViewWithMapData(const CellManager& cellMgr, std::int32_t radius)
    : m_CellMgr(cellMgr)
    , m_Radius(radius)
    , m_CellNumPerCellView(ViewSizing::CellNumPerCellView(radius))
    , m_MaxRowCount(cellMgr.GetMaxRow() / m_CellNumPerCellView)
    , m_MaxColCount(cellMgr.GetMaxCol() / m_CellNumPerCellView)
    , m_RadiusLength(cellMgr.GetCellWidth() * float(m_CellNumPerCellView) * 0.5f)
{
    InitCellAttr();
}

// A position on the dropped far edge is refused here even though the grid itself has a cell there.
bool CellMapViewWithMapData::GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const
{
    const float side = 2.0f * m_RadiusLength;
    row = CellManager::TruncCell(pos.Z / side);
    col = CellManager::TruncCell(pos.X / side);
    return IsCellValid(row, col);
}

Vector3 CellMapViewWithMapData::GetCellCenter(std::int32_t row, std::int32_t col) const
{
    const float side = 2.0f * m_RadiusLength;
    return Vector3(float(col) * side + side / 2.0f, 0.0f, float(row) * side + side / 2.0f);
}

bool CellMapViewWithMapData::CanPass(std::int32_t row, std::int32_t col) const
{
    return BlockType::CanPass(GetCellStatus(row, col));
}

std::uint8_t CellMapViewWithMapData::GetCellStatus(std::int32_t row, std::int32_t col) const
{
    if (!IsCellValid(row, col))
        return BlockType::OUT_OF_MAP;
    return m_CellAttrs[std::size_t(row) * std::size_t(m_MaxColCount) + std::size_t(col)];
}

// For radius 2 and up a real centre is at least (1, 1), so the (0, 0) of an invalid cell cannot be
// mistaken for one. With 3 cells per block and radius 2, view cell (1, 0) has its centre at grid
// cell (4, 1).
CellPos CellMapViewWithMapData::GetCoveredOriginalCenterCell(std::int32_t row, std::int32_t col) const
{
    if (!IsCellValid(row, col))
        return CellPos();
    const std::int32_t n = m_CellNumPerCellView;
    return CellPos(row * n + m_Radius - 1, col * n + m_Radius - 1);
}

std::vector<CellPos> CellMapViewWithMapData::GetCoveredOriginalCells(std::int32_t row, std::int32_t col) const
{
    std::vector<CellPos> cells;
    if (!IsCellValid(row, col))
        return cells;
    const std::int32_t n = m_CellNumPerCellView;
    cells.reserve(std::size_t(n) * std::size_t(n));
    // With n = 3, view cell (1, 2) covers rows 3 to 5 and columns 6 to 8.
    for (std::int32_t r = row * n; r < row * n + n; ++r)
        for (std::int32_t c = col * n; c < col * n + n; ++c)
            cells.emplace_back(r, c);
    return cells;
}

void CellMapViewWithMapData::InitCellAttr()
{
    // Leaves m_CellAttrs empty, which makes GetStatusData and GetPassBits return null.
    if (m_MaxRowCount <= 0 || m_MaxColCount <= 0)
        return;
    m_CellAttrs.assign(std::size_t(m_MaxRowCount) * std::size_t(m_MaxColCount), 0);
    const std::int32_t n = m_CellNumPerCellView;
    for (std::int32_t vr = 0; vr < m_MaxRowCount; ++vr) {
        for (std::int32_t vc = 0; vc < m_MaxColCount; ++vc) {
            const CellPos centre = GetCoveredOriginalCenterCell(vr, vc);
            const std::uint8_t centreStatus = m_CellMgr.GetCellStatus(centre.row, centre.col);
            std::uint8_t type = BlockType::GetBlockType(centreStatus);
            std::uint8_t subType = BlockType::GetBlockSubType(centreStatus);
            std::uint8_t level = BlockType::GetBlockLevel(centreStatus);
            std::uint8_t blinding = 0;
            // Passable only when every covered cell is open or every one has
            // the passable sub-type; blinding when any is; the centre's
            // level unless that is 0x40.
            for (std::int32_t r = vr * n; r < vr * n + n; ++r) {
                for (std::int32_t c = vc * n; c < vc * n + n; ++c) {
                    const std::uint8_t status = m_CellMgr.GetCellStatus(r, c);
                    // The passable sub-type is the largest masked value, so the minimum keeps it
                    // only if all cells have it. Eight cells of 0x00 and one of 0x0D combine to
                    // type 1 with sub-type 0: blocked, although each cell alone can be passed.
                    subType = std::min(subType, BlockType::GetBlockSubType(status));
                    if (type == 0)
                        type = BlockType::GetBlockType(status);
                    if (blinding != BlockType::BLINDING_MASK)
                        blinding = BlockType::GetBlockBlinding(status);
                    // Keeps replacing 0x40 until another level turns up: a centre of 0x40 followed
                    // by cells of 0x40 and 0x20 ends as 0x20. If all are 0x40, it stays.
                    if (level == 0x40)
                        level = BlockType::GetBlockLevel(status);
                }
            }
            // The four parts occupy separate bits, so joining them gives an ordinary status byte:
            // 0x20, 0x10, 0 and 1 make 0x31.
            m_CellAttrs[std::size_t(vr) * std::size_t(m_MaxColCount) + std::size_t(vc)] =
                std::uint8_t(level | blinding | subType | type);
        }
    }
    // Runs after the last byte is written, since the bits are taken from the finished array.
    m_PassBits.Build(m_CellAttrs.data(), m_MaxRowCount, m_MaxColCount);
}

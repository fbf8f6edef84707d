/*
 * Routes each query by radius: 1 goes straight to the manager's live grid, 2 and up to an
 * aggregated copy built in the constructor, and anything lower gets the answer for no cell. Radius
 * 1 therefore sees later status changes, while larger radii keep what they aggregated. The row and
 * column counts are fixed at construction in either case.
 */
#include "SpatialSystem/CellMapView.h"

#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/ViewSizing.h"

using ScriptRuntime::Vector3;

// Members initialise in declaration order, so m_CellNumPerCellView must stay declared ahead of the
// counts that divide by it.
CellMapView::CellMapView(const CellManager& cellMgr, std::int32_t radius)
    : m_CellMgr(cellMgr)
    , m_Radius(radius)
    , m_CellNumPerCellView(ViewSizing::CellNumPerCellView(radius))
    , m_MaxRowCount(cellMgr.GetMaxRow() / m_CellNumPerCellView)
    , m_MaxColCount(cellMgr.GetMaxCol() / m_CellNumPerCellView)
    , m_RadiusLength(cellMgr.GetCellWidth() * float(m_CellNumPerCellView) * 0.5f)
{
    if (radius >= 2)
        m_Delegation = std::make_unique<CellMapViewWithMapData>(cellMgr, radius);
}

bool CellMapView::GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const
{
    if (m_Radius == 1)
        return m_CellMgr.GetCell(pos, row, col);
    if (m_Delegation)
        return m_Delegation->GetCell(pos, row, col);
    // The zeros only give the outputs a defined value; callers must go by the returned false,
    // since (0, 0) looks like a real cell.
    row = 0;
    col = 0;
    return false;
}

Vector3 CellMapView::GetCellCenter(std::int32_t row, std::int32_t col) const
{
    if (m_Radius == 1)
        return m_CellMgr.GetCellCenter(row, col);
    if (m_Delegation)
        return m_Delegation->GetCellCenter(row, col);
    return Vector3();
}

bool CellMapView::CanPass(std::int32_t row, std::int32_t col) const
{
    if (m_Radius == 1)
        return BlockType::CanPass(m_CellMgr.GetCellStatus(row, col));
    if (m_Delegation)
        return m_Delegation->CanPass(row, col);
    return false;
}

const std::uint8_t* CellMapView::GetStatusData() const
{
    // The pointer leads into the manager's own storage, so it must be fetched again after a new
    // grid is loaded.
    if (m_Radius == 1) {
        // A view kept across a new grid of another size reads it through
        // the checked accessors only.
        if (m_CellMgr.GetMaxRow() != m_MaxRowCount || m_CellMgr.GetMaxCol() != m_MaxColCount)
            return nullptr;
        return m_CellMgr.GetStatusData();
    }
    return m_Delegation ? m_Delegation->GetStatusData() : nullptr;
}

const PassBits* CellMapView::GetPassBits() const
{
    // Reuses the checks of GetStatusData, so bits and bytes are available or missing together.
    if (m_Radius == 1)
        return GetStatusData() != nullptr ? &m_CellMgr.GetPassBits() : nullptr;
    return m_Delegation ? m_Delegation->GetPassBits() : nullptr;
}

std::uint8_t CellMapView::GetCellStatus(std::int32_t row, std::int32_t col) const
{
    if (m_Radius == 1)
        return m_CellMgr.GetCellStatus(row, col);
    if (m_Delegation)
        return m_Delegation->GetCellStatus(row, col);
    return BlockType::OUT_OF_MAP;
}

#pragma once
// The view of one radius that the cell manager hands out.  Radius 1 reads
// the grid itself; radius r >= 2 delegates to an aggregated view; a radius
// below 1 has no valid cell.

#include <cstdint>
#include <memory>

#include "SpatialSystem/CellMapViewWithMapData.h"
#include "SpatialSystem/ICellMapView.h"

class CellManager;

class CellMapView : public ICellMapView {
public:
    CellMapView(const CellManager& cellMgr, std::int32_t radius);

    float RadiusLength() const override { return m_RadiusLength; }
    std::int32_t MaxRowCount() const override { return m_MaxRowCount; }
    std::int32_t MaxColCount() const override { return m_MaxColCount; }
    bool IsCellValid(std::int32_t row, std::int32_t col) const override
    {
        return row >= 0 && row < m_MaxRowCount && col >= 0 && col < m_MaxColCount;
    }
    bool GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const override;
    Vector3 GetCellCenter(std::int32_t row, std::int32_t col) const override;
    using ICellMapView::CanPass;
    bool CanPass(std::int32_t row, std::int32_t col) const override;
    const std::uint8_t* GetStatusData() const override;
    const PassBits* GetPassBits() const override;

    std::int32_t GetRadius() const { return m_Radius; }
    std::int32_t GetCellNumPerCellView() const { return m_CellNumPerCellView; }
    // The status the view reads for a view cell: the grid's for radius 1,
    // the aggregated one for radius >= 2, 65 otherwise.
    std::uint8_t GetCellStatus(std::int32_t row, std::int32_t col) const;
    const CellMapViewWithMapData* GetDelegation() const { return m_Delegation.get(); }

private:
    const CellManager& m_CellMgr;
    std::int32_t m_Radius;
    std::int32_t m_CellNumPerCellView;
    std::int32_t m_MaxRowCount;
    std::int32_t m_MaxColCount;
    float m_RadiusLength;
    std::unique_ptr<CellMapViewWithMapData> m_Delegation;
};

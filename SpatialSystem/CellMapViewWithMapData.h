#pragma once
// A view of radius r >= 2 with one aggregated status byte per view cell,
// computed once when the view is made.

#include <cstdint>
#include <vector>

#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/PassBits.h"

class CellManager;

class CellMapViewWithMapData : public ICellMapView {
public:
    CellMapViewWithMapData(const CellManager& cellMgr, std::int32_t radius);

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
    const std::uint8_t* GetStatusData() const override { return m_CellAttrs.empty() ? nullptr : m_CellAttrs.data(); }
    const PassBits* GetPassBits() const override { return m_CellAttrs.empty() ? nullptr : &m_PassBits; }

    // The aggregated status; 65 outside the view.
    std::uint8_t GetCellStatus(std::int32_t row, std::int32_t col) const;
    // The grid cell at the centre of a view cell; (0, 0) for an invalid one.
    CellPos GetCoveredOriginalCenterCell(std::int32_t row, std::int32_t col) const;
    // The grid cells a view cell covers, row by row; none for an invalid one.
    std::vector<CellPos> GetCoveredOriginalCells(std::int32_t row, std::int32_t col) const;

private:
    void InitCellAttr();

    const CellManager& m_CellMgr;
    std::int32_t m_Radius;
    std::int32_t m_CellNumPerCellView;
    std::int32_t m_MaxRowCount;
    std::int32_t m_MaxColCount;
    float m_RadiusLength;
    std::vector<std::uint8_t> m_CellAttrs;
    PassBits m_PassBits;
};

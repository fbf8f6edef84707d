#pragma once
// A view of a scene's cell grid for one body radius.  Radius 1 is the grid
// itself; radius r >= 2 groups blocks of (2r - 1) x (2r - 1) grid cells into
// one view cell, so that a wide body can be routed on the coarser grid.

#include <cstdint>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/CellPos.h"

class PassBits;

class ICellMapView {
public:
    using Vector3 = ScriptRuntime::Vector3;

    virtual ~ICellMapView() = default;

    // Half the side of one view cell, in world units.
    virtual float RadiusLength() const = 0;
    virtual std::int32_t MaxRowCount() const = 0;
    virtual std::int32_t MaxColCount() const = 0;
    virtual bool IsCellValid(std::int32_t row, std::int32_t col) const = 0;
    // The view cell that contains pos; row and col are written even when
    // the cell is not valid.
    virtual bool GetCell(const Vector3& pos, std::int32_t& row, std::int32_t& col) const = 0;
    virtual Vector3 GetCellCenter(std::int32_t row, std::int32_t col) const = 0;
    // The in-range neighbours in the order (r-1, c-1), (r-1, c), (r-1, c+1),
    // (r, c-1), (r, c+1), (r+1, c-1), (r+1, c), (r+1, c+1); passability is
    // not checked.
    virtual std::vector<CellPos> GetCellAdjacent(const CellPos& center) const;
    virtual bool CanPass(std::int32_t row, std::int32_t col) const = 0;
    // CanPass of the cell GetCell gives for pos, whatever its validity.
    virtual bool CanPass(const Vector3& pos) const;
    // The first passable view cell on the way from one point toward
    // another, or (-1, -1).
    virtual CellPos GetFirstWalkableCell(const Vector3& from, const Vector3& to) const;
    // The view's status bytes, row-major with MaxColCount() to a row, for a
    // reader that scans many cells (the path search); null when the view
    // keeps none.  Valid while the grid behind the view is unchanged.
    virtual const std::uint8_t* GetStatusData() const { return nullptr; }
    // The same passability as bits by row and by column, for the search's
    // straight scans; null when the view keeps none.  Valid as long as
    // GetStatusData is.
    virtual const PassBits* GetPassBits() const { return nullptr; }
};

/*
 * Builds the default queries of a cell grid view from the view's own virtual calls: neighbours
 * clipped to the grid, passability at a world position, and a straight walk to the first passable
 * cell. World positions become cells through GetCell and go back through GetCellCenter, so a
 * subclass's versions of those two decide the results. Nothing is kept between calls.
 */
#include "SpatialSystem/ICellMapView.h"

#include <cmath>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Shapes/Geometry.h"

using ScriptRuntime::Vector3;

std::vector<CellPos> ICellMapView::GetCellAdjacent(const CellPos& center) const
{
    static constexpr int c_Offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    std::vector<CellPos> cells;
    cells.reserve(8);
    for (const auto& offset : c_Offsets) {
        // Widened to 64 bits so that a neighbour of a cell at the int32 limit cannot overflow
        // before the range test.
        const std::int64_t r = std::int64_t(center.row) + offset[0];
        const std::int64_t c = std::int64_t(center.col) + offset[1];
        if (r >= 0 && c >= 0 && r < MaxRowCount() && c < MaxColCount())
            cells.emplace_back(std::int32_t(r), std::int32_t(c));
    }
    return cells;
}

bool ICellMapView::CanPass(const Vector3& pos) const
{
    std::int32_t row = 0, col = 0;
    GetCell(pos, row, col);
    return CanPass(row, col);
}

CellPos ICellMapView::GetFirstWalkableCell(const Vector3& from, const Vector3& to) const
{
    std::int32_t fromRow = 0, fromCol = 0;
    GetCell(from, fromRow, fromCol);
    if (CanPass(fromRow, fromCol))
        return CellPos(fromRow, fromCol);
    std::int32_t toRow = 0, toCol = 0;
    GetCell(to, toRow, toCol);
    // The walk joins cell centres, not the given points, so two points in one blocked cell give no
    // steps.
    Vector3 pos = GetCellCenter(fromRow, fromCol);
    const Vector3 target = GetCellCenter(toRow, toCol);
    const float step = 2.0f * RadiusLength();
    const float angle =
        Geometry::GetYAngle(ScriptRuntime::Vector2(pos.X, pos.Z), ScriptRuntime::Vector2(target.X, target.Z));
    const float steps = Geometry::Distance(pos, target) / step;
    // A walk from a start inside the view leaves it after at most about
    // rows + cols steps; the bound keeps far-off or broken positions from
    // looping without end.
    const double maxSteps = 2.0 * (double(MaxRowCount()) + double(MaxColCount())) + 4.0;
    // A distance of 3.7 cell sides gives three steps; a zero or non-finite one gives none, and the
    // result is CellPos::None().
    const double k = std::isfinite(steps) && steps > 0.0f ? std::min(std::trunc(double(steps)), maxSteps) : 0.0;
    const float dx = std::sin(angle) * step;
    const float dz = std::cos(angle) * step;
    for (std::int64_t i = 0; i < std::int64_t(k); ++i) {
        pos.X += dx;
        pos.Z += dz;
        std::int32_t row = 0, col = 0;
        GetCell(pos, row, col);
        if (CanPass(row, col))
            return CellPos(row, col);
    }
    return CellPos::None();
}

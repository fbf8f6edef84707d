// The cell map and map patch readers on arbitrary bytes.  The first byte
// chooses what the rest is: 0 a cell map file, 1 a patch file, 2 a cell map
// whose length is the next two bytes (little-endian) followed by a patch to
// apply to it.  A loaded grid is then queried through its views.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "SpatialSystem/MapPatchParser.h"

namespace {

void Exercise(CellManager& cells)
{
    if (!cells.HasGrid())
        return;
    const float w = cells.GetMapWidth();
    const float h = cells.GetMapHeight();
    for (int radius = 0; radius <= 3; ++radius) {
        auto view = cells.GetCellMapView(radius);
        const ScriptRuntime::Vector3 from(w * 0.1f, 0, h * 0.1f);
        const ScriptRuntime::Vector3 to(w * 0.9f, 0, h * 0.8f);
        const CellPos start = view->GetFirstWalkableCell(from, to);
        std::int32_t row = 0, col = 0;
        view->GetCell(to, row, col);
        if (!start.IsNone())
            PathFinder::FindPath(*view, start, CellPos(row, col));
    }
    cells.VisitCellsCrossByLineWith(ScriptRuntime::Vector3(0, 0, 0), ScriptRuntime::Vector3(w, 0, h),
                                    [&cells](int r, int c) { return cells.GetCellStatus(r, c) != 0xFF; });
}

// As the spatial system applies a patch: cells outside the grid are skipped.
void ApplyPatch(CellManager& cells, const MapPatchParser& patch)
{
    patch.VisitPatches(MyAction<int, int, std::uint8_t>([&cells](int row, int col, std::uint8_t status) {
        if (cells.IsCellValid(row, col))
            cells.SetCellStatus(row, col, status);
    }));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        CellManager cells;
        cells.InitFromBytes(rest, "fuzz.map");
        Exercise(cells);
        break;
    }
    case 1: {
        MapPatchParser patch;
        patch.LoadFromBytes(rest, "fuzz.patch");
        std::size_t changes = 0;
        patch.VisitPatches(MyAction<int, int, std::uint8_t>([&changes](int, int, std::uint8_t) { ++changes; }));
        break;
    }
    default: {
        if (rest.size() < 2)
            return 0;
        const std::size_t mapSize = std::min<std::size_t>(rest[0] | (rest[1] << 8), rest.size() - 2);
        CellManager cells;
        if (!cells.InitFromBytes(rest.subspan(2, mapSize), "fuzz.map"))
            return 0;
        MapPatchParser patch;
        if (patch.LoadFromBytes(rest.subspan(2 + mapSize), "fuzz.patch"))
            ApplyPatch(cells, patch);
        Exercise(cells);
        break;
    }
    }
    return 0;
}

/*
 * Answers questions about the scene the loading side is heading for by taking its id and looking
 * up its table row. Nothing is cached, so every call follows the current target id, and LoadCells
 * fills a grid the caller owns.
 */
#include "GfxModule/Scene/ShownScene.h"

#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/HomePath.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/MapPatchParser.h"

namespace ShownScene {

std::int32_t Id() { return GfxSystem::Instance().Loading().TargetSceneId(); }

const Data_SceneConfig* Row() { return SceneConfigProvider::Instance().GetSceneConfigById(Id()); }

bool IsPureClient()
{
    // The type column's pure-client kind.
    constexpr int c_PureClientType = 0;
    const Data_SceneConfig* row = Row();
    return row == nullptr || row->m_Type == c_PureClientType;
}

bool LoadCells(CellManager& cells)
{
    cells.Clear();
    // Looked up after the clear, so an early return leaves no cells of a previous scene behind.
    const Data_SceneConfig* row = Row();
    if (row == nullptr || row->m_BlockInfoFile.empty())
        return false;
    if (!cells.Init(HomePath::GetAbsolutePath(row->m_BlockInfoFile)))
        return false;
    // The world logs the patch's changes that miss the grid; here they are
    // only left out.
    MapPatchParser patch;
    // The patch is optional: without one the base grid stands as loaded. It lies beside the map,
    // its name being the map's with ".patch" added.
    if (patch.Load(HomePath::GetAbsolutePath(row->m_BlockInfoFile + ".patch")))
        patch.VisitPatches(MyAction<int, int, std::uint8_t>([&cells](int cellRow, int col, std::uint8_t status) {
            if (cells.IsCellValid(cellRow, col))
                cells.SetCellStatus(cellRow, col, status);
        }));
    return cells.HasGrid();
}

}

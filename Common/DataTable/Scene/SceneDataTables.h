#pragma once
// The scene tables loaded at launch, as the start-up's loader sees them.
// Each scene's own tables are loaded when it is entered
// (SceneConfigProvider::LoadSceneConfig).

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> SceneDataTables();

#pragma once
// The scene the graphics side shows, or is loading, as the main thread knows
// it: the id it was asked to load and that scene's table row.  The scene
// components read these on the main thread instead of the logic thread's
// world, which changes its scene on its own thread.

#include <cstdint>

class CellManager;
class Data_SceneConfig;

namespace ShownScene {

// The scene last asked for (0 before the first).
std::int32_t Id();
// Its row of the scene table, or null.
const Data_SceneConfig* Row();
// A scene without a row counts as pure-client, as it does for the world.
bool IsPureClient();
// Loads the scene's cell map with its patch into `cells`, as the world
// loads its own; false (the grid dropped) when the scene has no row or no
// map, or its map cannot be read.
bool LoadCells(CellManager& cells);

}

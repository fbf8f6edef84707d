/*
 * Gives the way-point rows a shared provider; everything except Instance() comes from
 * DictionaryProvider.
 */
#pragma once
// The AI way points.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Scene/SceneWayPointConfig.h"

class SceneWayPointConfigProvider : public DictionaryProvider<SceneWayPointConfig> {
public:
    static SceneWayPointConfigProvider& Instance();
};

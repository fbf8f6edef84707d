/*
 * Holds the one shared way-point provider, made on first use.
 */
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"

SceneWayPointConfigProvider& SceneWayPointConfigProvider::Instance()
{
    static SceneWayPointConfigProvider s_Instance;
    return s_Instance;
}

#pragma once
// How an object created at run time is kept: flags that keep it out of
// saved scenes and out of unloading of unused assets.

#include <cstdint>

namespace Engine {

enum HideFlags : std::uint32_t {
    HideFlagsNone = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset,
    HideAndDontSave = HideInHierarchy | DontSave | NotEditable,
};

}

#pragma once
// A look-up beside Resources: whether the resource root holds an asset,
// without loading it, for checks of what the data names.

#include <string_view>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

// True when an untyped Resources::Load of the path would find a file of
// that kind (a template, for a "*.prefab" under the root).  A path outside
// the root is refused as a load refuses it.
bool ResourceFileExists(std::string_view path, AssetKind kind);

}  // namespace Engine

#pragma once
// Turns the bytes of a file into an asset, by the file's extension (internal
// to the engine; the resource folder and asset bundles share it):
//
//   .prefab            template (JSON, see TemplateReader)
//   .png               texture (size from the header), or a whole-image sprite
//   .texture           texture described in JSON: {"width": w, "height": h}
//   .atlas             sprite atlas in JSON: {"texture": path, "sprites":
//                      [{"name", "rect": [x, y, w, h], "pivot", "border"}]}
//   .mat               material in JSON: {"shader", "renderQueue", "colors",
//                      "floats", "vectors", "textures": {property: path}}
//   .wav .ogg .mp3     audio clip (length from a WAV header)
//   .anim              animation clip in JSON: {"length", "frameRate",
//                      "wrapMode", "events": [{"time", "function",
//                      "parameter"}]}
//   .scene             not an asset (scenes load by name)
//   anything else      text asset (the bytes unchanged)

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class Texture;

namespace Detail {

struct AssetDecodeContext {
    // Finds a texture named by a material or an atlas; may be empty.
    std::function<std::shared_ptr<Texture>(const std::string& path)> FindTexture;
};

// Lower case, with the dot: ".png"; empty when the name has none.
std::string ExtensionOf(std::string_view fileName);
// Whether a file with that extension can be loaded as that kind.
bool ExtensionServes(std::string_view extension, AssetKind kind);
bool IsSceneExtension(std::string_view extension);
// The kind a file loads as when no kind is asked for.
AssetKind NaturalKind(std::string_view extension);

// A text asset holds its bytes as they are, so a large one costs all of
// them for as long as it lives; the client's largest table is far below.
inline constexpr std::size_t MaxTextAssetSize = 64ull * 1024 * 1024;

// Null, with a reason, when the bytes do not make an asset of the kind.  The
// bytes are taken, so that a text asset keeps them without a copy.
std::shared_ptr<Asset> DecodeAsset(std::string bytes, const std::string& name, const std::string& source,
                                   std::string_view extension, AssetKind kind, const AssetDecodeContext& context,
                                   std::string& error);

}

}

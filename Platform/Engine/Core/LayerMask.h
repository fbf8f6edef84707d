#pragma once
// Named layers (0 to 31) and masks of them.  Layer 0 is "Default"; the client
// names the others at start-up, as its project settings say.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    std::uint32_t Value = 0;

    static constexpr int LayerCount = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Refused, with an error line, for an index outside 1 to 31 or a name in
    // use by another layer; an empty name clears the layer's name.
    static bool DefineLayer(int layer, std::string name);
    // Back to only "Default".
    static void ResetLayers();

    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0u}; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (Value >> layer & 1u) != 0; }
};

}

#include "Platform/Engine/Core/LayerMask.h"

#include <array>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

std::array<std::string, LayerMask::LayerCount>& Names()
{
    static std::array<std::string, LayerMask::LayerCount> s_Names = [] {
        std::array<std::string, LayerMask::LayerCount> names;
        names[0] = "Default";
        return names;
    }();
    return s_Names;
}

// The layer this thread found last: most look-ups ask for the same name again
// (the ground's layer, every step of a moving character).  Named layers have
// distinct names, so a layer whose name matches is the one the walk finds.
thread_local int t_LastFound = -1;

}

int LayerMask::NameToLayer(std::string_view name)
{
    if (name.empty())
        return -1;
    const auto& names = Names();
    if (t_LastFound >= 0 && names[static_cast<std::size_t>(t_LastFound)] == name)
        return t_LastFound;
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return t_LastFound = i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= LayerCount)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0)
            mask.Value |= 1u << layer;
    }
    return mask;
}

bool LayerMask::DefineLayer(int layer, std::string name)
{
    if (layer < 1 || layer >= LayerCount) {
        Console::LogError("DefineLayer: layers 1 to 31 can be named, got " + std::to_string(layer));
        return false;
    }
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Console::LogError("DefineLayer: the name " + name + " is layer " + std::to_string(existing) + " already");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayers()
{
    auto& names = Names();
    for (auto& name : names)
        name.clear();
    names[0] = "Default";
}

}

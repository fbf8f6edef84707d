#pragma once
// Turns the hall windows' short resource names into template, sprite and
// material paths and loads them through the shared resource cache (without
// asset bundles).  Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {
class ObjectTemplate;
}

class UILoadManager {
public:
    static constexpr std::string_view uiPath_Window = "Window/";
    static constexpr std::string_view uiPath_Sprite = "Icon/";
    static constexpr std::string_view uiPath_Material = "Material/";

    static UILoadManager& Instance();

    // The template at "Window/" + name; null (the cache logs it) when missing.
    std::shared_ptr<Engine::ObjectTemplate> LoadWindow(std::string_view name) const;
    std::shared_ptr<Engine::Asset> LoadSprite(std::string_view path) const;
    std::shared_ptr<Engine::Asset> LoadMaterial(std::string_view name) const;
    std::shared_ptr<Engine::Asset> LoadUIResources(const std::string& path, bool isUseAssetbundle) const;
};

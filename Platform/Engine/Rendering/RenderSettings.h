#pragma once
// Scene-wide render settings: the skybox material and the ambient light.

#include <memory>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/Material.h"

namespace Engine {

class RenderSettings {
public:
    // Null for none.
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    static bool Fog();
    static void SetFog(bool fog);
    // No skybox, grey ambient light, no fog (engine reset and scene loads
    // of a scene without settings).
    static void Reset();
};

}

/*
 * Keeps one process-wide set of render settings in a function-local static, made on first use,
 * which the static accessors read and write without a lock.
 */
#include "Platform/Engine/Rendering/RenderSettings.h"

namespace Engine {

namespace {

struct Settings {
    std::shared_ptr<Material> Skybox;
    Color Ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool Fog = false;
};

Settings& State()
{
    static Settings s_Settings;
    return s_Settings;
}

}

std::shared_ptr<Material> RenderSettings::Skybox() { return State().Skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { State().Skybox = std::move(material); }
Color RenderSettings::AmbientLight() { return State().Ambient; }
void RenderSettings::SetAmbientLight(const Color& color) { State().Ambient = color; }
bool RenderSettings::Fog() { return State().Fog; }
void RenderSettings::SetFog(bool fog) { State().Fog = fog; }
// Assigning a fresh Settings leaves the defaults written in one place, the struct, and drops this
// reference to the skybox.
void RenderSettings::Reset() { State() = Settings(); }

}

#pragma once
// Drawing calls as the stand-in keeps them: full-screen copies through a
// material (blits) are recorded in order, and the device's projection
// convention is a setting, so that code which builds device matrices can be
// tested for either convention.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

namespace Engine {

// OpenGL: clip depth -1 to 1, textures upright.  Direct3D: clip depth 0 to
// 1, and rendering into a texture flips it upside down.
enum class DeviceConvention : std::uint8_t { OpenGL, Direct3D };

struct BlitRecord {
    // Names; empty for the screen.
    std::string Source;
    std::string Destination;
    // Empty without a material.
    std::string Material;
    int Pass = -1;
    int Frame = 0;
};

class Graphics {
public:
    // A null destination is the screen.  A null source is refused with a
    // warning line.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr, int pass = -1);
    static const std::vector<BlitRecord>& Blits();
    static void ClearBlits();

    static DeviceConvention Convention();
    static void SetConvention(DeviceConvention convention);
    // The projection as the device wants it: unchanged for OpenGL; for
    // Direct3D depth remapped to 0 to 1, and y flipped when rendering into
    // a texture.
    static Matrix4x4 DeviceProjection(const Matrix4x4& projection, bool renderIntoTexture);

    // Whether the device runs full-screen image effects (post-processing of
    // a camera's image).  The headless device does; tests switch it off to
    // play a device that does not.
    static bool SupportsImageEffects();
    static void SetSupportsImageEffects(bool supported);

    // Blits forgotten, OpenGL convention, image effects supported (engine
    // reset).
    static void Reset();
};

}

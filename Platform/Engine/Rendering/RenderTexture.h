#pragma once
// A texture that cameras and full-screen effects render into.  No pixels
// are kept: the texture records which camera rendered into it, how often,
// and for a camera's own render what that camera saw (its culling mask,
// field of view and position, and the objects whose renderers it drew).  Temporary render textures come from a pool: a released one is
// handed out again for the same size, depth and format.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

enum class RenderTextureFormat : std::uint8_t {
    ARGB32,
    Depth,
    ARGBHalf,
    Shadowmap,
    RGB565,
    ARGB4444,
    ARGB1555,
    Default,
    ARGBFloat,
    RGFloat,
    RGHalf,
    RFloat,
    RHalf,
    R8,
    RG16,
    RG32
};

// Its name ("R8", "RGB565", "Default" ...).
const char* RenderTextureFormatName(RenderTextureFormat format);

enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };

// What one camera render into a texture saw.
struct RenderRecord {
    std::string Camera;
    LayerMask CullingMask;
    float FieldOfView = 0.0f;
    Vector3 CameraPosition;
    // Instance ids of the active objects with an enabled renderer on a
    // layer of the mask, in scene order.
    std::vector<int> Seen;
};

class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int DepthBits() const { return m_DepthBits; }
    RenderTextureFormat Format() const { return m_Format; }
    FilterMode Filter() const { return m_Filter; }
    void SetFilter(FilterMode filter) { m_Filter = filter; }
    // A new size for a texture that is kept (its contents are dropped); a
    // size that is not positive is refused with an error line.
    void Resize(int width, int height);
    bool IsTemporary() const { return m_Temporary; }
    // Times something rendered into it, and the name of the last camera.
    int RenderCount() const { return m_RenderCount; }
    const std::string& LastRenderedBy() const { return m_LastRenderedBy; }
    void NoteRendered(const std::string& by);
    // A camera's render, with what it saw.
    void NoteRendered(RenderRecord record);
    // The last camera render (empty until one).
    const RenderRecord& LastRender() const { return m_LastRender; }
    // Forgets the contents: the record, not the count.
    void DiscardContents() { m_LastRender = RenderRecord(); }

    // Null, with an error line, for a size that is not positive or a format
    // the device does not support.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Back to the pool; a texture that is not a temporary one in use is
    // refused with a warning line.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries handed out and not released.
    static int TemporariesInUse();

    // Whether the device can render into the format; every format but the
    // ones switched off (SetFormatSupported) is.
    static bool SupportsFormat(RenderTextureFormat format);
    static void SetFormatSupported(RenderTextureFormat format, bool supported);
    // Empties the pool and turns every format back on (engine reset).
    static void ResetPool();

private:
    int m_DepthBits;
    RenderTextureFormat m_Format;
    FilterMode m_Filter = FilterMode::Bilinear;
    bool m_Temporary = false;
    bool m_InUse = false;
    int m_RenderCount = 0;
    std::string m_LastRenderedBy;
    RenderRecord m_LastRender;
};

}

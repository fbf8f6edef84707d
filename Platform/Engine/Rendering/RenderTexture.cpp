/*
 * Tracks render targets without pixels: what was rendered into them, and which temporary ones are
 * lent out. The pool keeps a reference to every temporary it makes, so releasing one merely clears
 * its in-use flag and a later request with the same shape finds it again. A mask next to the
 * pooled textures says which formats are switched off, and requests for temporaries consult it
 * first. Pool and mask are shared by the whole process and take no lock.
 */
#include "Platform/Engine/Rendering/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> Textures;
    // One bit per format, at the position of its enum value; a set bit means switched off, so zero
    // supports everything. The 32 bits bound how many formats the enum can hold.
    std::uint32_t Unsupported = 0;
};

Pool& ThePool()
{
    static Pool s_Pool;
    return s_Pool;
}

}

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(std::move(name), width, height)
    , m_DepthBits(depthBits)
    , m_Format(format)
{ }

const char* RenderTextureFormatName(RenderTextureFormat format)
{
    switch (format) {
    case RenderTextureFormat::ARGB32: return "ARGB32";
    case RenderTextureFormat::Depth: return "Depth";
    case RenderTextureFormat::ARGBHalf: return "ARGBHalf";
    case RenderTextureFormat::Shadowmap: return "Shadowmap";
    case RenderTextureFormat::RGB565: return "RGB565";
    case RenderTextureFormat::ARGB4444: return "ARGB4444";
    case RenderTextureFormat::ARGB1555: return "ARGB1555";
    case RenderTextureFormat::Default: return "Default";
    case RenderTextureFormat::ARGBFloat: return "ARGBFloat";
    case RenderTextureFormat::RGFloat: return "RGFloat";
    case RenderTextureFormat::RGHalf: return "RGHalf";
    case RenderTextureFormat::RFloat: return "RFloat";
    case RenderTextureFormat::RHalf: return "RHalf";
    case RenderTextureFormat::R8: return "R8";
    case RenderTextureFormat::RG16: return "RG16";
    case RenderTextureFormat::RG32: return "RG32";
    }
    // Reached just by a value cast from outside the enum; with no default case, compilers can warn
    // when a new format lacks its name.
    return "Unknown";
}

void RenderTexture::Resize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Console::LogError("RenderTexture " + Name() + ": size " + std::to_string(width) + " x " +
                          std::to_string(height) + " refused");
        return;
    }
    SetSize(width, height);
    // The last record described the old size's contents. The render count and last camera name
    // stay.
    DiscardContents();
}

void RenderTexture::NoteRendered(const std::string& by)
{
    // This overload leaves the last record alone, so after it LastRender may describe an earlier
    // render than LastRenderedBy does.
    ++m_RenderCount;
    m_LastRenderedBy = by;
}

void RenderTexture::NoteRendered(RenderRecord record)
{
    // Must come before the move, which would leave the camera name unspecified.
    NoteRendered(record.Camera);
    m_LastRender = std::move(record);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format)
{
    if (width <= 0 || height <= 0) {
        Console::LogError("RenderTexture::GetTemporary: size must be positive, got " + std::to_string(width) + "x" +
                          std::to_string(height));
        return nullptr;
    }
    if (!SupportsFormat(format)) {
        Console::LogError("RenderTexture::GetTemporary: format " + std::to_string(static_cast<int>(format)) +
                          " is not supported by the device");
        return nullptr;
    }
    for (const auto& texture : ThePool().Textures) {
        // Size, depth and format must all match exactly; a free 512 x 512 texture does not serve a
        // request for 256 x 256.
        if (!texture->m_InUse && texture->Width() == width && texture->Height() == height &&
            texture->m_DepthBits == depthBits && texture->m_Format == format) {
            texture->m_InUse = true;
            return texture;
        }
    }
    // Numbered by pool size: with two textures pooled the next is "TempBuffer 3". Entries leave
    // the pool only all at once, so numbers do not repeat between resets.
    auto texture = std::make_shared<RenderTexture>("TempBuffer " + std::to_string(ThePool().Textures.size() + 1), width,
                                                   height, depthBits, format);
    texture->m_Temporary = true;
    texture->m_InUse = true;
    ThePool().Textures.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture || !texture->m_Temporary || !texture->m_InUse) {
        Console::LogWarning("RenderTexture::ReleaseTemporary: '" + (texture ? texture->Name() : std::string("null")) +
                            "' is not a temporary texture in use");
        return;
    }
    texture->m_InUse = false;
}

int RenderTexture::TemporariesInUse()
{
    return static_cast<int>(std::count_if(ThePool().Textures.begin(), ThePool().Textures.end(),
                                          [](const auto& texture) { return texture->m_InUse; }));
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format)
{
    // The shift binds tighter than the mask. R8 has the value 13, so with only R8 off the mask is
    // 0x2000, and shifting it by 13 leaves 1: unsupported.
    return (ThePool().Unsupported >> static_cast<int>(format) & 1u) == 0;
}

void RenderTexture::SetFormatSupported(RenderTextureFormat format, bool supported)
{
    std::uint32_t bit = 1u << static_cast<int>(format);
    ThePool().Unsupported = supported ? ThePool().Unsupported & ~bit : ThePool().Unsupported | bit;
}

// Textures still lent out live on with their holders, but the new pool neither counts them nor
// hands them out again.
void RenderTexture::ResetPool() { ThePool() = Pool(); }

}

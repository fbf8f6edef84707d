#pragma once
// A texture: its size, as read from a PNG file's header or a texture
// description, or made at run time.  No pixels are kept: nothing is drawn.

#include <cstdint>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class Texture : public Asset {
public:
    Texture(std::string name, int width, int height)
        : Asset(AssetKind::Texture, std::move(name))
        , m_Width(width)
        , m_Height(height)
    { }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    std::uint32_t Flags() const { return m_HideFlags; }
    void SetFlags(std::uint32_t flags) { m_HideFlags = flags; }

protected:
    void SetSize(int width, int height)
    {
        m_Width = width;
        m_Height = height;
    }

private:
    int m_Width;
    int m_Height;
    std::uint32_t m_HideFlags = 0;
};

template <>
struct AssetKindOf<Texture> {
    static constexpr AssetKind Value = AssetKind::Texture;
};

}

#pragma once
// A texture: its size, as read from a PNG file's header or a texture
// description.  No pixels are kept: nothing is drawn.

#include "Platform/Engine/Asset.h"

namespace Engine {

class Texture final : public Asset {
public:
    Texture(std::string name, int width, int height) : Asset(AssetKind::Texture, std::move(name)), m_Width(width), m_Height(height) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

template <>
struct AssetKindOf<Texture> {
    static constexpr AssetKind Value = AssetKind::Texture;
};

}

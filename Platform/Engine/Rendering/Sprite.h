/*
 * Describes sprites as rectangles on a shared texture, and atlases as lists of such sprites
 * searched by name. Sprite and atlas each hold their own reference to the texture, so it lives
 * while either needs it. Releasing an atlas also destroys its sprites, wherever else they are
 * held.
 */
#pragma once
// Sprites (a rectangle of a texture) and sprite atlases (named sprites of one
// texture).  A PNG loaded as a sprite is one sprite covering the whole image.

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Sprite final : public Asset {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect)
        : Asset(AssetKind::Sprite, std::move(name))
        , m_Texture(std::move(texture))
        , m_Rect(rect)
    { }

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const SpriteRect& Rect() const { return m_Rect; }
    // 0 to 1 across the rectangle; the centre by default.
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& pivot) { m_Pivot = pivot; }
    // Left, bottom, right, top, in pixels (nine-slice borders).
    Vector4 Border() const { return m_Border; }
    void SetBorder(const Vector4& border) { m_Border = border; }

private:
    // The rectangle, pivot and border stay readable after a release, but GetTexture then returns
    // null.
    void ReleaseContent() override { m_Texture.reset(); }

    std::shared_ptr<Texture> m_Texture;
    SpriteRect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector4 m_Border;
};

class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture)
        : Asset(AssetKind::SpriteAtlas, std::move(name))
        , m_Texture(std::move(texture))
    { }

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_Sprites; }
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const
    {
        // A linear search in the order of adding: of two sprites with the same name the first is
        // found, and the name must match exactly.
        for (const auto& sprite : m_Sprites)
            if (sprite->Name() == name)
                return sprite;
        return nullptr;
    }
    // The sprite must not be null, as both the search and the release dereference each entry.
    // Neither duplicate names nor a texture other than the atlas's are refused.
    void AddSprite(std::shared_ptr<Sprite> sprite) { m_Sprites.push_back(std::move(sprite)); }

private:
    void ReleaseContent() override
    {
        // Destroyed before the list is cleared: clearing alone would merely drop the atlas's
        // references and leave sprites held elsewhere undestroyed.
        for (const auto& sprite : m_Sprites)
            sprite->Destroy();
        m_Sprites.clear();
        m_Texture.reset();
    }

    std::shared_ptr<Texture> m_Texture;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

// Maps the type to its kind at compile time; it must agree with the kind the constructor passes to
// Asset.
template <>
struct AssetKindOf<Sprite> {
    static constexpr AssetKind Value = AssetKind::Sprite;
};
template <>
struct AssetKindOf<SpriteAtlas> {
    static constexpr AssetKind Value = AssetKind::SpriteAtlas;
};

}

/*
 * Adds a sprite, a tint and two flip flags to the materials and sorting of the base renderer. The
 * setters only store.
 */
#pragma once
// A renderer of one sprite, tinted and optionally flipped.

#include <memory>

#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color Tint() const { return m_Color; }
    void SetTint(const Color& color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

private:
    // Null until set. A copied renderer points to the same sprite but has its own tint and flips.
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}

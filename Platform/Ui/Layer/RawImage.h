#pragma once
// A UI-layer picture of a whole texture (a render texture of a baked
// model, say), of which `UvRect` (0 to 1 across the texture) is shown.
//
// Fields: "texture" (resource path), "uvRect" ([x, y, width, height]), and
// the graphic's fields.

#include <memory>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/Layer/Graphic.h"

namespace Engine {
class Texture;
}

namespace Ui {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { m_Texture = std::move(texture); }
    Engine::SpriteRect UvRect() const { return m_UvRect; }
    void SetUvRect(const Engine::SpriteRect& rect) { m_UvRect = rect; }
    // Resizes the element to the texture's size in pixels.
    void SetNativeSize();

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<Engine::Texture> m_Texture;
    Engine::SpriteRect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}

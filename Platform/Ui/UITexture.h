#pragma once
// A widget that shows a whole texture (or the part `UvRect` names: x, y,
// width, height, 0 to 1), with the fill of UIBasicSprite.
//
// Template fields (besides UIBasicSprite's): "mainTexture" (a resource
// path), "uvRect".

#include <memory>
#include <string>

#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UIBasicSprite.h"

namespace Ui {

class UITexture : public UIBasicSprite {
public:
    const std::shared_ptr<Engine::Texture>& MainTexture() const { return m_Texture; }
    void SetMainTexture(std::shared_ptr<Engine::Texture> texture);
    Engine::Vector4 UvRect() const { return m_UvRect; }
    void SetUvRect(const Engine::Vector4& rect) { m_UvRect = rect; }
    // Width and height from the texture's size.
    void MakePixelPerfect();

    // The texture's name; empty without a texture.
    std::string_view MaterialKey() const override;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<Engine::Texture> m_Texture;
    Engine::Vector4 m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}

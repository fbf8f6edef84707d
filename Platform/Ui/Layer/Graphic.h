#pragma once
// The base of the UI layer's visible elements (images, raw images, texts):
// a tint colour, a material and whether the element catches the pointer.
// The element's place is the rect transform on its object, added with the
// element when missing.
//
// Fields: "color", "raycastTarget", "material" (resource path).

#include <memory>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
}

namespace Ui {

class Canvas;
class RectTransform;

class Graphic : public Engine::Component {
public:
    // The enabled element on an object (an object holds one), or null.
    static Graphic* EnabledOn(const Engine::GameObject& object);
    // The material of elements that set none.
    static const std::shared_ptr<Engine::Material>& DefaultMaterial();

    Engine::Color GetColor() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    // The element's own material, or the default one.
    const std::shared_ptr<Engine::Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above the element, or null.
    Canvas* GetCanvas() const;
    // Whether the pointer at the screen point, seen through `camera`, is on
    // the element.
    bool Raycast(const Engine::Vector2& screenPoint, const Engine::Camera* camera) const;
    // Whether a point of the element's own space (its rectangle `area`)
    // catches the pointer.  The base takes the whole rectangle.
    virtual bool ContainsLocalPoint(const Engine::Vector2& local, const Engine::SpriteRect& area) const;

    void ReadFields(Engine::FieldReader& fields) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCreate() override;

private:
    Engine::Color m_Color = Engine::Color::White();
    std::shared_ptr<Engine::Material> m_Material;
    bool m_RaycastTarget = true;
};

}

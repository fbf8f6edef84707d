#include "Platform/Ui/Layer/Graphic.h"

#include <unordered_map>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"

namespace Ui {

namespace {

std::unordered_map<int, Graphic*>& EnabledByObject()
{
    static std::unordered_map<int, Graphic*> s_Enabled;
    return s_Enabled;
}

}

Graphic* Graphic::EnabledOn(const Engine::GameObject& object)
{
    const auto& enabled = EnabledByObject();
    auto it = enabled.find(object.InstanceId());
    return it == enabled.end() ? nullptr : it->second;
}

void Graphic::OnEnable() { EnabledByObject()[GetGameObject().InstanceId()] = this; }

void Graphic::OnDisable()
{
    auto& enabled = EnabledByObject();
    auto it = enabled.find(GetGameObject().InstanceId());
    if (it == enabled.end() || it->second != this)
        return;
    enabled.erase(it);
    // Another element still enabled on the object takes its place.
    for (Engine::Component* component : GetGameObject().Components()) {
        auto* other = dynamic_cast<Graphic*>(component);
        if (other && other != this && other->IsActiveAndEnabled()) {
            enabled[GetGameObject().InstanceId()] = other;
            return;
        }
    }
}

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial()
{
    static const std::shared_ptr<Engine::Material> s_Default =
        std::make_shared<Engine::Material>("Default UI Material", "UI/Default");
    return s_Default;
}

const std::shared_ptr<Engine::Material>& Graphic::GetMaterial() const
{
    return m_Material ? m_Material : DefaultMaterial();
}

RectTransform& Graphic::GetRectTransform() const { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(const Engine::Vector2& screenPoint, const Engine::Camera* camera) const
{
    RectTransform& rect = GetRectTransform();
    Engine::Vector2 local;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           ContainsLocalPoint(local, rect.Rect());
}

bool Graphic::ContainsLocalPoint(const Engine::Vector2& local, const Engine::SpriteRect& area) const
{
    return local.x >= area.x && local.x <= area.x + area.width && local.y >= area.y && local.y <= area.y + area.height;
}

void Graphic::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("color", m_Color);
    fields.Read("raycastTarget", m_RaycastTarget);
    std::string material;
    if (fields.Read("material", material)) {
        m_Material = fields.LoadAsset<Engine::Material>(material);
        if (!m_Material)
            fields.Fail("no material " + material);
    }
}

void Graphic::OnCreate() { GetRectTransform(); }

}

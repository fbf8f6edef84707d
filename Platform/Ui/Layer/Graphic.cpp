/*
 * Holds what the visible elements share: the default material, the rectangle and canvas lookups,
 * the pointer test, and a static map from an object's instance id to its enabled element. OnEnable
 * and OnDisable keep that map, and EnabledOn reads it, so a hit test finds an element without
 * searching the object's components.
 */
#include "Platform/Ui/Layer/Graphic.h"

#include <unordered_map>
#include <vector>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"

namespace Ui {

namespace {

using EnabledMap = std::unordered_map<int, Graphic*>;

// The element enabled on each object.  Elements are enabled and disabled as
// their objects show and hide (a HUD's markers, frame by frame): the entries
// taken out keep their nodes for the next ones put in.
struct EnabledGraphics {
    static constexpr std::size_t c_SpareNodes = 16;
    EnabledMap Map;
    std::vector<EnabledMap::node_type> Spare;

    // Room for all the spares is taken at once, so Keep never makes the vector grow.
    EnabledGraphics() { Spare.reserve(c_SpareNodes); }
    void Put(int id, Graphic* graphic)
    {
        // The element enabled last wins the entry of its object.
        if (auto it = Map.find(id); it != Map.end()) {
            it->second = graphic;
            return;
        }
        if (Spare.empty()) {
            Map.emplace(id, graphic);
            return;
        }
        EnabledMap::node_type node = std::move(Spare.back());
        Spare.pop_back();
        // The key of a node can be changed only while it is outside the map, which is why the node
        // is filled here and then inserted.
        node.key() = id;
        node.mapped() = graphic;
        Map.insert(std::move(node));
    }
    void Keep(EnabledMap::node_type node)
    {
        // With 16 spares already held, the node is freed when the parameter goes out of scope.
        if (Spare.size() < c_SpareNodes)
            Spare.push_back(std::move(node));
    }
};

EnabledGraphics& EnabledByObject()
{
    static EnabledGraphics s_Enabled;
    return s_Enabled;
}

}

Graphic* Graphic::EnabledOn(const Engine::GameObject& object)
{
    const EnabledMap& enabled = EnabledByObject().Map;
    auto it = enabled.find(object.InstanceId());
    return it == enabled.end() ? nullptr : it->second;
}

void Graphic::OnEnable() { EnabledByObject().Put(GetGameObject().InstanceId(), this); }

void Graphic::OnDisable()
{
    EnabledGraphics& enabled = EnabledByObject();
    auto it = enabled.Map.find(GetGameObject().InstanceId());
    // Only the element that holds the entry may give it up: if A and then B were enabled on one
    // object, the entry is B's, and disabling A must leave it.
    if (it == enabled.Map.end() || it->second != this)
        return;
    EnabledMap::node_type node = enabled.Map.extract(it);
    // Another element still enabled on the object takes its place (the
    // visit changes nothing, so it needs no copy of the list).
    GetGameObject().VisitComponents([&](Engine::Component& component) {
        auto* other = dynamic_cast<Graphic*>(&component);
        // This element is passed over by address, whatever it reports about its own state while it
        // is being disabled.
        if (!other || other == this || !other->IsActiveAndEnabled())
            return true;
        node.mapped() = other;
        enabled.Map.insert(std::move(node));
        return false;
    });
    // The node is empty once it has moved back into the map, so it becomes a spare only when no
    // other element took it.
    if (node)
        enabled.Keep(std::move(node));
}

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial()
{
    static const std::shared_ptr<Engine::Material> s_Default =
        std::make_shared<Engine::Material>("Default UI Material", "UI/Default");
    return s_Default;
}

const std::shared_ptr<Engine::Material>& Graphic::GetMaterial() const
{
    // A null own material means the default, so SetMaterial with null goes back to it.
    return m_Material ? m_Material : DefaultMaterial();
}

// Const, yet it can add a rect transform to the object, and so the result is a reference and not a
// pointer.
RectTransform& Graphic::GetRectTransform() const { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(const Engine::Vector2& screenPoint, const Engine::Camera* camera) const
{
    RectTransform& rect = GetRectTransform();
    Engine::Vector2 local;
    // The order matters: `local` is meaningful only after the conversion has succeeded.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           ContainsLocalPoint(local, rect.Rect());
}

bool Graphic::ContainsLocalPoint(const Engine::Vector2& local, const Engine::SpriteRect& area) const
{
    // All four edges count as inside: with x = -50 and width 100, a point at 50 hits and one at 51
    // misses.
    return local.x >= area.x && local.x <= area.x + area.width && local.y >= area.y && local.y <= area.y + area.height;
}

void Graphic::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("color", m_Color);
    fields.Read("raycastTarget", m_RaycastTarget);
    std::string material;
    if (fields.Read("material", material)) {
        // A path that loads nothing leaves the element on the default material as well as
        // reporting the failure; without the field the material stays as it was.
        m_Material = fields.LoadAsset<Engine::Material>(material);
        if (!m_Material)
            fields.Fail("no material " + material);
    }
}

// Called to add a missing rect transform early: the raycaster's walk skips children that have
// none.
void Graphic::OnCreate() { GetRectTransform(); }

}

/*
 * Keeps one shared list of enabled raycasters and answers a pointer query by asking each for its
 * hit and keeping the nearest. The enable and disable callbacks maintain that list, so a query
 * needs no check for disabled entries.
 */
#include "Platform/Ui/Layer/PhysicsRaycaster.h"

#include <algorithm>
#include <cstdint>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Ui {

namespace {

std::vector<PhysicsRaycaster*>& EnabledList()
{
    // Built on the first call, so the list exists whichever component is enabled first.
    static std::vector<PhysicsRaycaster*> s_Raycasters;
    return s_Raycasters;
}

}

const std::vector<PhysicsRaycaster*>& PhysicsRaycaster::All() { return EnabledList(); }

RaycastResult PhysicsRaycaster::RaycastAll(const Engine::Vector2& screenPoint)
{
    RaycastResult nearest;
    for (const PhysicsRaycaster* raycaster : EnabledList()) {
        const RaycastResult hit = raycaster->Raycast(screenPoint);
        // The strict comparison keeps the earlier enabled raycaster on a tie: with hits at 8, 5
        // and 5 the second one wins.
        if (hit.IsValid() && (!nearest.IsValid() || hit.Distance < nearest.Distance))
            nearest = hit;
    }
    return nearest;
}

RaycastResult PhysicsRaycaster::Raycast(const Engine::Vector2& screenPoint) const
{
    const Engine::Camera* camera = GetGameObject().GetComponent<Engine::Camera>();
    if (!camera || !camera->IsActiveAndEnabled())
        return {};
    const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    Engine::RaycastHit hit;
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    const Engine::LayerMask mask{m_EventMask.Value & camera->CullingMask().Value};
    if (!Engine::Physics::Raycast(ray, hit, camera->FarClipPlane(), mask))
        return {};
    RaycastResult result;
    result.Object = hit.HitObject();
    result.EventCamera = camera;
    result.Distance = hit.Distance;
    result.WorldPosition = hit.Point;
    result.ScreenPosition = screenPoint;
    return result;
}

void PhysicsRaycaster::ReadFields(Engine::FieldReader& fields)
{
    std::uint32_t mask = 0;
    if (fields.Read("eventMask", mask))
        m_EventMask = Engine::LayerMask{mask};
}

void PhysicsRaycaster::OnEnable() { EnabledList().push_back(this); }

// Without this the list would keep a pointer to a component that may since have been destroyed.
void PhysicsRaycaster::OnDisable() { std::erase(EnabledList(), this); }

}

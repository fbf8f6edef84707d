/*
 * Supplies the event records' derived values: the finger's position, the ground point beneath it
 * and the time a motion has lasted.
 */
#include "frontend/input/touch/FingerEvent.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace {

constexpr float kTouchRayLength = 200.0f;

}

// A record without a finger reports the zero vector.
Engine::Vector2 FingerEvent::Position() const { return m_Finger ? m_Finger->Position() : Engine::Vector2(); }

void FingerEvent::SetPosition(const Engine::Vector2& position)
{
    (void)position;
    // Reached by records that keep no position of their own; FingerMotionEvent overrides this.
    throw NotSupportedException("Setting position is not supported on " + std::string(TypeName()));
}

Engine::Vector3 FingerEvent::GetTouchToWorldPoint() const
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return {};
    const int layer = Engine::LayerMask::NameToLayer("Terrains");
    if (layer < 0)
        return {};
    // Position is virtual, so a motion event casts through its stored point, not the finger's
    // current one.
    const Engine::Vector2 screen = Position();
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0f));
    Engine::RaycastHit hit;
    // The mask limits the ray to the terrain layer, so objects on other layers do not block it.
    if (!Engine::Physics::Raycast(ray, hit, kTouchRayLength, Engine::LayerMask::Of(layer)))
        return {};
    return hit.Point;
}

float FingerMotionEvent::ElapsedTime() const { return std::max(0.0f, Engine::Time::GameTime() - m_StartTime); }

#include "Platform/Ui/UICamera.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Ui {

namespace {

struct PointerState {
    std::vector<UICamera*> Cameras;  // enabled, in enabling order
    bool HasHit = false;
    Engine::Vector3 HitPoint;
    int CastFrame = -1;
};

PointerState& State()
{
    static PointerState s_State;
    return s_State;
}

Engine::Vector3 PointerPosition()
{
    if (Engine::Input::TouchCount() > 0) {
        Engine::Vector2 touch = Engine::Input::GetTouch(0).Position;
        return {touch.x, touch.y, 0.0f};
    }
    return Engine::Input::MousePosition();
}

}

bool UICamera::LastRayHitCollider() { return State().HasHit; }

Engine::Vector3 UICamera::LastHitPoint() { return State().HitPoint; }

void UICamera::Raycast()
{
    PointerState& state = State();
    state.HasHit = false;
    state.HitPoint = {};
    state.CastFrame = Engine::Time::FrameCount();
    std::vector<std::pair<Engine::Camera*, UICamera*>> order;
    for (UICamera* ui : state.Cameras)
        if (Engine::Camera* camera = ui->GetGameObject().GetComponent<Engine::Camera>();
            camera && camera->IsActiveAndEnabled())
            order.emplace_back(camera, ui);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first->Depth() > b.first->Depth(); });
    const Engine::Vector3 pointer = PointerPosition();
    for (const auto& [camera, ui] : order) {
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->FarClipPlane(),
                                     ui->EventReceiverMask())) {
            state.HasHit = true;
            state.HitPoint = hit.Point;
            return;
        }
    }
}

Engine::LayerMask UICamera::EventReceiverMask() const
{
    if (m_EventReceiverMask)
        return *m_EventReceiverMask;
    const Engine::Camera* camera = GetGameObject().GetComponent<Engine::Camera>();
    return camera ? camera->CullingMask() : Engine::LayerMask{0};
}

void UICamera::ReadFields(Engine::FieldReader& fields)
{
    std::uint32_t mask = 0;
    if (fields.Read("eventReceiverMask", mask))
        m_EventReceiverMask = Engine::LayerMask{mask};
}

void UICamera::OnEnable() { State().Cameras.push_back(this); }

void UICamera::OnDisable()
{
    PointerState& state = State();
    std::erase(state.Cameras, this);
    if (state.Cameras.empty()) {
        state.HasHit = false;
        state.CastFrame = -1;
    }
}

void UICamera::OnUpdate()
{
    // One cast per frame, whichever toolkit camera updates first.
    if (State().CastFrame != Engine::Time::FrameCount())
        Raycast();
}

}

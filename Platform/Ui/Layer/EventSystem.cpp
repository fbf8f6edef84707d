/*
 * Decides which object the pointer at a screen point reaches, and keeps the selected object.
 * PointerTarget asks the UI layer's raycaster, lets the shared PointerHits arbitration overrule
 * it, and only with no UI hit at all turns to the physics raycaster. Enabled systems stand in one
 * static list in the order they were enabled, and the front one is current.
 */
#include "Platform/Ui/Layer/EventSystem.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/GraphicRaycaster.h"
#include "Platform/Ui/Layer/PhysicsRaycaster.h"
#include "Platform/Ui/Layer/StandaloneInputModule.h"
#include "Platform/Ui/PointerHits.h"

namespace Ui {

namespace {

std::vector<EventSystem*>& EnabledList()
{
    static std::vector<EventSystem*> s_Systems;
    return s_Systems;
}

}

EventSystem* EventSystem::Current() { return EnabledList().empty() ? nullptr : EnabledList().front(); }

EventSystem& EventSystem::EnsureExists()
{
    if (EventSystem* current = Current())
        return *current;
    Engine::GameObject* object = Engine::CreateGameObject(DefaultObjectName);
    EventSystem* system = object->AddComponent<EventSystem>();
    object->AddComponent<StandaloneInputModule>();
    return *system;
}

RaycastResult EventSystem::PointerTarget(const Engine::Vector2& screenPoint)
{
    const RaycastResult ui = GraphicRaycaster::Raycast(screenPoint);
    std::optional<PointerHitRank> rank;
    if (ui.IsValid())
        rank = GraphicRaycaster::RankOf(ui);
    // Asked even when the UI layer has no hit and the rank is empty: a nonzero answer ends here,
    // so a 3D collider behind another system's UI hears nothing either.
    if (PointerHits::OutrankedBy(GraphicRaycaster::SystemId(), rank, screenPoint) != 0)
        return {};
    if (ui.IsValid())
        return ui;
    return PhysicsRaycaster::RaycastAll(screenPoint);
}

bool EventSystem::IsPointerOverGameObject() const
{
    // Called for its side effect: the first call registers the UI layer's hit test, without which
    // PointerHits would answer for the other systems alone.
    GraphicRaycaster::SystemId();
    return PointerHits::IsPointerOverUi();
}

bool EventSystem::IsPointerOverGameObject(const Engine::Vector2& screenPoint) const
{
    GraphicRaycaster::SystemId();
    return PointerHits::IsPointerOverUi(screenPoint);
}

void EventSystem::SetSelectedGameObject(Engine::GameObject* object)
{
    // A handler that selects again while it hears the change is ignored,
    // so two fields cannot hand the selection back and forth for ever.
    if (m_Selecting)
        return;
    Engine::GameObject* previous = m_Selected.Get();
    if (previous == object)
        return;
    m_Selecting = true;
    // Stored before the handlers run, so even an OnDeselect handler that asks for the selected
    // object gets the new one.
    m_Selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    m_Selecting = false;
}

void EventSystem::ReadFields(Engine::FieldReader& fields) { fields.Read("pixelDragThreshold", m_PixelDragThreshold); }

void EventSystem::OnEnable()
{
    GraphicRaycaster::SystemId();
    EnabledList().push_back(this);
}

void EventSystem::OnDisable() { std::erase(EnabledList(), this); }

}

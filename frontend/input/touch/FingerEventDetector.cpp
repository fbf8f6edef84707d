/*
 * Runs a detector's frame and names its events. OnUpdate refreshes the manager's fingers and
 * passes them to the derived ProcessFinger, which comes back through TrySendMessage; that settles
 * the final name before the manager receives the event.
 */
#include "frontend/input/touch/FingerEventDetector.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "frontend/input/touch/InputProvider.h"
#include "frontend/input/touch/MouseInputProvider.h"

namespace {

constexpr int kRightMouseButton = 1;

// The provider is recognized by its game object's name, not by its type.
bool IsMouseInput(const TouchManager& manager)
{
    const InputProvider* provider = manager.GetInputProvider();
    return provider && provider->GetGameObject().Name() == MouseInputProvider::ObjectName;
}

// With the mouse, the right button stands for two fingers, and its release frame counts so that a
// lift is renamed too. With touch, exactly two touches count, and a lift keeps its single name.
bool IsTwoFingerEvent(const TouchManager* manager, bool fingerUp)
{
    if (manager && IsMouseInput(*manager))
        return Engine::Input::GetMouseButton(kRightMouseButton) ||
               Engine::Input::GetMouseButtonDown(kRightMouseButton) ||
               Engine::Input::GetMouseButtonUp(kRightMouseButton);
    return !fingerUp && Engine::Input::TouchCount() == 2;
}

}

void FingerEventDetector::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("FingerIndexFilter", m_FingerIndexFilter);
}

void FingerEventDetector::OnUpdate()
{
    Guarded([this] { ProcessFingers(); });
}

void FingerEventDetector::ProcessFingers()
{
    TouchManager* manager = TouchManager::Instance();
    if (!manager)
        return;
    manager->UpdateFingers();
    const int count = manager->MaxFingers();
    if (m_FingerIndexFilter >= 0 && m_FingerIndexFilter < count) {
        if (TouchManager::Finger* finger = TouchManager::GetFinger(m_FingerIndexFilter))
            ProcessFinger(*finger);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (TouchManager::Finger* finger = TouchManager::GetFinger(i))
            ProcessFinger(*finger);
}

void FingerEventDetector::TrySendMessage(FingerEvent& fingerEvent)
{
    CorrectionEventName(fingerEvent);
    TouchManager::FireEvent(fingerEvent);
}

std::string_view FingerEventDetector::CorrectionEventName(FingerEvent& fingerEvent)
{
    TouchManager* manager = TouchManager::Instance();
    // Read before any renaming. The comparisons use the literal default names, so a detector with
    // another message name gets neither the switch nor a two-finger form.
    const bool fingerUp = fingerEvent.Name() == "OnFingerUp";
    if (fingerUp && manager)
        manager->GestureRecognizerSwitch(true);
    if (!IsTwoFingerEvent(manager, fingerUp))
        return fingerEvent.Name();
    if (fingerEvent.Name() == "OnFingerDown")
        fingerEvent.SetName("OnTwoFingerDown");
    else if (fingerUp)
        fingerEvent.SetName("OnTwoFingerUp");
    else if (fingerEvent.Name() == "OnFingerMove")
        fingerEvent.SetName("OnTwoFingerMove");
    // The view points into the event's own name and lasts only until that name is next set.
    return fingerEvent.Name();
}

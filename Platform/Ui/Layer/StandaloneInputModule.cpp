/*
 * Samples one pointer per update, finds the object under it, and sends events in a fixed order:
 * exit and enter, press, drag, release. m_Pointer is the event data handed to every handler, and
 * it also remembers the press and drag targets between frames. Press chooses those targets, Move
 * may start a drag or drop the press, and Release finishes both and clears them. m_Held and
 * m_Finger say whether a press is running and which finger owns it.
 */
#include "Platform/Ui/Layer/StandaloneInputModule.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/Layer/EventSystem.h"

namespace Ui {

namespace {

bool IsAncestorOrSelf(const Engine::GameObject* ancestor, const Engine::GameObject* object)
{
    // A null on either side gives false, so when HandleEnterExit has no target or no old object
    // its walk runs up to the root.
    if (!ancestor || !object)
        return false;
    return object == ancestor || object->GetTransform().IsChildOf(ancestor->GetTransform());
}

Engine::GameObject* ParentOf(const Engine::GameObject& object)
{
    const Engine::Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

}

void StandaloneInputModule::OnUpdate() { Process(); }

StandaloneInputModule::Sample StandaloneInputModule::ReadPointer()
{
    Sample sample;
    // The finger that pressed is followed until it lifts, and other touches and the mouse are
    // ignored meanwhile.
    if (m_Finger >= 0) {
        sample.Id = m_Finger;
        sample.Present = true;
        sample.Position = m_Pointer.Position;
        // Assumed lifted until found in the list, so a finger that vanishes without an end phase
        // still releases, at its last known position.
        sample.Released = true;
        for (const Engine::Touch& touch : Engine::Input::Touches()) {
            if (touch.FingerId != m_Finger)
                continue;
            sample.Position = touch.Position;
            sample.Released = touch.Phase == Engine::TouchPhase::Ended || touch.Phase == Engine::TouchPhase::Canceled;
        }
        return sample;
    }
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        // Only a landing finger can start a press. One already down when the tracked finger lifts
        // does not take over.
        if (touch.Phase != Engine::TouchPhase::Began)
            continue;
        sample.Present = true;
        sample.Pressed = true;
        sample.Id = touch.FingerId;
        sample.Position = touch.Position;
        // A finger that lifts in the frame it landed is a tap.
        sample.Released = false;
        // The release comes in the next frame through the branch above, even if the touch is gone
        // by then.
        return sample;
    }
    // Touches that are down but not new keep the mouse out.
    if (Engine::Input::TouchCount() > 0)
        return sample;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 position{mouse.x, mouse.y};
    const bool pressed = Engine::Input::GetMouseButtonDown(0);
    const bool released = Engine::Input::GetMouseButtonUp(0);
    const bool moved = !m_MouseSeen || position != m_LastMouse;
    m_LastMouse = position;
    m_MouseSeen = true;
    // The mouse counts once it moves or its button is used, so a touch
    // screen's resting mouse at the corner hovers over nothing.
    if (!pressed && !released && !m_Held && !(moved && mouse != Engine::Vector3()))
        return sample;
    sample.Present = true;
    sample.Pressed = pressed;
    sample.Released = released;
    sample.Id = -1;
    sample.Position = position;
    return sample;
}

void StandaloneInputModule::Process()
{
    const Sample sample = ReadPointer();
    if (!sample.Present) {
        if (!m_Held)
            HandleEnterExit(nullptr);
        // Makes the next sample start with a zero delta instead of a jump from the old position.
        m_HasLast = false;
        return;
    }
    // Must run before the position is overwritten. From (100, 50) to (104, 50) the delta is (4,
    // 0).
    m_Pointer.Delta = m_HasLast && !sample.Pressed ? sample.Position - m_Pointer.Position : Engine::Vector2();
    m_Pointer.Position = sample.Position;
    m_Pointer.PointerId = sample.Id;
    m_HasLast = true;
    m_Pointer.PointerCurrentRaycast = EventSystem::PointerTarget(sample.Position);
    Engine::GameObject* target = m_Pointer.PointerCurrentRaycast.Object;

    HandleEnterExit(target);
    if (sample.Pressed) {
        if (sample.Id >= 0)
            m_Finger = sample.Id;
        Press(target);
    }
    // Runs in the press frame too, and before the release, so a pointer that jumps past the
    // threshold in its last frame still begins its drag and then ends it.
    if (m_Held)
        Move();
    if (sample.Released && m_Held) {
        Release(target);
        // A lifted finger hovers over nothing, while a mouse stays over its object after the
        // button goes up.
        if (sample.Id >= 0) {
            HandleEnterExit(nullptr);
            m_HasLast = false;
        }
    }
}

void StandaloneInputModule::HandleEnterExit(Engine::GameObject* target)
{
    Engine::GameObject* old = m_Pointer.PointerEnter();
    if (old == target)
        return;
    // Objects that contain both the old and the new target hear nothing. Moving from child B to
    // child C of the same panel, B exits, C enters and the panel is left alone.
    for (Engine::GameObject* object = old; object && !IsAncestorOrSelf(object, target); object = ParentOf(*object))
        ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                    [this](IPointerExitHandler& h) { h.OnPointerExit(m_Pointer); });
    // Set between the two walks, so exit handlers still see the old object and enter handlers the
    // new one.
    m_Pointer.SetPointerEnter(target);
    for (Engine::GameObject* object = target; object && !IsAncestorOrSelf(object, old); object = ParentOf(*object))
        ExecuteEvents::Execute<IPointerEnterHandler>(object,
                                                     [this](IPointerEnterHandler& h) { h.OnPointerEnter(m_Pointer); });
}

void StandaloneInputModule::Press(Engine::GameObject* target)
{
    m_Held = true;
    m_Pointer.EligibleForClick = true;
    m_Pointer.Dragging = false;
    m_Pointer.Delta = {};
    // The drag threshold is measured from here, and ScrollRect starts its drag from this point.
    m_Pointer.PressPosition = m_Pointer.Position;
    m_Pointer.PointerPressRaycast = m_Pointer.PointerCurrentRaycast;
    m_Pointer.ClickCount = 1;

    Engine::GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [this](IPointerDownHandler& h) { h.OnPointerDown(m_Pointer); });
    // When nothing takes the pointer-down, the click handler stands in as the pressed object, so a
    // control that only handles clicks can still match in Release.
    if (!press)
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    m_Pointer.SetPointerPress(press);
    m_Pointer.SetRawPointerPress(target);
    // Only remembered here. Move decides whether the drag begins.
    m_Pointer.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(target));

    if (EventSystem* system = EventSystem::Current())
        system->SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(target));
}

void StandaloneInputModule::Move()
{
    Engine::GameObject* drag = m_Pointer.PointerDrag();
    if (!drag)
        return;
    if (!m_Pointer.Dragging) {
        const EventSystem* system = EventSystem::Current();
        const float threshold = float(system ? system->PixelDragThreshold() : 10);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100, which
        // is not below 100, so the drag begins.
        const float moved = (m_Pointer.Position - m_Pointer.PressPosition).SqrMagnitude();
        if (m_Pointer.UseDragThreshold && moved < threshold * threshold)
            return;
        m_Pointer.Dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(m_Pointer); });
    }
    // A drag takes the press away from a different handler: no click follows.
    if (Engine::GameObject* press = m_Pointer.PointerPress(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(m_Pointer); });
        m_Pointer.EligibleForClick = false;
        // With the press cleared, Release has no pressed object left to click. When one object
        // handles both press and drag, it keeps its press and can still be clicked after the drag.
        m_Pointer.SetPointerPress(nullptr);
        m_Pointer.SetRawPointerPress(nullptr);
    }
    if (m_Pointer.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(m_Pointer); });
}

void StandaloneInputModule::Release(Engine::GameObject* target)
{
    Engine::GameObject* press = m_Pointer.PointerPress();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(m_Pointer); });
    // Resolved upwards from the release target, so pressing a button's label and releasing over
    // its icon both lead to the button and count as a click.
    Engine::GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    if (press && press == clickHandler && m_Pointer.EligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [this](IPointerClickHandler& h) { h.OnPointerClick(m_Pointer); });
    if (Engine::GameObject* drag = m_Pointer.PointerDrag(); drag && m_Pointer.Dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(m_Pointer); });
    // Cleared only after the handlers ran, since they read the press and drag state from
    // m_Pointer.
    m_Pointer.SetPointerPress(nullptr);
    m_Pointer.SetRawPointerPress(nullptr);
    m_Pointer.SetPointerDrag(nullptr);
    m_Pointer.Dragging = false;
    m_Pointer.EligibleForClick = false;
    m_Held = false;
    // Lets ReadPointer look for a new touch or the mouse again.
    m_Finger = -1;
}

void StandaloneInputModule::OnDisable()
{
    // A press held while the module stops ends now, so no handler waits
    // for a release that will never come.
    if (m_Held)
        Release(nullptr);
    HandleEnterExit(nullptr);
}

}

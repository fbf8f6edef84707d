/*
 * Routes touches, or the left mouse button when there are none, to the sticks and pads registered
 * with a control. Once a frame OnUpdate releases items whose finger has vanished, then hands each
 * touch to Finger. Finger passes an id that is already held to its holder and a new press to
 * Claim, which asks the event system what lies under the point and climbs the parents to a
 * registered item. Enabled controls share one list, and a single on/off flag serves them all.
 */
#include "Platform/Ui/Joystick/VirtualJoystick.h"

#include <algorithm>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/Joystick/JoystickStick.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Layer/EventSystem.h"

namespace Ui {

namespace {

// Controls stand in the order they were enabled, so the front one is the current control. As a
// local static the list is built on first use, whatever the order of static initialisation.
std::vector<VirtualJoystick*>& EnabledList()
{
    static std::vector<VirtualJoystick*> s_Controls;
    return s_Controls;
}

bool s_On = true;

// The id under which the mouse holds an item.
constexpr int c_MouseFinger = -1;

}

VirtualJoystick* VirtualJoystick::Current() { return EnabledList().empty() ? nullptr : EnabledList().front(); }

VirtualJoystick* VirtualJoystick::Install(const Engine::ObjectTemplate& controlTemplate)
{
    // Destroyed at once, because the loop ends only when the name is no longer found.
    while (Engine::GameObject* old = Engine::GameObject::FindActive(CanvasName))
        Engine::DestroyNow(old);
    Engine::GameObject* copy = Engine::Instantiate(controlTemplate);
    if (!copy)
        return nullptr;
    copy->SetName(CanvasName);
    VirtualJoystick* control = copy->GetComponentInChildren<VirtualJoystick>(true);
    if (!control) {
        Engine::Console::LogError("VirtualJoystick: the template " + controlTemplate.Name() + " holds no control");
        Engine::Destroy(copy);
    }
    return control;
}

TouchPad* VirtualJoystick::FindTouchPad(std::string_view name)
{
    // Searches the enabled controls in order, so of two pads with the same name the one in the
    // control enabled earlier wins.
    for (VirtualJoystick* control : EnabledList())
        for (TouchPad* pad : control->m_Pads)
            if (pad->PadName() == name)
                return pad;
    return nullptr;
}

bool VirtualJoystick::IsOn() { return s_On; }

void VirtualJoystick::SetOn(bool on)
{
    if (s_On == on)
        return;
    s_On = on;
    // The copy keeps this walk valid if a release leads to a control being enabled or disabled.
    if (!on)
        for (VirtualJoystick* control : std::vector<VirtualJoystick*>(EnabledList()))
            control->ReleaseAll();
}

void VirtualJoystick::ReleaseAll()
{
    for (JoystickStick* stick : std::vector<JoystickStick*>(m_Sticks))
        stick->Release();
    for (TouchPad* pad : std::vector<TouchPad*>(m_Pads))
        pad->Release();
}

bool VirtualJoystick::IsHeld(int id) const
{
    for (const JoystickStick* stick : m_Sticks)
        if (stick->Finger() == id)
            return true;
    for (const TouchPad* pad : m_Pads)
        if (pad->Finger() == id)
            return true;
    return false;
}

// Returns true only when an item took the finger. A finger landing on an item that is already held
// gets nothing, and the climb stops there, so it cannot fall through to a parent item.
bool VirtualJoystick::Claim(int id, const Engine::Vector2& position)
{
    const RaycastResult hit = EventSystem::PointerTarget(position);
    // A hit without a layer canvas leaves nothing to climb from, so the finger is not claimed.
    for (Engine::GameObject* object = hit.HitCanvas ? hit.Object : nullptr; object;) {
        // The stick must be registered with this control; one that belongs to another control is
        // passed over and the climb goes on.
        if (JoystickStick* stick = object->GetComponent<JoystickStick>();
            stick && stick->IsActiveAndEnabled() &&
            std::find(m_Sticks.begin(), m_Sticks.end(), stick) != m_Sticks.end()) {
            if (stick->IsHeld())
                return false;
            stick->Press(id, position);
            return true;
        }
        if (TouchPad* pad = object->GetComponent<TouchPad>();
            pad && pad->IsActiveAndEnabled() && std::find(m_Pads.begin(), m_Pads.end(), pad) != m_Pads.end()) {
            if (pad->IsHeld())
                return false;
            pad->Press(id, position);
            return true;
        }
        const Engine::Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetGameObject() : nullptr;
    }
    return false;
}

// Each branch returns straight after its call, since a release may change the list being walked.
void VirtualJoystick::Finger(int id, bool began, bool ended, const Engine::Vector2& position)
{
    for (JoystickStick* stick : m_Sticks) {
        if (stick->Finger() != id)
            continue;
        if (ended)
            stick->Release();
        else
            stick->Move(position);
        return;
    }
    for (TouchPad* pad : m_Pads) {
        if (pad->Finger() != id)
            continue;
        if (ended)
            pad->Release();
        else
            pad->Move(position);
        return;
    }
    // A press that begins and ends in the same frame claims nothing. Only the mouse can report
    // both, as a touch has a single phase.
    if (began && !ended)
        Claim(id, position);
}

namespace {
// Releases each item held by a finger that is gone from the screen.  A
// release may change the list, so the walk goes over a copy of it, made only
// when some item is to be released.
template <class T>
void ReleaseLifted(const std::vector<T*>& items, const std::vector<Engine::Touch>& touches)
{
    // The mouse is exempt because it is not among the touches; without that test its hold would
    // end on the next frame.
    auto lifted = [&touches](const T* item) {
        const int finger = item->Finger();
        return item->IsHeld() && finger != c_MouseFinger &&
               std::none_of(touches.begin(), touches.end(),
                            [finger](const Engine::Touch& t) { return t.FingerId == finger; });
    };
    if (std::none_of(items.begin(), items.end(), lifted))
        return;
    // Each item is tested again, as an earlier release may already have let it go.
    for (T* item : std::vector<T*>(items))
        if (lifted(item))
            item->Release();
}
}  // namespace

void VirtualJoystick::OnUpdate()
{
    if (!s_On)
        return;
    // BeginFrame and EndFrame enclose all of this update's presses, moves and releases, so they
    // must stay first and last.
    for (TouchPad* pad : m_Pads)
        pad->BeginFrame();
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    // A finger held here that is gone from the screen was lifted unseen.
    ReleaseLifted(m_Sticks, touches);
    ReleaseLifted(m_Pads, touches);
    for (const Engine::Touch& touch : touches)
        Finger(touch.FingerId, touch.Phase == Engine::TouchPhase::Began,
               touch.Phase == Engine::TouchPhase::Ended || touch.Phase == Engine::TouchPhase::Canceled, touch.Position);
    // A mouse hold that is under way when a touch lands is kept as it is, and goes on once the
    // touches are gone.
    if (touches.empty()) {
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        const bool down = Engine::Input::GetMouseButtonDown(0);
        // The second test catches a button released while touches were on the screen: no button-up
        // is reported now, but the button is neither held nor newly pressed, so the hold ends.
        const bool up = Engine::Input::GetMouseButtonUp(0) || (!Engine::Input::GetMouseButton(0) && !down);
        if (down || IsHeld(c_MouseFinger))
            Finger(c_MouseFinger, down, up, {mouse.x, mouse.y});
    }
    for (TouchPad* pad : m_Pads)
        pad->EndFrame();
}

void VirtualJoystick::Add(JoystickStick& stick)
{
    if (std::find(m_Sticks.begin(), m_Sticks.end(), &stick) == m_Sticks.end())
        m_Sticks.push_back(&stick);
}

void VirtualJoystick::Add(TouchPad& pad)
{
    if (std::find(m_Pads.begin(), m_Pads.end(), &pad) == m_Pads.end())
        m_Pads.push_back(&pad);
}

void VirtualJoystick::Remove(JoystickStick& stick) { std::erase(m_Sticks, &stick); }

void VirtualJoystick::Remove(TouchPad& pad) { std::erase(m_Pads, &pad); }

void VirtualJoystick::OnEnable() { EnabledList().push_back(this); }

void VirtualJoystick::OnDisable()
{
    // Updates stop with the component, so a finger still down would otherwise leave its axes set.
    ReleaseAll();
    std::erase(EnabledList(), this);
}

void VirtualJoystick::OnDestroy()
{
    // The lists hold plain pointers and own nothing; the sticks and pads are only forgotten here.
    m_Sticks.clear();
    m_Pads.clear();
}

}

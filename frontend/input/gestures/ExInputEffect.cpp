/*
 * Draws a trail under the finger while a slash skill runs. Two skill topics, subscribed in OnInit,
 * set and clear m_Active and switch the normal input off and on; showing and hiding the window
 * attach and detach the finger handler. A finger event has to pass both gates: the handler must be
 * attached and m_Active set. A move then creates the trail through MakeTrail or shifts the
 * existing one, and lifting the finger hands it over to a delayed destroy.
 */
#include "frontend/input/gestures/ExInputEffect.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

bool InJoystickMode() { return QORUiRoot::InputMode() == InputType::Joystick; }

}

// Copies the settings alone. The running trail, the active flag and the finger handler start at
// their defaults: the handler's lambda holds the other object's `this`, and a shared trail would
// be destroyed by both.
ExInputEffect::ExInputEffect(const ExInputEffect& other)
    : WindowBase(other)
    , m_TrailObject(other.m_TrailObject)
    , m_TrailTemplate(other.m_TrailTemplate)
    , m_Duration(other.m_Duration)
    , m_Depth(other.m_Depth)
    , m_ValidLength(other.m_ValidLength)
{ }

ExInputEffect::~ExInputEffect()
{
    // The engine disables a component before it goes, which already took
    // the handler off; this covers one never disabled.
    ListenToFingers(false);
}

void ExInputEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("trailTemplate", m_TrailTemplate);
    fields.Read("duration", m_Duration);
    fields.Read("depth", m_Depth);
    fields.Read("validLength", m_ValidLength);
}

void ExInputEffect::OnInit()
{
    Subscribe(GfxTopics::ExSkillStart, [this] { SkillStart(); });
    Subscribe(GfxTopics::ExSkillEnd, [this] { SkillEnd(); });
}

void ExInputEffect::OnShow() { ListenToFingers(true); }

void ExInputEffect::OnHide()
{
    // The handler goes first, so no finger event can create a new trail after DropTrail.
    ListenToFingers(false);
    DropTrail();
    // No "ex_skill_end" may come for a component on its way out: the input
    // the skill switched off comes back rather than stay off.
    if (m_Active)
        SkillEnd();
}

void ExInputEffect::ListenToFingers(bool listen)
{
    // Makes repeated calls harmless: OnHide and the destructor may both ask for removal, and a
    // second add would run the handler twice per event.
    if (listen == m_Listening)
        return;
    if (listen) {
        // The delegate is kept in a member because the removal below needs the same one that was
        // added.
        m_FingerHandler = MyAction<FingerEvent*>(
            [this](FingerEvent* event) { Guarded("OnFingerEvent", [&] { OnFingerEvent(event); }); });
        TouchManager::OnFingerEvent() += m_FingerHandler;
    } else {
        TouchManager::OnFingerEvent() -= m_FingerHandler;
        m_FingerHandler = {};
    }
    m_Listening = listen;
}

void ExInputEffect::DropTrail()
{
    if (Engine::GameObject* trail = m_Obj.Get())
        Engine::Destroy(trail);
    m_Obj = nullptr;
}

void ExInputEffect::SkillStart()
{
    // Set in both input modes, since OnFingerEvent ignores events without it.
    m_Active = true;
    if (!InJoystickMode())
        TouchManager::SetGestureEnable(false);
    else
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowInputUi, false);
}

void ExInputEffect::SkillEnd()
{
    m_Active = false;
    if (!InJoystickMode()) {
        TouchManager::SetGestureEnable(true);
    } else {
        UIManager::Instance().ShowJoystick(true);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowInputUi, true);
    }
}

Engine::GameObject* ExInputEffect::MakeTrail(const Engine::Vector3& point)
{
    Engine::GameObject* trail = nullptr;
    // A trail object set in code is cloned; the resource path is tried only without one.
    if (const Engine::GameObject* original = m_TrailObject.Get())
        trail = Engine::Instantiate(*original, point, Engine::Quaternion::Identity());
    else if (!m_TrailTemplate.empty())
        trail = ResourceSystem::NewObject(m_TrailTemplate);
    if (!trail) {
        LogicSystem::LogicErrorLog("ExInputEffect: no trail from the template \"{0}\"", m_TrailTemplate);
        return nullptr;
    }
    // NewObject takes no position, so a trail loaded by path gets its place here; for a clone this
    // repeats what Instantiate was given.
    trail->GetTransform().SetPositionAndRotation(point, Engine::Quaternion::Identity());
    return trail;
}

void ExInputEffect::OnFingerEvent(FingerEvent* event)
{
    if (!event || !m_Active || TouchManager::CurTouchState() != TouchType::Regognizer)
        return;
    const TouchManager::Finger* finger = event->Finger();
    if (event->Name() == "OnFingerMove") {
        if (TouchManager::GestureEnable() || JoyStickInputProvider::JoyStickEnable())
            return;
        // The length must be exceeded: with the default 10, a finger 10 px from its start draws
        // nothing and one at 11 px does.
        if (!finger || !finger->IsDown() || !finger->IsMoving() || finger->DistanceFromStart() <= m_ValidLength)
            return;
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera)
            return;
        const Engine::Vector2 position = event->Position();
        // The z given to the camera is the distance in front of it, so m_Depth decides how far
        // away the trail lies.
        const Engine::Vector3 point = camera->ScreenToWorldPoint(Engine::Vector3(position.x, position.y, m_Depth));
        // Made on the first move that qualifies and reused afterwards. If MakeTrail fails, the
        // reference stays null and the next such move tries again.
        if (!m_Obj.Get())
            m_Obj = MakeTrail(point);
        if (Engine::GameObject* trail = m_Obj.Get())
            trail->GetTransform().SetPosition(point);
    } else if (event->Name() == "OnFingerUp") {
        if (!finger || !finger->WasDown())
            return;
        if (Engine::GameObject* trail = m_Obj.Get()) {
            Engine::Destroy(trail, m_Duration);
            // Letting go of the reference at once gives the next stroke a trail of its own while
            // the old one lives out m_Duration; kept, it would be dragged along by the new stroke.
            m_Obj = nullptr;
        }
    }
}

#include "GfxLogicBridge/GfxInputRelay.h"

#include <any>
#include <utility>

#include "GfxLogicBridge/GfxLogicLink.h"
#include "Platform/Engine/Input/Input.h"

void GfxInputRelay::OnGesture(const std::shared_ptr<GestureArgs>& e)
{
    if (!e)
        return;
    m_Devices.LastTouchPos = m_Devices.CurTouchPos;
    m_Devices.CurTouchPos = Engine::Vector3(e->positionX, e->positionY, 0.0f);
    m_Devices.TouchRayPoint = Engine::Vector3(e->gamePosX, e->gamePosY, e->gamePosZ);
    Fire(0, e);
    if (e->name == "OnFingerDown") {
        m_OnFingerDown.InvokeIfAny(e);
    } else if (e->name == "OnFingerUp") {
        m_OnFingerUp.InvokeIfAny(e);
    }
}

void GfxInputRelay::SetJoystickInfo(const std::shared_ptr<GestureArgs>& e)
{
    if (!e)
        return;
    m_Devices.CurJoyDir = e->towards;
    m_Devices.CurJoyTargetPos = Engine::Vector3(e->airWelGamePosX, e->airWelGamePosY, e->airWelGamePosZ);
}

void GfxInputRelay::HandleInput()
{
    m_Devices.LastMousePos = m_Devices.CurMousePos;
    m_Devices.CurMousePos = Engine::Input::MousePosition();
    for (int code : m_Listeners.KeysForListen) {
        if (code < 0 || code >= c_KeyCount)
            continue;
        const auto key = static_cast<Engine::KeyCode>(code);
        if (Engine::Input::GetKeyDown(key)) {
            m_Devices.KeyPressed[static_cast<std::size_t>(code)] = true;
            FireKeyboard(code, 1);
        } else if (Engine::Input::GetKeyUp(key)) {
            m_Devices.KeyPressed[static_cast<std::size_t>(code)] = false;
            FireKeyboard(code, 0);
        }
    }
}

void GfxInputRelay::FireKeyboard(int code, int state)
{
    const KeyHandler* handler = m_Listeners.KeyboardHandlers.Find(code);
    if (!handler || handler->IsEmpty())
        return;
    m_Logic.Post(*handler, ObjectArray{std::any(code), std::any(state)});
}

void GfxInputRelay::Fire(int code, const std::shared_ptr<GestureArgs>& e)
{
    const TouchHandler* handler = m_Listeners.TouchHandlers.Find(code);
    if (!handler || handler->IsEmpty())
        return;
    m_Logic.Post(*handler, ObjectArray{std::any(code), std::any(e)});
}

void GfxInputRelay::ListenKeyboard(int code, KeyHandler handler)
{
    m_Listeners.KeysForListen.insert(code);
    m_Listeners.KeyboardHandlers.Set(code, std::move(handler));
}

void GfxInputRelay::ListenTouch(int code, TouchHandler handler)
{
    m_Listeners.TouchHandlers.Set(code, std::move(handler));
}

void GfxInputRelay::Reset()
{
    m_IsLastHitUi = false;
    m_Devices = {};
    m_Listeners = {};
    m_OnFingerDown = {};
    m_OnFingerUp = {};
}

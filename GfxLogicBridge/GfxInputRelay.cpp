/*
 * Turns gestures and polled keys into stored device state and calls to registered handlers. The
 * state is updated before the handlers are told. Touch and key handlers are posted through the
 * logic link, while the finger events are invoked on the spot, inside OnGesture.
 */
#include "GfxLogicBridge/GfxInputRelay.h"

#include <any>
#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include "Common/Foundation/PostedCall.h"
#include "GfxLogicBridge/GfxLogicLink.h"
#include "Platform/Engine/Input/Input.h"

namespace {
// A touch for its handler on the logic thread: the handler shared, the code
// and the gesture kept as they are, so that posting it copies no delegate and
// boxes nothing.  It runs, and names itself in log lines, as the handler
// posted with its boxed arguments did.
class TouchCall final : public PostedCall {
public:
    using Handler = GfxInputRelay::TouchHandler;

    TouchCall(std::shared_ptr<const Handler> handler, int code, std::shared_ptr<GestureArgs> gesture)
        : m_Handler(std::move(handler))
        , m_Code(code)
        , m_Gesture(std::move(gesture))
    { }

    void Run() override { m_Handler->Invoke(m_Code, m_Gesture); }
    // Moves this call into the queue's room, or returns null and leaves it intact if it does not
    // fit. After a successful move this object holds neither handler nor gesture, so only the
    // placed one may run.
    PostedCall* PlaceIn(const PostedCallRoom& room) override
    {
        if (sizeof(TouchCall) > room.Size || alignof(TouchCall) > alignof(std::max_align_t))
            return nullptr;
        return ::new (room.Bytes) TouchCall(std::move(m_Handler), m_Code, std::move(m_Gesture));
    }
    std::shared_ptr<const IDelegate> AsDelegate() const override { return m_Handler; }
    // Gives the gesture away: a Run after this would pass a null gesture to the handler.
    ObjectArray BoxedArguments() override { return ObjectArray{std::any(m_Code), std::any(std::move(m_Gesture))}; }
    std::string MethodText() const override { return m_Handler->MethodText(); }
    bool HasTarget() const override { return m_Handler->HasTarget(); }
    std::string TargetText() const override { return m_Handler->TargetText(); }

private:
    std::shared_ptr<const Handler> m_Handler;
    int m_Code;
    std::shared_ptr<GestureArgs> m_Gesture;
};
}

void GfxInputRelay::OnGesture(const std::shared_ptr<GestureArgs>& e)
{
    if (!e)
        return;
    // The current position has to be saved before the next line overwrites it.
    m_Devices.LastTouchPos = m_Devices.CurTouchPos;
    m_Devices.CurTouchPos = Engine::Vector3(e->positionX, e->positionY, 0.0f);
    m_Devices.TouchRayPoint = Engine::Vector3(e->gamePosX, e->gamePosY, e->gamePosZ);
    // Gestures of every name go to the touch handler under code 0; handlers under other codes are
    // reached only by calling Fire with their code.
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
        // ListenKeyboard accepts any code, but the code indexes KeyPressed here: 429 is the last
        // one polled, 430 is skipped.
        if (code < 0 || code >= c_KeyCount)
            continue;
        const auto key = static_cast<Engine::KeyCode>(code);
        // Only the edges are reported: the handler gets state 1 when the key goes down, 0 when it
        // comes up, and nothing while it is held.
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
    const std::shared_ptr<const TouchHandler>* handler = m_Listeners.TouchHandlers.Find(code);
    if (!handler || !*handler || (*handler)->IsEmpty())
        return;
    TouchCall call(*handler, code, e);
    m_Logic.Post(call);
}

// The key stays in the polled set until Reset. If an empty handler is set for it later,
// FireKeyboard posts nothing, but IsKeyPressed still follows the key.
void GfxInputRelay::ListenKeyboard(int code, KeyHandler handler)
{
    m_Listeners.KeysForListen.insert(code);
    m_Listeners.KeyboardHandlers.Set(code, std::move(handler));
}

void GfxInputRelay::ListenTouch(int code, TouchHandler handler)
{
    // Makes a new shared handler rather than changing the old one, which touches already posted
    // may still hold.
    m_Listeners.TouchHandlers.Set(code, std::make_shared<const TouchHandler>(std::move(handler)));
}

// The finger events are references to delegates owned outside the relay, so the last two
// assignments empty the owner's delegates too. A touch already posted keeps its own share of its
// handler.
void GfxInputRelay::Reset()
{
    m_IsLastHitUi = false;
    m_Devices = {};
    m_Listeners = {};
    m_OnFingerDown = {};
    m_OnFingerUp = {};
}

#pragma once
// The input relay of the bridge: the latest mouse, touch and joystick state,
// the keys polled each frame, the relay of touches and keys to handlers on
// the logic thread, and of finger-down and finger-up at once to the handlers
// of the finger events.  Main thread, except IsLastHitUi, which either
// thread may read.

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <set>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/MyDictionary.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "Platform/Engine/Math/Vector3.h"

class GfxLogicLink;

using FingerStatus = MyAction<std::shared_ptr<GestureArgs>>;

class GfxInputRelay {
public:
    static constexpr int c_KeyCount = 430;
    static constexpr int c_MouseButtonCount = 5;
    using KeyHandler = MyAction<int, int>;
    using TouchHandler = MyAction<int, std::shared_ptr<GestureArgs>>;

    GfxInputRelay(const GfxLogicLink& logic, FingerStatus& onFingerDown, FingerStatus& onFingerUp)
        : m_Logic(logic)
        , m_OnFingerDown(onFingerDown)
        , m_OnFingerUp(onFingerUp)
    { }
    GfxInputRelay(const GfxInputRelay&) = delete;
    GfxInputRelay& operator=(const GfxInputRelay&) = delete;

    void OnGesture(const std::shared_ptr<GestureArgs>& e);
    void SetJoystickInfo(const std::shared_ptr<GestureArgs>& e);
    // The step of the bridge's tick: mouse position and the listened keys.
    void HandleInput();
    void FireKeyboard(int code, int state);
    void Fire(int code, const std::shared_ptr<GestureArgs>& e);
    // Handlers run on the logic thread; a keyboard handler's key is polled every frame.
    void ListenKeyboard(int code, KeyHandler handler);
    void ListenTouch(int code, TouchHandler handler);

    void SetIsLastHitUi(bool value) { m_IsLastHitUi = value; }
    bool IsLastHitUi() const { return m_IsLastHitUi; }
    Engine::Vector3 LastTouchPos() const { return m_Devices.LastTouchPos; }
    Engine::Vector3 CurTouchPos() const { return m_Devices.CurTouchPos; }
    Engine::Vector3 TouchRayPoint() const { return m_Devices.TouchRayPoint; }
    float CurJoyDir() const { return m_Devices.CurJoyDir; }
    Engine::Vector3 CurJoyTargetPos() const { return m_Devices.CurJoyTargetPos; }
    Engine::Vector3 CurMousePos() const { return m_Devices.CurMousePos; }
    Engine::Vector3 LastMousePos() const { return m_Devices.LastMousePos; }
    bool IsKeyPressed(int code) const
    {
        return code >= 0 && code < c_KeyCount && m_Devices.KeyPressed[static_cast<std::size_t>(code)];
    }

    // Forgets the device state, every handler and the finger events' handlers.
    void Reset();

private:
    // What the devices last reported.
    struct DeviceState {
        Engine::Vector3 LastMousePos;
        Engine::Vector3 CurMousePos;
        std::array<bool, c_KeyCount> KeyPressed{};
        std::array<bool, c_MouseButtonCount> ButtonPressed{};
        Engine::Vector3 LastTouchPos;
        Engine::Vector3 CurTouchPos;
        Engine::Vector3 TouchRayPoint;
        float CurJoyDir = 0.0f;
        Engine::Vector3 CurJoyTargetPos;
    };
    // Who listens on the logic thread.
    struct Listeners {
        std::set<int> KeysForListen;
        MyDictionary<int, KeyHandler> KeyboardHandlers;
        MyDictionary<int, KeyHandler> MouseHandlers;
        // Shared with the touches on their way to the logic thread, which
        // run the handler that was listening when they were fired.
        MyDictionary<int, std::shared_ptr<const TouchHandler>> TouchHandlers;
    };

    const GfxLogicLink& m_Logic;
    FingerStatus& m_OnFingerDown;
    FingerStatus& m_OnFingerUp;
    std::atomic<bool> m_IsLastHitUi{false};  // written by the main thread, read by either
    DeviceState m_Devices;
    Listeners m_Listeners;
};

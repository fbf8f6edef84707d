#pragma once
// The component of the toolkit window "Connect": a modal overlay with a
// spinning sprite that blocks the screen while the client waits (a request's
// result, a lobby reconnection, a scene change, a fixed time).  When a
// wait runs out the overlay turns into a message with a confirm button;
// confirming a timed-out reconnection restarts the game, any other hides the
// overlay.  A plain wait ("ge_wait_hint") runs out too, after WaitHintTimeout,
// so no request that goes unanswered leaves the screen blocked.  Shown and
// hidden through "ge_wait_hint", "ge_ui_connect_hint" and "ge_connect_hint";
// a request's wait also ends on "ge_lobby_request_failed" (no answer comes).
//
// The hint writes no player data: a request's wait (false, true) leaves the
// role's group record alone; the lobby client resets it on the logic thread
// when a reconnection really starts.  Main thread.

#include <cstdint>
#include <span>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

enum class UIConnectEnumType : int { None = 0, Default = 1, Reconnect = 2, ChangeScene = 3 };

class UIConnect : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Connect";
    static constexpr int c_WaitingText = 15;
    static constexpr int c_ReconnectTimedOutText = 16;
    static constexpr int c_TimedOutText = 21;

    // Set by the login screen; called once when a wait ends, then cleared.
    static inline MyAction<> UILoginConnectResultDelegate;
    static void ClearDelegate() { UILoginConnectResultDelegate = {}; }

    UIConnect()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIConnect(const UIConnect& other) = default;

    void OnShowConnectHint(bool isConnect, bool active);
    void OnShowConnectHint(UIConnectEnumType type, bool active, float duration);
    void OnShowWaitHint(bool active);
    void OnConfirmClick();
    void ShowHintWidget(bool show);
    void ResetEndTime() { c_EndTime = 0.0f; }

    UIConnectEnumType Mode() const { return m_ConnectShowType; }
    float EndTime() const { return c_EndTime; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Engine::Transform> goBackground;
    Ui::WidgetRef<Engine::Transform> goTweenAnim;
    Ui::WidgetRef<Ui::UIButton> btnConfirm;
    Ui::WidgetRef<Engine::Transform> spConnect;
    Ui::WidgetRef<Ui::UILabel> lblHintMsg;
    float ConnectDelta = 10.0f;
    float ReconnectCountDown = 10.0f;
    // Seconds a plain wait lasts: past the lobby's own longest time-outs, so a
    // request's answer, failure or lost link comes first.
    static constexpr float c_WaitHintTimeout = 40.0f;
    float WaitHintTimeout = c_WaitHintTimeout;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void SetMessage(int textId);
    void Spin();
    void Begin(UIConnectEnumType mode);
    void End();
    static void CallLoginDelegate();

    UIConnectEnumType m_ConnectShowType = UIConnectEnumType::None;
    float m_ConnectCD = 0.0f;
    float m_ReconnectCD = 0.0f;
    float m_WaitCD = 0.0f;
    float c_EndTime = 0.0f;
};

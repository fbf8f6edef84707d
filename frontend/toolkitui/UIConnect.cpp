/*
 * Turns wait hints from the logic side into a blocking overlay and takes it down again. The topics
 * subscribed in OnInit lead to the OnShow handlers, which set the mode, a countdown or end time,
 * the window and the joystick. OnFrame then spins the sprite until the time for that mode is spent
 * and swaps in the message. An inactive hint or the confirm button returns the mode to None and
 * frees the joystick.
 */
#include "frontend/toolkitui/UIConnect.h"

#include "Client/Lobby/LobbyLink.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/toolkitui/QORUtils.h"
#include "frontend/toolkitui/UIManager.h"

namespace {
void SetJoystick(bool on) { Environment::Instance().InputSwitches->SetJoyStickEnable(on); }

// The lobby's limits are in milliseconds, so 40.0 seconds is compared as 40000. Only the constant
// is checked, not a WaitHintTimeout changed on an instance.
static_assert(UIConnect::c_WaitHintTimeout * 1000.0f > LobbyLink::c_LoginTimeout &&
                  UIConnect::c_WaitHintTimeout * 1000.0f > LobbyLink::c_HeartbeatTimeout,
              "a plain wait outlasts the lobby's own time-outs");
}

std::span<const WidgetPath> UIConnect::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIConnect::goBackground>("Background", WidgetNeed::Optional, "goBackground"),
        Widget<&UIConnect::goTweenAnim>("TweenAnim", WidgetNeed::Optional, "goTweenAnim"),
        Widget<&UIConnect::btnConfirm>("Background/BtnConfirm", WidgetNeed::Required, "btnConfirm"),
        Widget<&UIConnect::spConnect>("TweenAnim/SpConnect", WidgetNeed::Optional, "spConnect"),
        Widget<&UIConnect::lblHintMsg>("Background/LblHintMsg", WidgetNeed::Required, "lblHintMsg"),
    };
    return s_Widgets;
}

void UIConnect::OnInit()
{
    Subscribe(GfxTopics::GeUiConnectHint,
              [this](bool isConnect, bool active) { OnShowConnectHint(isConnect, active); });
    Subscribe(GfxTopics::GeConnectHint, [this](UIConnectEnumType type, bool active, float duration) {
        OnShowConnectHint(type, active, duration);
    });
    Subscribe(GfxTopics::GeWaitHint, [this](bool active) { OnShowWaitHint(active); });
    // A failed request has no answer to wait for: a request's wait ends with it.
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t) {
        // Only a plain wait ends here; a reconnection or scene change keeps its overlay and
        // countdown.
        if (m_ConnectShowType == UIConnectEnumType::Default)
            OnShowWaitHint(false);
    });
    if (Ui::UIButton* button = btnConfirm.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnConfirmClick", [this] { OnConfirmClick(); }); });
}

void UIConnect::OnShow()
{
    if (Ui::UIButton* button = btnConfirm.Resolve(*this))
        button->GetGameObject().SetActive(false);
}

void UIConnect::OnUnsubscribe()
{
    // The window goes with the scene's windows: nothing may stay blocked.
    ClearDelegate();
    SetJoystick(true);
    m_ConnectShowType = UIConnectEnumType::None;
}

// The overlay has two faces: true shows the message, its button and the background, false the
// spinning animation. Each widget is looked up separately, so a missing one does not stop the
// rest.
void UIConnect::ShowHintWidget(bool show)
{
    if (Ui::UIButton* button = btnConfirm.Resolve(*this))
        button->GetGameObject().SetActive(show);
    if (Engine::Transform* background = goBackground.Resolve(*this))
        background->GetGameObject().SetActive(show);
    if (Ui::UILabel* label = lblHintMsg.Resolve(*this))
        label->GetGameObject().SetActive(show);
    if (Engine::Transform* anim = goTweenAnim.Resolve(*this))
        anim->GetGameObject().SetActive(!show);
}

void UIConnect::SetMessage(int textId)
{
    if (Ui::UILabel* label = lblHintMsg.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().GetDictString(textId));
}

void UIConnect::CallLoginDelegate()
{
    // One shot: cleared before the call, so the callback may set a new one.
    MyAction<> callback = std::move(UILoginConnectResultDelegate);
    // Cleared by hand, since a moved-from object need not be empty.
    UILoginConnectResultDelegate = {};
    if (callback)
        callback();
}

void UIConnect::Begin(UIConnectEnumType mode)
{
    m_ConnectShowType = mode;
    // Refilled for a hint of type Default, the one mode that counts it down.
    m_WaitCD = WaitHintTimeout;
    SetMessage(c_WaitingText);
    UIManager::Instance().ShowWindowByName(c_WindowName);
    SetJoystick(false);
}

void UIConnect::End()
{
    SetJoystick(true);
    m_ConnectShowType = UIConnectEnumType::None;
    UIManager::Instance().HideWindowByName(c_WindowName);
    // Comes last, so that a new hint raised by the callback finds the mode None and does not have
    // its window hidden afterwards.
    CallLoginDelegate();
}

// Unlike the connect hints, this one does not look at the current mode: a second true starts the
// full wait again.
void UIConnect::OnShowWaitHint(bool active)
{
    if (active) {
        m_ConnectShowType = UIConnectEnumType::Default;
        m_WaitCD = WaitHintTimeout;
        UIManager::Instance().ShowWindowByName(c_WindowName);
        ShowHintWidget(false);
        SetJoystick(false);
        return;
    }
    m_ConnectShowType = UIConnectEnumType::None;
    SetJoystick(true);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void UIConnect::OnShowConnectHint(bool isConnect, bool active)
{
    if (!active) {
        End();
        return;
    }
    ShowHintWidget(false);
    // A wait already running keeps its mode and its countdown; the new hint only brings the
    // spinner back.
    if (m_ConnectShowType != UIConnectEnumType::None)
        return;
    if (isConnect) {
        m_ConnectCD = ConnectDelta;
        Begin(UIConnectEnumType::ChangeScene);
    } else {
        m_ReconnectCD = ReconnectCountDown;
        Begin(UIConnectEnumType::Reconnect);
    }
}

void UIConnect::OnShowConnectHint(UIConnectEnumType type, bool active, float duration)
{
    if (!active) {
        c_EndTime = 0.0f;
        End();
        return;
    }
    ShowHintWidget(false);
    if (m_ConnectShowType != UIConnectEnumType::None)
        return;
    // An absolute game time: at 100 with a duration of 5 it is 105. OnFrame compares against it
    // only in its default branch.
    c_EndTime = Engine::Time::GameTime() + duration;
    Begin(type);
}

void UIConnect::Spin()
{
    if (Engine::Transform* sprite = spConnect.Resolve(*this))
        sprite->Rotate({0.0f, 0.0f, -10.0f});
}

// The three named modes outlive their countdowns, so that OnConfirmClick can still tell a
// timed-out reconnection from the others. Until then the message is set again on each frame.
void UIConnect::OnFrame()
{
    switch (m_ConnectShowType) {
    case UIConnectEnumType::Default:
        if (m_WaitCD > 0.0f) {
            m_WaitCD -= Engine::Time::DeltaTime();
            Spin();
        } else {
            SetMessage(c_TimedOutText);
            ShowHintWidget(true);
        }
        break;
    case UIConnectEnumType::Reconnect:
        if (m_ReconnectCD > 0.0f) {
            m_ReconnectCD -= Engine::Time::DeltaTime();
            Spin();
        } else {
            SetMessage(c_ReconnectTimedOutText);
            ShowHintWidget(true);
        }
        break;
    case UIConnectEnumType::ChangeScene:
        if (m_ConnectCD > 0.0f) {
            m_ConnectCD -= Engine::Time::DeltaTime();
            Spin();
        } else {
            // Reached on each frame after the time-out, but the first call empties the callback,
            // so later ones find nothing unless it set a new one.
            CallLoginDelegate();
            SetMessage(c_TimedOutText);
            ShowHintWidget(true);
        }
        break;
    default:
        if (c_EndTime <= 0.0f)
            break;
        if (Engine::Time::GameTime() < c_EndTime) {
            Spin();
        } else {
            // Zero means no fixed wait, so this branch shows its message once.
            c_EndTime = 0.0f;
            SetMessage(c_TimedOutText);
            ShowHintWidget(true);
        }
        break;
    }
}

void UIConnect::OnConfirmClick()
{
    // Every run-out message goes with its button, and the joystick comes back.
    if (m_ConnectShowType == UIConnectEnumType::Reconnect)
        QORUtils::Instance().RestartGame();
    m_ConnectShowType = UIConnectEnumType::None;
    c_EndTime = 0.0f;
    SetJoystick(true);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

/*
 * Drives a circle widget from published events and a per-frame fade. OnInit subscribes the
 * handlers; a finger down places, whitens and shows the circle, while a lift only sets m_OKAlpha
 * and restarts m_Time, leaving the fade and the hiding to OnFrame. The tint is also written to
 * UIManager::SkillDrectorColor, which is shared beyond this widget.
 */
#include "frontend/input/gestures/TouchCircle.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/RealTime.h"
#include "frontend/input/gestures/FeedbackPoints.h"
#include "frontend/input/gestures/FeedbackSteps.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr Engine::Color c_White{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Engine::Color c_Red{255.0f, 0.0f, 0.0f, 1.0f};
// The fade's last step; later steps hide the window.
constexpr int c_LastFadeStep = 10;

}

std::span<const WidgetPath> TouchCircle::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TouchCircle::m_Circle>("Circle", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void TouchCircle::OnInit()
{
    m_OKAlpha = false;
    m_Time = 0.0f;
    // Starting as lifted lets the first finger down pass the check in FinentEvent.
    m_IsUp = true;
    m_IsSkillWant = false;
    Subscribe(GfxTopics::GeUiAngle, [this](Engine::Vector2, SkillCategory, bool isInSkillCD) {
        if (isInSkillCD)
            SkillIsFalse();
    });
    Subscribe(GfxTopics::GeSkillFalse, [this] { SkillIsFalse(); });
    // No code of the client publishes it: a scene story does, by name
    // ("publishgfxevent"), or the room's publish-event message.
    Subscribe(GfxTopics::GeTouchDir, [this](bool want) { m_IsSkillWant = want; });
    Subscribe(GfxTopics::GeFingerEvent, [this](Engine::Vector2 point, bool down) { FinentEvent(point, down); });
    UIManager::SkillDrectorColor = c_White;
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void TouchCircle::OnUnsubscribe() { Engine::Destroy(&GetGameObject()); }

void TouchCircle::FinentEvent(const Engine::Vector2& start, bool active)
{
    // A lift ignores the point, so the circle fades where it was placed.
    if (!active) {
        m_IsUp = true;
        m_OKAlpha = true;
        m_Time = 0.0f;
        return;
    }
    // On a second down without a lift, the circle stays at the first point; with m_IsSkillWant set
    // it jumps to the second.
    if (!m_IsUp && !m_IsSkillWant)
        return;
    m_IsUp = false;
    m_OKAlpha = false;
    m_Time = 0.0f;
    UIManager::SkillDrectorColor = c_White;
    if (Ui::UISprite* circle = m_Circle.Resolve(*this))
        circle->SetColor(c_White);
    GetTransform().SetPosition(GestureFeedback::UiWorldPoint(start));
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void TouchCircle::SkillIsFalse()
{
    Ui::UISprite* circle = m_Circle.Resolve(*this);
    // Without the sprite the shared colour stays as it was too, unlike on a finger down, which
    // sets it either way.
    if (!circle)
        return;
    UIManager::SkillDrectorColor = c_Red;
    circle->SetColor(c_Red);
}

void TouchCircle::OnFrame()
{
    if (!m_OKAlpha)
        return;
    m_Time += Ui::RealTime::DeltaTime();
    // At 0.07 s the step is 2 and the alpha 0.8. Step 10 reaches alpha 0, and past about 0.315 s
    // the step is 11, which hides the window.
    const int step = GestureFeedback::StepOf(m_Time);
    if (step > c_LastFadeStep) {
        UIManager::Instance().HideWindowByName(c_WindowName);
        return;
    }
    if (Ui::UISprite* circle = m_Circle.Resolve(*this))
        circle->SetAlpha(1.0f - 0.1f * static_cast<float>(step));
}

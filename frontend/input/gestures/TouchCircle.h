#pragma once
// The touch circle of the window "TouchCircle": it shows where a finger goes
// down ("ge_finger_event"), stays while the finger is down and fades out in
// ten steps of 0.03 s of real time once it lifts, hiding its window from the
// eleventh step on.  Red when a skill failed to cast ("ge_skill_false", or
// "ge_ui_angle" with the cool-down flag); white again on the next finger
// down.  A finger down while the circle is still up (no lift in between)
// does nothing unless "ge_touch_dir" asked for every finger.
//
// The template's root carries the component and is what moves; "Circle" is
// the sprite.  Without the sprite, colour and alpha changes are skipped.
// Main thread.

#include <span>

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class TouchCircle : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TouchCircle";

    TouchCircle()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TouchCircle(const TouchCircle& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // A finger went down (active) or lifted at a screen point.
    void FinentEvent(const Engine::Vector2& start, bool active);
    void SkillIsFalse();

    bool OKAlpha() const { return m_OKAlpha; }
    float Time() const { return m_Time; }
    bool IsUp() const { return m_IsUp; }
    bool IsSkillWant() const { return m_IsSkillWant; }

    Ui::WidgetRef<Ui::UISprite> m_Circle;

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    bool m_OKAlpha = false;
    float m_Time = 0.0f;
    bool m_IsUp = true;
    bool m_IsSkillWant = false;
};

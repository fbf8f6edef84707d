#pragma once
// The direction arrow of the window "Direction": when a stroke section is
// recognized ("ge_ui_angle") it shows at the stroke's start, a straight
// arrow turned to the stroke's direction or, for a quick turn (kSkillQ,
// kSkillE) after a straight arrow, a bent arrow at the straight arrow's
// start.  It pops in size, fades in ten steps of 0.03 s of real time and
// hides its window once more than 0.42 s have passed; it turns red when the
// skill is cooling down or failed to cast ("ge_skill_false").
//
// The template's root carries the component; "Pivot" is the object that is
// moved and turned, "Pivot/Arrow" the sprite ("StraightArrow" drawn pointing
// right, "BentArrow").  Without the sprite, colour, sprite and size changes
// are skipped; position, turn and the window's visibility still change.
// Main thread.

#include <span>

#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Transform;
}

class DirectionUI : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Direction";
    static constexpr const char* c_StraightSprite = "StraightArrow";
    static constexpr const char* c_BentSprite = "BentArrow";
    // The animation's length, and where a bent arrow picks it up.
    static constexpr float c_ShowSeconds = 0.42f;
    static constexpr float c_BentResumeSeconds = 0.12f;

    DirectionUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    DirectionUI(const DirectionUI& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // A recognized section: its start point (screen pixels), its category,
    // whether the skill is cooling down.
    void DirectionAngle(const Engine::Vector2& start, SkillCategory direct, bool isInSkillCD);
    void SkillIsFalse();
    // The turn of a quick-turn arrow after the previous category.
    Engine::Quaternion Direction(SkillCategory nowskill) const;

    float NowScale() const { return m_NowScale; }
    float Time() const { return m_Time; }
    bool IsSkillWant() const { return m_IsSkillWant; }
    bool IsHaveSkill() const { return m_IsHaveSkill; }
    SkillCategory LastSkill() const { return m_LastSkill; }
    const Engine::Vector2& LastStart() const { return m_LastStart; }
    Engine::Transform* Pivot() const;

    Ui::WidgetRef<Ui::UISprite> m_Arrow;

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void ActiveDirectionUI(bool wantactive);
    void Zoom(float wantscale, float wantalpha);

    float m_NowScale = 1.0f;
    float m_Time = 0.0f;
    bool m_IsSkillWant = false;
    bool m_IsHaveSkill = false;
    SkillCategory m_LastSkill = SkillCategory::kSkillA;
    Engine::Vector2 m_LastStart;
};

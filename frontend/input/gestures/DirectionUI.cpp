/*
 * Shows a direction arrow for a gesture and plays it out as a short pop and fade. Bus topics feed
 * it: an angle event places, turns and recolours the arrow and shows the window, a failure event
 * turns it red, and a third can make it ignore angle events. The frame step then advances one
 * clock, picks scale and alpha by step and hides the window when the time is up. A quick turn is
 * drawn relative to the last straight direction, so that direction and its start position are kept
 * between events.
 */
#include "frontend/input/gestures/DirectionUI.h"

#include <cmath>
#include <iterator>

#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/RealTime.h"
#include "frontend/input/gestures/FeedbackPoints.h"
#include "frontend/input/gestures/FeedbackSteps.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

bool IsQuickTurn(SkillCategory category)
{
    return category == SkillCategory::kSkillQ || category == SkillCategory::kSkillE;
}

// Compares enumerator values, so it relies on the order of SkillCategory: a value inserted between
// kSkillA and kSkillD would count as straight too.
bool IsStraight(SkillCategory category)
{
    return category >= SkillCategory::kSkillA && category <= SkillCategory::kSkillD;
}

constexpr Engine::Color c_Red{255.0f, 0.0f, 0.0f, 1.0f};

// The pop and the fade, by step.
constexpr float c_Scales[] = {1.4f, 1.8f, 1.4f, 1.2f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Must stay as long as c_Scales (15 entries): c_Steps is taken from c_Scales alone and bounds the
// index into both.
constexpr float c_Alphas[] = {1, 1, 1, 1, 1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0};
constexpr int c_Steps = static_cast<int>(std::size(c_Scales));

// Under the default rounding mode ties go to the even number: 2.5 gives 2, 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}

std::span<const WidgetPath> DirectionUI::WidgetPaths() const
{
    // Static because the returned span only points at the array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&DirectionUI::m_Arrow>("Pivot/Arrow", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// Prefers the arrow's real parent and falls back to a lookup by name; the result can still be
// null, so callers check it.
Engine::Transform* DirectionUI::Pivot() const
{
    if (Ui::UISprite* arrow = const_cast<DirectionUI*>(this)->m_Arrow.Resolve(*this))
        if (Engine::Transform* parent = arrow->GetTransform().Parent())
            return parent;
    return GetTransform().Find("Pivot");
}

void DirectionUI::OnInit()
{
    m_Time = 0.0f;
    m_NowScale = 1.0f;
    m_IsSkillWant = false;
    m_IsHaveSkill = false;
    m_LastSkill = SkillCategory::kSkillA;
    m_LastStart = {};
    Subscribe(GfxTopics::GeUiAngle, [this](Engine::Vector2 start, SkillCategory direct, bool isInSkillCD) {
        DirectionAngle(start, direct, isInSkillCD);
    });
    Subscribe(GfxTopics::GeSkillFalse, [this] { SkillIsFalse(); });
    // No code of the client publishes it: a scene story does, by name
    // ("publishgfxevent"), or the room's publish-event message.
    Subscribe(GfxTopics::GeTouchDir, [this](bool want) { m_IsSkillWant = want; });
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void DirectionUI::OnUnsubscribe() { Engine::Destroy(&GetGameObject()); }

void DirectionUI::DirectionAngle(const Engine::Vector2& start, SkillCategory direct, bool isInSkillCD)
{
    // After one quick turn further ones are dropped until another category replaces m_LastSkill.
    if (IsQuickTurn(direct) && IsQuickTurn(m_LastSkill))
        return;
    if (m_IsSkillWant)
        return;
    // Runs before the colouring below, so that the arrow picks up the red just stored in
    // SkillDrectorColor.
    if (isInSkillCD)
        SkillIsFalse();
    Ui::UISprite* arrow = m_Arrow.Resolve(*this);
    if (arrow)
        arrow->SetColor(UIManager::SkillDrectorColor);
    // A quick turn keeps the old start, so the bent arrow appears where the straight one stood.
    if (IsStraight(direct))
        m_LastStart = start;
    Engine::Transform* pivot = Pivot();
    if (pivot)
        pivot->SetPosition(GestureFeedback::UiWorldPoint(m_LastStart));

    Engine::Quaternion rotation(0.0f, 0.0f, 0.0f, 0.0f);
    if (IsStraight(direct)) {
        m_IsHaveSkill = true;
        ActiveDirectionUI(false);
        m_LastSkill = direct;
        switch (direct) {
        case SkillCategory::kSkillA:
            rotation = {0.0f, 0.0f, 0.0f, 1.0f};
            break;
        case SkillCategory::kSkillB:
            rotation = {0.0f, 0.0f, 0.7f, -0.7f};
            break;
        case SkillCategory::kSkillC:
            rotation = {0.0f, 0.0f, 1.0f, 0.0f};
            break;
        // Takes kSkillD and whatever else IsStraight lets through.
        default:
            rotation = {0.0f, 0.0f, 0.7f, 0.7f};
            break;
        }
    } else if (IsQuickTurn(direct)) {
        // Must be computed before m_LastSkill is overwritten: Direction has no case for a previous
        // Q or E and would return all zeros.
        rotation = Direction(direct);
        m_LastSkill = direct;
        ActiveDirectionUI(true);
        UIManager::Instance().ShowWindowByName(c_WindowName);
    }
    if (pivot)
        pivot->SetRotation(rotation);
    UIManager::Instance().ShowWindowByName(c_WindowName);
    // A quick turn keeps the clock that ActiveDirectionUI may have set, so the pop is not
    // restarted.
    if (!IsQuickTurn(direct))
        m_Time = 0.0f;
}

Engine::Quaternion DirectionUI::Direction(SkillCategory nowskill) const
{
    const bool e = nowskill == SkillCategory::kSkillE;
    const bool q = nowskill == SkillCategory::kSkillQ;
    if (!e && !q)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    switch (m_LastSkill) {
    case SkillCategory::kSkillA:
        return e ? Engine::Quaternion(1, 0, 0, 0) : Engine::Quaternion(0, 0, 0, 1);
    case SkillCategory::kSkillB:
        return e ? Engine::Quaternion(0, 0, -0.7f, 0.7f) : Engine::Quaternion(0.7f, -0.7f, 0, 0);
    case SkillCategory::kSkillC:
        return e ? Engine::Quaternion(0, 0, -1, 0) : Engine::Quaternion(0, 1, 0, 0);
    case SkillCategory::kSkillD:
        return e ? Engine::Quaternion(0.7f, 0.7f, 0, 0) : Engine::Quaternion(0, 0, 0.7f, 0.7f);
    default:
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

void DirectionUI::ActiveDirectionUI(bool wantactive)
{
    Ui::UISprite* arrow = m_Arrow.Resolve(*this);
    // Without an accepted straight skill, or after a failure, even a quick turn gets the straight
    // sprite and leaves the clock alone.
    if (wantactive && m_IsHaveSkill) {
        if (arrow) {
            arrow->SetSpriteName(c_BentSprite);
            arrow->SetColor(UIManager::SkillDrectorColor);
            if (!arrow->GetGameObject().ActiveInHierarchy())
                UIManager::Instance().ShowWindowByName(c_WindowName);
        }
        m_Time = c_BentResumeSeconds;
    } else if (arrow) {
        arrow->SetSpriteName(c_StraightSprite);
        arrow->SetColor(UIManager::SkillDrectorColor);
    }
}

void DirectionUI::SkillIsFalse()
{
    UIManager::SkillDrectorColor = c_Red;
    if (Ui::UISprite* arrow = m_Arrow.Resolve(*this))
        arrow->SetColor(c_Red);
    m_IsHaveSkill = false;
}

void DirectionUI::OnFrame()
{
    m_Time += Ui::RealTime::DeltaTime();
    const int step = GestureFeedback::StepOf(m_Time);
    // The clock can run past the tables before the window is hidden; the last scale and alpha then
    // stay.
    if (step >= 0 && step < c_Steps)
        Zoom(c_Scales[step], c_Alphas[step]);
    if (m_Time > c_ShowSeconds) {
        // Brings the size back to scale 1, from which the next pop starts.
        Zoom(1.0f, 0.0f);
        UIManager::Instance().HideWindowByName(c_WindowName);
    }
}

void DirectionUI::Zoom(float wantscale, float wantalpha)
{
    Ui::UISprite* arrow = m_Arrow.Resolve(*this);
    if (arrow)
        arrow->SetAlpha(wantalpha);
    if (wantscale == m_NowScale)
        return;
    if (arrow) {
        // Sizes are scaled relative to the current scale, so skipped steps do no harm: a width of
        // 100 becomes 140 at 1.4, then 140 * 1.8 / 1.4 = 180.
        const float factor = wantscale / m_NowScale;
        arrow->SetDimensions(RoundHalfEven(static_cast<float>(arrow->Width()) * factor),
                             RoundHalfEven(static_cast<float>(arrow->Height()) * factor));
    }
    m_NowScale = wantscale;
}

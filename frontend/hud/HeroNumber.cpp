/*
 * Runs one timeline for the numbers derived from it: OnInit takes the label's scale as the base,
 * OnFrame adds up elapsed time and hands it to Pose, and Finish ends the run. SetScale and
 * SetLocalY work from the recorded scale and place, so a pose depends on its time alone and
 * nothing adds up from frame to frame. OnInit must come before Restart, which puts back the scale
 * recorded there.
 */
#include "frontend/hud/HeroNumber.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/PooledFloatingText.h"

std::span<const WidgetPath> HeroNumber::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&HeroNumber::m_Label>("Label", WidgetNeed::Required),
    };
    return s_Widgets;
}

void HeroNumber::OnInit()
{
    livetime = 0.0f;
    if (Ui::UILabel* label = m_Label.Resolve(*this))
        oldfontscale = label->GetTransform().LocalScale();
    // A number of a toolkit pool waits, parked, for the root to show it.
    m_Running = GetGameObject().GetComponent<PooledFloatingText>() == nullptr;
    signforinitpos = true;
}

void HeroNumber::Restart()
{
    if (Ui::UILabel* label = m_Label.Resolve(*this)) {
        label->GetTransform().SetLocalScale(oldfontscale);
        label->SetAlpha(1.0f);
    }
    livetime = 0.0f;
    signforinitpos = true;
    m_Running = true;
}

void HeroNumber::SetScale(Ui::UILabel& label, float grow) const
{
    label.GetTransform().SetLocalScale({oldfontscale.x + grow, oldfontscale.y + grow, oldfontscale.z});
}

void HeroNumber::SetLocalY(float offset)
{
    Engine::Vector3 at = oldpos;
    at.y += offset;
    GetTransform().SetLocalPosition(at);
}

void HeroNumber::Finish(Ui::UILabel& label)
{
    label.GetTransform().SetLocalScale(oldfontscale);
    label.SetAlpha(1.0f);
    livetime = 0.0f;
    signforinitpos = true;
    if (auto* pooled = GetGameObject().GetComponent<PooledFloatingText>()) {
        m_Running = false;
        pooled->StopAnimation();
    } else {
        ResourceManager::Instance().RecycleObject(&GetGameObject());
    }
}

void HeroNumber::OnFrame()
{
    if (!m_Running)
        return;
    Ui::UILabel* label = m_Label.Resolve(*this);
    if (!label)
        return;
    // Read on the first running frame and not in Restart, so a place set between the two still
    // counts.
    if (signforinitpos) {
        oldpos = GetTransform().LocalPosition();
        signforinitpos = false;
    }
    livetime += Engine::Time::UnscaledDeltaTime();
    // Strictly past the end: with an end time of 1.0, a frame at 1.0 is still posed and one at
    // 1.02 finishes.
    if (livetime > EndTime()) {
        Finish(*label);
        return;
    }
    Pose(livetime, *label);
}

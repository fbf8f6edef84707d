/*
 * Scales and fades the items of a scroll view by their distance from the panel's centre. OnStart
 * finds the view among the parents, and OnUpdate runs Apply, which passes each child's squared
 * distance through LookAt and hands the alpha to SetAlpha for the sprites beneath it. Exceptions
 * in either engine call are logged there and go no further.
 */
#include "frontend/bag/ScrollGradient.h"

#include <cmath>
#include <exception>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"

// Both arguments are squared lengths, so the root of t is the true distance ratio. With d = 25 and
// r = 100, t is 0.25, the scale 1.2 - 0.4 * 0.5 = 1.0 and the alpha 0.75^3, about 0.42.
ScrollGradient::Look ScrollGradient::LookAt(float d, float r)
{
    const float t = d / r;
    const float fade = 1.0f - t;
    return Look{1.2f - 0.4f * std::sqrt(t), fade * fade * fade};
}

void ScrollGradient::OnStart()
{
    try {
        mScrollView = GetGameObject().GetComponentInParent<Ui::UIScrollView>();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), "ScrollGradient.Start");
    }
}

void ScrollGradient::OnUpdate()
{
    try {
        Apply();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), "ScrollGradient.Update");
    }
}

bool ScrollGradient::SetAlpha(Engine::Transform& node, float alpha, float greenAlpha)
{
    Engine::GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return false;
    bool changed = false;
    if (auto* sprite = object.GetComponent<Ui::UISprite>(); sprite && sprite->Enabled()) {
        const float wanted = object.Name() == c_GreenFrame ? greenAlpha : alpha;
        if (sprite->Alpha() != wanted) {
            sprite->SetAlpha(wanted);
            changed = true;
        }
    }
    // The recursive call stands left of the ||, so later children are still painted once something
    // has changed.
    for (Engine::Transform* child : node.Children())
        changed = SetAlpha(*child, alpha, greenAlpha) || changed;
    return changed;
}

void ScrollGradient::Apply()
{
    Ui::UIScrollView* view = mScrollView.Get();
    Ui::UIPanel* panel = view ? view->Panel() : nullptr;
    if (!panel)
        return;
    const auto corners = panel->WorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    view->SetCurrentMomentum(Engine::Vector3::Zero());
    const float reach = 0.5f * (corners[2] - corners[0]).SqrMagnitude();
    // Only a change is drawn again: a list at rest costs no redraw.
    bool changed = false;
    for (Engine::Transform* child : GetTransform().Children()) {
        const float d = (child->Position() - centre).SqrMagnitude();
        // Also skips everything when reach is 0, so LookAt never divides by zero.
        if (!(d < reach))
            continue;
        const Look look = LookAt(d, reach);
        const Engine::Vector3 scale(look.Scale, look.Scale, look.Scale);
        if (child->LocalScale() != scale) {
            child->SetLocalScale(scale);
            changed = true;
        }
        const float a2 = look.Alpha * look.Alpha;
        changed = SetAlpha(*child, look.Alpha, a2 * a2 * look.Alpha) || changed;
    }
    if (changed)
        panel->MarkChanged();
}

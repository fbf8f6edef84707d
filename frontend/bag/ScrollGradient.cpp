#include "frontend/bag/ScrollGradient.h"

#include <cmath>
#include <exception>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"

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

void ScrollGradient::SetAlpha(Engine::Transform& node, float alpha, float greenAlpha)
{
    Engine::GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    if (auto* sprite = object.GetComponent<Ui::UISprite>(); sprite && sprite->Enabled())
        sprite->SetAlpha(object.Name() == c_GreenFrame ? greenAlpha : alpha);
    for (Engine::Transform* child : node.Children())
        SetAlpha(*child, alpha, greenAlpha);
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
    for (Engine::Transform* child : GetTransform().Children()) {
        const float d = (child->Position() - centre).SqrMagnitude();
        if (!(d < reach))
            continue;
        const Look look = LookAt(d, reach);
        child->SetLocalScale(Engine::Vector3(look.Scale, look.Scale, look.Scale));
        const float a2 = look.Alpha * look.Alpha;
        SetAlpha(*child, look.Alpha, a2 * a2 * look.Alpha);
    }
    panel->MarkChanged();
}

/*
 * Fills a tip's label, moves the tip to its place and starts its animation if the template carries
 * one. ShowScreenTip does this in one call; for an aligned tip it asks GetWorldPosition, which
 * turns a fraction of the screen size into a world point through the UI camera.
 */
#include "frontend/toolkitui/UIScreenTip.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"

std::span<const WidgetPath> UIScreenTip::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIScreenTip::lblTips>("Label", WidgetNeed::Required, "lblTips"),
    };
    return s_Widgets;
}

void UIScreenTip::ShowScreenTip(const std::string& tips, UIScreenTipPosEnum posType,
                                const ScriptRuntime::Vector3& posVec)
{
    if (Ui::UILabel* label = lblTips.Resolve(*this))
        label->SetText(tips);
    // posVec counts only for AlignNone; the other values ignore it.
    const Engine::Vector3 at = posType != UIScreenTipPosEnum::AlignNone ? GetWorldPosition(posType)
                                                                        : Engine::Vector3{posVec.X, posVec.Y, posVec.Z};
    // Placed before PlayAnimation is sent, so the tip already stands at its point when the
    // animation is asked for.
    GetTransform().SetPosition(at);
    // The floating animation of the battle HUD's numbers, when the template has it.
    if (GetGameObject().GetComponent("BloodAnimationScript"))
        GetGameObject().SendMessage("PlayAnimation");
}

Engine::Vector3 UIScreenTip::GetWorldPosition(UIScreenTipPosEnum posType) const
{
    // Stays at mid-height for a value without a case, AlignNone included.
    float factor = 0.5f;
    switch (posType) {
    case UIScreenTipPosEnum::AlignTop:
        factor = AlignTop;
        break;
    case UIScreenTipPosEnum::AlignCenter:
        factor = AlignCenter;
        break;
    case UIScreenTipPosEnum::AlignBottom:
        factor = AlignBottom;
        break;
    default:
        break;
    }
    // On a 1280 by 720 screen, AlignTop at its default 0.67 gives (640, 482.4, 0).
    const Engine::Vector3 screen{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(Engine::Screen::Height()) * factor, 0.0f};
    Engine::Camera* camera = Ui::UICamera::MainCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

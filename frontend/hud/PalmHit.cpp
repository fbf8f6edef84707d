/*
 * Hooks the clicks of two child buttons to Left and Right, which each publish one topic without
 * arguments on the gfx event channel.
 */
#include "frontend/hud/PalmHit.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"

void PalmHit::OnInit()
{
    // A child that is absent or has no UIButton is skipped. The name is captured as a bare
    // pointer, which the string literals below outlive.
    auto hook = [this](const char* child, void (PalmHit::*step)()) {
        Engine::Transform* node = GetTransform().Find(child);
        Ui::UIButton* button = node ? node->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (button)
            button->onClick.Add([this, step, child] { Guarded(child, [this, step] { (this->*step)(); }); });
    };
    hook("Left", &PalmHit::Left);
    hook("Right", &PalmHit::Right);
}

void PalmHit::Left() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiLeftpalm); }

void PalmHit::Right() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiRightpalm); }

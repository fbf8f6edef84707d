#include "frontend/hud/HudComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hud/BloodAnimation.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/SceneName.h"
#include "frontend/hud/StoryDlgPanel.h"
#include "frontend/hud/TitleFillIn.h"
#include "frontend/hud/UiPortal.h"

void RegisterHudComponents()
{
    Engine::ComponentRegistry::Register<BloodAnimationScript>("BloodAnimationScript");
    Engine::ComponentRegistry::Register<BloodAnimation>("BloodAnimation");
    Engine::ComponentRegistry::Register<StoryDlgPanel>("StoryDlgPanel");
    Engine::ComponentRegistry::Register<SceneName>("SceneName");
    Engine::ComponentRegistry::Register<TitleFillIn>("TitleFillIn");
    Engine::ComponentRegistry::Register<UiPortalField>("UiPortalField");
    Engine::ComponentRegistry::Register<UIPortalMaincity>("UIPortalMaincity");
    Engine::ComponentRegistry::Register<UiPortalObject>("UiPortalObject");
}

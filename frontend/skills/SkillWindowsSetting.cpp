/*
 * Answers the main city's questions by looking up the skill windows' live objects at the moment of
 * each call. Nothing found is cached, so a window that is gone gives the empty answer of the
 * method asked: no value, 0 or null.
 */
#include "frontend/skills/SkillWindowsSetting.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIGrid.h"
#include "frontend/skills/NewSkillManager.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

UISkillSetting* PanelSetting()
{
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(UISkillPanel::c_WindowName);
    UISkillPanel* panel = window ? window->GetComponent<UISkillPanel>() : nullptr;
    return panel ? panel->Setting() : nullptr;
}

}

SkillWindowsSetting& SkillWindowsSetting::Instance()
{
    static SkillWindowsSetting s_Setting;
    return s_Setting;
}

std::optional<std::int32_t> SkillWindowsSetting::CurrentPresetIndex()
{
    // The index is a static of UISkillSetting and readable without a page, so this test alone
    // tells a missing page apart.
    if (!PanelSetting())
        return std::nullopt;
    return UISkillSetting::presetIndex;
}

std::int32_t SkillWindowsSetting::GetIdleSkillSlot()
{
    UISkillSetting* setting = PanelSetting();
    // 0 lies outside the places 1 to 4 and stands for a missing page.
    return setting ? static_cast<std::int32_t>(setting->GetIdleSkillSlot()) : 0;
}

Engine::Transform* SkillWindowsSetting::SecondContainerFirstChild(Engine::GameObject& window)
{
    auto* skills = window.GetComponent<NewSkillManager>();
    Ui::UIGrid* container = skills ? skills->skillContainer02.Resolve(*skills) : nullptr;
    if (!container)
        return nullptr;
    Engine::Transform& node = container->GetGameObject().GetTransform();
    return node.ChildCount() > 0 ? node.GetChild(0) : nullptr;
}

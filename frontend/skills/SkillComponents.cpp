/*
 * Ties the component classes of the skill and partner windows to the text names they are
 * registered under. The single function is a flat list of registrations: no call uses the result
 * of another, and nothing is kept here between them. A further component type for these windows
 * needs its header included above and its own line in the list.
 */
#include "frontend/skills/SkillComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/NewSkillManager.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/skills/UIArtifactPanel.h"
#include "frontend/skills/UIPartnerInfo.h"
#include "frontend/skills/UIPartnerJoin.h"
#include "frontend/skills/UIPartnerList.h"
#include "frontend/skills/UIPartnerPanel.h"
#include "frontend/skills/UISkillInfo.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/skills/UISkillSlot.h"

void RegisterSkillComponents()
{
    // The string is separate from the C++ class name, although the two match throughout this list.
    // Renaming a class leaves the string as it was, while changing the string breaks a template
    // that still uses the old one.
    Engine::ComponentRegistry::Register<SkillInfoManager>("SkillInfoManager");
    Engine::ComponentRegistry::Register<SkillInfoButtonEvents>("SkillInfoButtonEvents");
    Engine::ComponentRegistry::Register<NewSkillLevelUpManager>("NewSkillLevelUpManager");
    Engine::ComponentRegistry::Register<SkillLevelUpInfoManager>("SkillLevelUpInfoManager");
    // This is the component's name, not the window's: the class gives its window name as
    // "NewSkillUI" in c_WindowName.
    Engine::ComponentRegistry::Register<NewSkillManager>("NewSkillManager");
    Engine::ComponentRegistry::Register<NewSkillItemManager>("NewSkillItemManager");
    Engine::ComponentRegistry::Register<NewSkillToggle>("NewSkillToggle");
    Engine::ComponentRegistry::Register<NewSkillInfoButton>("NewSkillInfoButton");
    // NewSkillManager holds its rage slot and its slot list as this type, so the slot cells it
    // works with must carry this component.
    Engine::ComponentRegistry::Register<NewSkillContainer>("NewSkillContainer");
    Engine::ComponentRegistry::Register<NewSkillExchange>("NewSkillExchange");
    Engine::ComponentRegistry::Register<NewSkillDragDrop>("NewSkillDragDrop");
    Engine::ComponentRegistry::Register<NewSkillButtonEvents>("NewSkillButtonEvents");
    Engine::ComponentRegistry::Register<NewSkillChange>("NewSkillChange");
    Engine::ComponentRegistry::Register<UIPartnerPanel>("UIPartnerPanel");
    Engine::ComponentRegistry::Register<UIPartnerList>("UIPartnerList");
    Engine::ComponentRegistry::Register<UIPartnerItem>("UIPartnerItem");
    Engine::ComponentRegistry::Register<UIPartnerInfo>("UIPartnerInfo");
    Engine::ComponentRegistry::Register<UIPartnerJoin>("UIPartnerJoin");
    Engine::ComponentRegistry::Register<UISkillPanel>("UISkillPanel");
    Engine::ComponentRegistry::Register<UISkillSetting>("UISkillSetting");
    Engine::ComponentRegistry::Register<UISkillStorage>("UISkillStorage");
    Engine::ComponentRegistry::Register<UISkillSlot>("UISkillSlot");
    Engine::ComponentRegistry::Register<UIDragDropForSkill>("UIDragDropForSkill");
    Engine::ComponentRegistry::Register<UISkillInfo>("UISkillInfo");
    Engine::ComponentRegistry::Register<UISkillIntroduce>("UISkillIntroduce");
    Engine::ComponentRegistry::Register<UISkillPoint>("UISkillPoint");
    Engine::ComponentRegistry::Register<UISkillTitle>("UISkillTitle");
    Engine::ComponentRegistry::Register<UIArtifactPanel>("UIArtifactPanel");
    Engine::ComponentRegistry::Register<UIArtifactSlot>("UIArtifactSlot");
    Engine::ComponentRegistry::Register<UIArtifactTitle>("UIArtifactTitle");
    Engine::ComponentRegistry::Register<UIArtifactIntroduce>("UIArtifactIntroduce");
}

#include "frontend/skills/SkillComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/NewSkillManager.h"
#include "frontend/skills/SkillInfoManager.h"

void RegisterSkillComponents()
{
    Engine::ComponentRegistry::Register<SkillInfoManager>("SkillInfoManager");
    Engine::ComponentRegistry::Register<SkillInfoButtonEvents>("SkillInfoButtonEvents");
    Engine::ComponentRegistry::Register<NewSkillLevelUpManager>("NewSkillLevelUpManager");
    Engine::ComponentRegistry::Register<SkillLevelUpInfoManager>("SkillLevelUpInfoManager");
    Engine::ComponentRegistry::Register<NewSkillManager>("NewSkillManager");
    Engine::ComponentRegistry::Register<NewSkillItemManager>("NewSkillItemManager");
    Engine::ComponentRegistry::Register<NewSkillToggle>("NewSkillToggle");
    Engine::ComponentRegistry::Register<NewSkillInfoButton>("NewSkillInfoButton");
    Engine::ComponentRegistry::Register<NewSkillContainer>("NewSkillContainer");
    Engine::ComponentRegistry::Register<NewSkillExchange>("NewSkillExchange");
    Engine::ComponentRegistry::Register<NewSkillDragDrop>("NewSkillDragDrop");
    Engine::ComponentRegistry::Register<NewSkillButtonEvents>("NewSkillButtonEvents");
}

/*
 * Names a skill cell's icon sprite after the skill's id; a hidden skill returns early, so the
 * sprite keeps its previous name.
 */
#include "frontend/skills/SkillIcon.h"

#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/skills/SkillRecord.h"

namespace Skills {

void PaintSkillIcon(Engine::GameObject* holder, const SkillRecord& skill)
{
    if (!holder || skill.IsHidden())
        return;
    if (auto* sprite = holder->GetComponent<Ui::UISprite>())
        sprite->SetSpriteName(std::to_string(skill.SkillId));
}

}

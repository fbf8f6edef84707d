/*
 * Builds a new skill tree, puts it in place of the category's current one and puts the old one
 * back at the end. StartImpact stores the replaced head in the impact's LogicDatas, and that entry
 * is what tells StopImpact that something must be restored. Tick ends the impact by calling
 * StopImpact itself, so a stop can run more than once for one impact.
 */
#include "ImpactSystem/Logics/ImpactLogic_ChangeSkill.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "ImpactSystem/ImpactClock.h"

void ImpactLogic_ChangeSkill::StartImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    const std::optional<int> category = IntParam(*impact, 0);
    const std::optional<int> skillId = IntParam(*impact, 1);
    if (!category || !skillId)
        return;
    SkillStateInfo& skills = target->GetSkillStateInfo();
    const SkillInfo* skill = skills.GetSkillInfoById(*skillId);
    ISkillController* controller = target->SkillController();
    if (skill == nullptr || controller == nullptr)
        return;
    SkillNode* head = controller->InitCategorySkillNode(skills.GetAllSkill(), *skill);
    if (head == nullptr)
        return;
    // A null return means there is no head to put back: nothing is stored, and StopImpact then
    // only deactivates the impact.
    if (SkillNode* replaced = controller->ChangeCategorySkill(*category, head))
        impact->LogicDatas.AddData(ReplacedSkillHead{replaced});
}

void ImpactLogic_ChangeSkill::Tick(CharacterInfo* target, int impactId)
{
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact && impact->m_IsActivated && IsTimeOut(*impact, ImpactClock::Now()))
        StopImpact(target, impactId);
}

void ImpactLogic_ChangeSkill::StopImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    const ReplacedSkillHead* replaced = impact->LogicDatas.GetData<ReplacedSkillHead>();
    ISkillController* controller = target->SkillController();
    const std::optional<int> category = IntParam(*impact, 0);
    if (replaced && controller && category) {
        // The head is read before RemoveData, because replaced points into the entry that is
        // removed.
        controller->ChangeCategorySkill(*category, replaced->Head);
        // Put back once: the stop that follows the expiry finds nothing to restore.
        impact->LogicDatas.RemoveData<ReplacedSkillHead>();
    }
    impact->m_IsActivated = false;
}

/*
 * Deactivates the impact at its stop, and refreshes the talent only if the sender is still found
 * in the target's scene and has it.
 */
#include "ImpactSystem/Logics/ImpactLogic_KillAddDamage.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/KillAddDamage.h"

void ImpactLogic_KillAddDamage::StopImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    if (CharacterInfo* sender = FindInScene(*target, impact->m_ImpactSenderId)) {
        // The cast gives null for a missing talent as well as for one of another type.
        if (auto* talent = dynamic_cast<KillAddDamage*>(
                sender->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kKillAddDamage)))
            talent->Refresh();
    }
    impact->m_IsActivated = false;
}

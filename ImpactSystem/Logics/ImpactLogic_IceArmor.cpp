/*
 * Takes the sender id from the impact that has just arrived and sends the configured impact there,
 * with the wearer as sender and its position and facing as the source; the armour itself is not
 * stopped by answering.
 */
#include "ImpactSystem/Logics/ImpactLogic_IceArmor.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactSystem.h"

void ImpactLogic_IceArmor::OnAddImpact(CharacterInfo* target, int impactId, int addImpactId)
{
    const ImpactInfo* armor = FindImpact(target, impactId);
    const ImpactInfo* added = FindImpact(target, addImpactId);
    // An impact the wearer sent to itself gets no answer, since the reply would go back to the
    // wearer.
    if (armor == nullptr || added == nullptr || added->m_ImpactSenderId == target->GetId() || ParamNum(*armor) < 1)
        return;
    const std::optional<int> answer = IntParam(*armor, 0);
    if (!answer)
        return;
    const MovementStateInfo& movement = target->GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(target, *answer, added->m_ImpactSenderId, -1, -1,
                                                   movement.GetPosition3D(), movement.GetFaceDir());
}

/*
 * Turns the start of one impact into stops of impacts on the same character. Parameter 0 is an id
 * and parameter 1 says what it is compared with; an id of -1 asks for all impacts whatever the
 * kind, though the kind must still be readable. Otherwise StartImpact gathers the ids that Matches
 * accepts and then stops them one by one.
 */
#include "ImpactSystem/Logics/ImpactLogic_StopImpact.h"

#include <vector>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {

bool Matches(const ImpactInfo& impact, ImpactLogic_StopImpact::RemoveType kind, int id)
{
    switch (kind) {
    case ImpactLogic_StopImpact::RemoveType::IMPACT_ID:
        return impact.m_ImpactId == id;
    case ImpactLogic_StopImpact::RemoveType::LOGIC_ID:
        // An impact without a row can be matched by its impact id only.
        return impact.ConfigData && impact.ConfigData->ImpactLogicId == id;
    case ImpactLogic_StopImpact::RemoveType::GFX_ID:
        return impact.ConfigData && impact.ConfigData->ImpactGfxLogicId == id;
    }
    return false;
}

}

void ImpactLogic_StopImpact::StartImpact(CharacterInfo* target, int impactId)
{
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || ParamNum(*impact) <= 1)
        return;
    const std::optional<int> id = IntParam(*impact, 0);
    const std::optional<int> kind = IntParam(*impact, 1);
    if (!id || !kind)
        return;
    ImpactSystem& impacts = ImpactSystem::Instance();
    if (*id == -1) {
        impacts.StopAllImpact(target);
        return;
    }
    // A kind out of range ends here, before the loop casts it to RemoveType.
    if (*kind < 0 || *kind > static_cast<int>(RemoveType::GFX_ID))
        return;
    // The ids first: a stop runs logic code that may change the list.
    std::vector<int> matching;
    for (const std::unique_ptr<ImpactInfo>& other : target->GetSkillStateInfo().GetAllImpact()) {
        if (Matches(*other, static_cast<RemoveType>(*kind), *id))
            matching.push_back(other->m_ImpactId);
    }
    // An impact may be gone by the time its id comes up; StopImpactById then answers false and the
    // loop goes on.
    for (int match : matching)
        impacts.StopImpactById(target, match);
}

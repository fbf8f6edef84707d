/*
 * Appends the row's leading parameters to the impact before the base start runs, so that they are
 * already there during that step.
 */
#include "ImpactSystem/Logics/ImpactLogic_ParamCopy.h"

#include <algorithm>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "GameObjects/Skills/ImpactInfo.h"

void ImpactLogic_ParamCopy::StartImpact(CharacterInfo* target, int impactId)
{
    if (ImpactInfo* impact = FindImpact(target, impactId); impact && impact->ConfigData) {
        const std::vector<std::string>& params = impact->ConfigData->ExtraParams;
        // With 5 entries and a ParamNum of 3, the first 3 are copied. A negative number is raised
        // to 0 first, as the cast would turn it into a huge count.
        const auto count = std::min(params.size(), static_cast<std::size_t>(std::max(0, ParamNum(*impact))));
        impact->m_ImpactParams.insert(impact->m_ImpactParams.end(), params.begin(),
                                      params.begin() + static_cast<std::ptrdiff_t>(count));
    }
    AbstractImpactLogic::StartImpact(target, impactId);
}

/*
 * Reacts to an impact that has just landed on a character with an active block. OnAddImpact first
 * reads all it needs and leaves with nothing changed if a parameter or the attacker is missing, so
 * the block then stays up for the next impact. After that it sends the counter, ends the block and
 * raises the skill and effect events, in that order.
 */
#include "ImpactSystem/Logics/ImpactLogic_BlockAndBeat.h"

#include <string>
#include <vector>

#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {

constexpr int c_ParamCount = 4;

// Empty pieces are kept: "a|b" gives two parts, "a||b" three, and an empty text one empty part.
std::vector<std::string> SplitAtBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t bar = text.find('|', begin);
        parts.push_back(text.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin));
        if (bar == std::string::npos)
            return parts;
        begin = bar + 1;
    }
}

float DistanceSquare3D(const ScriptRuntime::Vector3& a, const ScriptRuntime::Vector3& b)
{
    const ScriptRuntime::Vector3 d = a - b;
    return d.X * d.X + d.Y * d.Y + d.Z * d.Z;
}

}

void ImpactLogic_BlockAndBeat::OnAddImpact(CharacterInfo* target, int impactId, int addImpactId)
{
    ImpactInfo* block = FindImpact(target, impactId);
    const ImpactInfo* added = FindImpact(target, addImpactId);
    if (block == nullptr || !block->m_IsActivated || added == nullptr || added->m_ImpactSenderId == target->GetId() ||
        ParamNum(*block) < c_ParamCount)
        return;
    const std::optional<int> skillId = IntParam(*block, 0);
    const std::optional<int> counterImpact = IntParam(*block, 1);
    const std::string effect = StringParam(*block, 2).value_or(std::string());
    const std::optional<float> range = FloatParam(*block, 3);
    if (!skillId || !counterImpact || !range)
        return;
    CharacterInfo* attacker = FindInScene(*target, added->m_ImpactSenderId);
    if (attacker == nullptr)
        return;

    const MovementStateInfo& movement = target->GetMovementStateInfo();
    const ScriptRuntime::Vector3 position = movement.GetPosition3D();
    // Squares are compared, which saves the root. At range 3 an attacker exactly 3 away gives 9 <
    // 9 and gets no counter, but the block still ends and the skill event is still raised.
    if (DistanceSquare3D(position, attacker->GetMovementStateInfo().GetPosition3D()) < *range * *range) {
        ImpactSystem::Instance().SendImpactToCharacter(target, *counterImpact, attacker->GetId(), -1, -1, position,
                                                       movement.GetFaceDir());
    }
    ImpactSystem::Instance().StopImpactById(target, impactId);
    // The stop can be refused, so the flag is cleared here as well; otherwise the same block could
    // answer a second impact.
    block->m_IsActivated = false;
    EventImpactLogicSkill.Raise(target, *skillId);
    if (EventImpactLogicEffect.HasSubscribers()) {
        const std::vector<std::string> parts = SplitAtBars(effect);
        if (parts.size() >= 2)
            EventImpactLogicEffect.Raise(target, parts[0], parts[1], c_EffectRecycleSeconds);
    }
}

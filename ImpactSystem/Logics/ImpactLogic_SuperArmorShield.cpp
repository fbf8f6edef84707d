/*
 * Gives the target ultra armour and a pool of hit points, kept in the impact's LogicDatas, that
 * damage reports drain. StartImpact sizes the pool from the parameters, lets AdjustByTalents
 * replace or enlarge it, stores it and raises the start event. OnDamageReported then updates or
 * breaks each shield, and Tick ends the impact at death. Breaking, death and StopImpact meet in
 * SwitchOff, which clears ultra armour unless another shield or an ultra armour impact holds it.
 */
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"

#include <limits>
#include <vector>

#include "GameObjects/Characters/AddSpeedWithSuperArmor.h"
#include "GameObjects/Characters/AddSuperArmorLifeRate.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/GetupGainSuperArmor.h"
#include "GameObjects/Characters/LifeTriggerSuperArmor.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmor.h"

namespace {

constexpr int c_LogicId = 8;
constexpr int c_ShieldParamCount = 2;

template <class Record>
Record* TalentOf(CharacterInfo& character, AttributeId id)
{
    // Null when the stored talent is null or of another type, so callers test the pointer before
    // they use it.
    return dynamic_cast<Record*>(character.Attributes().GetTalentManager().GetTalentAttribute(id));
}

int SaturatingAdd(int a, int b)
{
    // Summed in the wider type so that the limits can be tested without overflow: 2147483000 plus
    // 1000 becomes 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}

bool ImpactLogic_SuperArmorShield::HoldsUltraArmor(const ImpactInfo& impact)
{
    return impact.m_IsActivated && impact.m_HasEffectApplyed && LogicIdOf(impact) == c_LogicId;
}

void ImpactLogic_SuperArmorShield::StartImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    target->Vitals().SetUltraArmor(true);
    // Marks ultra armour as this impact's to switch off again.
    impact->m_HasEffectApplyed = true;
    // With fewer than two parameters the impact holds ultra armour but stores no shield data, so
    // no start event is raised and OnDamageReported passes it by.
    if (ParamNum(*impact) < c_ShieldParamCount)
        return;
    const int hpMax = target->Attributes().GetActualProperty().HpMax();
    // A fraction of 0.25 with a maximum of 2000 gives 500; an unreadable fraction counts as 0.
    int remain = TruncateToInt(FloatParam(*impact, 0).value_or(0.0f) * static_cast<float>(hpMax));
    // Runs before the data is filled, so that DamageRemain and DamageMax both start at the
    // adjusted size.
    AdjustByTalents(*target, impactId, remain);
    SuperArmorShieldInfo shield;
    shield.DamageRemain = remain;
    shield.DamageMax = remain;
    shield.EffectPath = StringParam(*impact, 1).value_or(std::string());
    impact->LogicDatas.AddData(std::move(shield));
    EventStartSuperArmorShield.Raise(target, impactId);
}

// A super-armour talent that fired within the last second sizes the shield.
// Its trigger time is on the local clock, so the test reads the local clock.
void ImpactLogic_SuperArmorShield::AdjustByTalents(CharacterInfo& target, int impactId, int& damageRemain)
{
    const float hpMax = static_cast<float>(target.Attributes().GetActualProperty().HpMax());
    bool accepted = false;
    if (auto* life = TalentOf<LifeTriggerSuperArmor>(target, AttributeId::kLifeTriggerSuperArmor);
        life && life->IsAttriImpact(impactId)) {
        damageRemain = TruncateToInt(hpMax * life->ArmorLifePercent);
        life->SetImpactDamageSeted();
        accepted = true;
    }
    // Tested after the life talent, so this size wins when both accept: 500, from 0.25 of a 2000
    // maximum, is overwritten by an ArmorLife of 800.
    if (auto* getup = TalentOf<GetupGainSuperArmor>(target, AttributeId::kGetupGainSuperArmor);
        getup && getup->IsAttriImpact(impactId)) {
        damageRemain = getup->ArmorLife;
        getup->SetImpactDamageSeted();
        accepted = true;
    }
    if (!accepted)
        return;
    // Adds to a size that a talent has set, not to the one from parameter 0: 500 with an
    // AppendRate of 0.125 and a maximum of 2000 becomes 750.
    if (auto* rate = TalentOf<AddSuperArmorLifeRate>(target, AttributeId::kAddSuperArmorLifeRate);
        rate && rate->IsActive())
        damageRemain = SaturatingAdd(damageRemain, TruncateToInt(hpMax * rate->AppendRate));
    if (auto* speed = TalentOf<AddSpeedWithSuperArmor>(target, AttributeId::kAddSpeedWithSuperArmor);
        speed && speed->IsActive())
        speed->IsTrigged = true;
}

void ImpactLogic_SuperArmorShield::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || !impact->m_IsActivated || !target->Vitals().IsDead())
        return;
    EventStopSuperArmorShield.Raise(target, impactId);
    impact->m_IsActivated = false;
    SwitchOff(*target, *impact);
}

void ImpactLogic_SuperArmorShield::StopImpact(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    // Done before the lookup, so the speed talent's trigger is reset even when the impact is no
    // longer found.
    if (auto* speed = TalentOf<AddSpeedWithSuperArmor>(*target, AttributeId::kAddSpeedWithSuperArmor);
        speed && speed->IsActive())
        speed->IsTrigged = false;
    if (ImpactInfo* impact = FindImpact(target, impactId))
        SwitchOff(*target, *impact);
}

void ImpactLogic_SuperArmorShield::OnDamageReported(CharacterInfo& character, int hpChange)
{
    // Collected before any event is raised, so that handlers do not run in the middle of a loop
    // over the character's own impact list.
    std::vector<ImpactInfo*> shields;
    for (const std::unique_ptr<ImpactInfo>& impact : character.GetSkillStateInfo().GetAllImpact()) {
        if (LogicIdOf(*impact) == c_LogicId && impact->LogicDatas.GetData<SuperArmorShieldInfo>())
            shields.push_back(impact.get());
    }
    const SkillStateInfo::ImpactWalk walk(character.GetSkillStateInfo());
    for (ImpactInfo* impact : shields) {
        auto* shield = impact->LogicDatas.GetData<SuperArmorShieldInfo>();
        if (shield == nullptr)
            continue;
        // Each shield takes the whole change: with -300, a shield of 300 falls to 0 and breaks,
        // while one of 500 goes on with 200.
        shield->DamageRemain = SaturatingAdd(shield->DamageRemain, hpChange);
        if (shield->DamageRemain < 1) {
            EventStopSuperArmorShield.Raise(&character, impact->m_ImpactId);
            impact->m_IsActivated = false;
            SwitchOff(character, *impact);
        } else {
            EventUpdateSuperArmorShield.Raise(&character, impact->m_ImpactId);
            if (!character.Vitals().UltraArmor())
                character.Vitals().SetUltraArmor(true);
        }
    }
}

void ImpactLogic_SuperArmorShield::SwitchOff(CharacterInfo& target, ImpactInfo& impact)
{
    if (!impact.m_HasEffectApplyed)
        return;
    // Cleared first, so that HoldsUltraArmor no longer counts this impact and a later call does
    // nothing.
    impact.m_HasEffectApplyed = false;
    const bool held = IsHeldByAnother(target, impact.m_ImpactId, [](const ImpactInfo& i) {
        return HoldsUltraArmor(i) ||
               ImpactLogic_SuperArmor::HoldsKind(i, ImpactLogic_SuperArmor::ArmorKind::kUltraArmor);
    });
    if (!held)
        target.Vitals().SetUltraArmor(false);
}

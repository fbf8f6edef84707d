/*
 * Turns on one of the target's three armour flags while an impact runs, and turns it off again
 * without taking it from another impact. StartImpact picks the flag from parameter 0 and marks the
 * impact with m_HasEffectApplyed. Tick, at time-out, and StopImpact both go through SwitchOff,
 * which acts once per mark and looks through the target's other impacts before it clears the flag.
 * The shield logic shares the ultra armour flag, so each class asks the other whether it still
 * holds it.
 */
#include "ImpactSystem/Logics/ImpactLogic_SuperArmor.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactClock.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"

namespace {

constexpr int c_LogicId = 2;

void SetFlag(CharacterInfo& target, ImpactLogic_SuperArmor::ArmorKind kind, bool on)
{
    switch (kind) {
    case ImpactLogic_SuperArmor::ArmorKind::kSuperArmor:
        target.Vitals().SetSuperArmor(on);
        break;
    case ImpactLogic_SuperArmor::ArmorKind::kUltraArmor:
        target.Vitals().SetUltraArmor(on);
        break;
    case ImpactLogic_SuperArmor::ArmorKind::kNoShowSuperArmor:
        target.Vitals().SetNoShowSuperArmor(on);
        break;
    case ImpactLogic_SuperArmor::ArmorKind::kNone:
        break;
    }
}

}

ImpactLogic_SuperArmor::ArmorKind ImpactLogic_SuperArmor::KindOf(const ImpactInfo& impact)
{
    // A missing parameter and a bad one differ: none at all gives super armour, while one that
    // does not read as an integer, or reads as 3, gives kNone and so sets no flag.
    if (ParamNum(impact) < 1)
        return ArmorKind::kSuperArmor;
    const std::optional<int> kind = IntParam(impact, 0);
    if (!kind)
        return ArmorKind::kNone;
    switch (*kind) {
    case 0:
        return ArmorKind::kSuperArmor;
    case 1:
        return ArmorKind::kUltraArmor;
    case 2:
        return ArmorKind::kNoShowSuperArmor;
    default:
        return ArmorKind::kNone;
    }
}

bool ImpactLogic_SuperArmor::HoldsKind(const ImpactInfo& impact, ArmorKind kind)
{
    // The logic id is tested before the kind because parameter 0 means something else to other
    // logics, such as a size fraction to the shield.
    return impact.m_IsActivated && impact.m_HasEffectApplyed && LogicIdOf(impact) == c_LogicId &&
           KindOf(impact) == kind;
}

void ImpactLogic_SuperArmor::StartImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    const ArmorKind kind = KindOf(*impact);
    if (kind != ArmorKind::kNone) {
        SetFlag(*target, kind, true);
        // Marks the flag as this impact's to switch off again.
        impact->m_HasEffectApplyed = true;
    }
    AbstractImpactLogic::StartImpact(target, impactId);
}

void ImpactLogic_SuperArmor::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || !impact->m_IsActivated)
        return;
    if (IsTimeOut(*impact, ImpactClock::Now())) {
        SwitchOff(*target, *impact);
        impact->m_IsActivated = false;
    }
}

void ImpactLogic_SuperArmor::StopImpact(CharacterInfo* target, int impactId)
{
    if (ImpactInfo* impact = FindImpact(target, impactId))
        SwitchOff(*target, *impact);
}

void ImpactLogic_SuperArmor::SwitchOff(CharacterInfo& target, ImpactInfo& impact)
{
    if (!impact.m_HasEffectApplyed)
        return;
    // Cleared before the search, so this impact no longer counts as a holder, and a stop after a
    // time-out returns at the test above.
    impact.m_HasEffectApplyed = false;
    const ArmorKind kind = KindOf(impact);
    bool held = false;
    switch (kind) {
    case ArmorKind::kSuperArmor:
        held = IsHeldByAnother(target, impact.m_ImpactId,
                               [](const ImpactInfo& i) { return HoldsKind(i, ArmorKind::kSuperArmor); });
        break;
    case ArmorKind::kUltraArmor:
        // A shield holds the same flag: while one is live, an ultra armour impact that ends leaves
        // the flag on.
        held = IsHeldByAnother(target, impact.m_ImpactId, [](const ImpactInfo& i) {
            return HoldsKind(i, ArmorKind::kUltraArmor) || ImpactLogic_SuperArmorShield::HoldsUltraArmor(i);
        });
        break;
    case ArmorKind::kNoShowSuperArmor:
        held = IsHeldByAnother(target, impact.m_ImpactId,
                               [](const ImpactInfo& i) { return HoldsKind(i, ArmorKind::kNoShowSuperArmor); });
        break;
    case ArmorKind::kNone:
        return;
    }
    if (!held)
        SetFlag(target, kind, false);
}

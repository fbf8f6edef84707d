/*
 * Rebuilds a character's actual attributes from its base set and then adds bonuses on top. The
 * base stage writes absolute values, so it has to run before the buff and dynamic stages or it
 * would wipe out their work. Buff bonuses are computed from the actual set as it stands at the
 * call, which makes the result depend on the order in which buffs are applied.
 */
#include "GameObjects/AttrCalculateUtility.h"

#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "GameObjects/CharacterInfo.h"
#include "GameObjects/FloatToInt.h"

void AttrCalculateUtility::ResetBaseProperty(CharacterInfo& character)
{
    character.CalcBaseAttr();
}

// Reads only the base set, the level and the level-up row, so repeating it gives the same values
// instead of piling level bonuses up.
void CharacterInfo::CalcBaseAttr()
{
    const CharacterProperty& b = m_BaseProperty;
    CharacterProperty& a = m_ActualProperty;
    // Copied unscaled in both cases.
    a.SetWalkSpeed(OT_Absolute, b.WalkSpeed());
    a.SetRunSpeed(OT_Absolute, b.RunSpeed());
    a.SetHeadRotateSpeed(OT_Absolute, b.HeadRotateSpeed());
    a.SetBodyRotateSpeed(OT_Absolute, b.BodyRoateSpeed());
    a.SetRageMax(OT_Absolute, b.RageMax());

    // Without a level-up row the scale is zero, which copies the base set.
    const AttrDataConfig none;
    // Both branches name existing objects, so row is bound without copying the table data; none
    // has to stay alive as long as row is used.
    const AttrDataConfig& row = m_LevelupConfig != nullptr ? m_LevelupConfig->m_AttrData : none;
    // The full level is the multiplier, not level - 1, so level 1 already earns one step. A level
    // below 1 gives 0, the same as having no row.
    const float level = m_LevelupConfig != nullptr && m_Level >= 1 ? static_cast<float>(m_Level) : 0.0f;
    // For example, base 5 with 0.2 per level at level 10 gives 5 + 10 x 0.2 = 7.
    const auto scaled = [level](float base, float add) { return base + level * add; };
    // Only the product goes through TruncateToInt. The integer base is never turned into a float,
    // so a large base keeps its exact value.
    const auto scaledInt = [level](int base, float add) { return base + TruncateToInt(level * add); };

    // The getters are called with reference 0 and level 0 here and below, because the level is
    // applied once, by the lambdas; passing it to the getter as well could count it twice.
    a.SetMoveSpeed(OT_Absolute, scaled(b.MoveSpeed(), row.GetAddSpd(0, 0)));
    a.SetHpMax(OT_Absolute, scaledInt(b.HpMax(), row.GetAddHpMax(0, 0)));
    a.SetEnergyMax(OT_Absolute, scaledInt(b.EnergyMax(), row.GetAddEpMax(0, 0)));
    a.SetHpRecover(OT_Absolute, scaled(b.HpRecover(), row.GetAddHpRecover(0, 0)));
    a.SetEnergyRecover(OT_Absolute, scaled(b.EnergyRecover(), row.GetAddEpRecover(0, 0)));
    a.SetAttackBase(OT_Absolute, scaledInt(b.AttackBase(), row.GetAddAd(0, 0)));
    a.SetADefenceBase(OT_Absolute, scaledInt(b.ADefenceBase(), row.GetAddADp(0, 0)));
    a.SetMDefenceBase(OT_Absolute, scaledInt(b.MDefenceBase(), row.GetAddMDp(0, 0)));
    a.SetCritical(OT_Absolute, scaled(b.Critical(), row.GetAddCri(0, 0)));
    a.SetCriticalPow(OT_Absolute, scaled(b.CriticalPow(), row.GetAddPow(0, 0)));
    a.SetCriticalBackHitPow(OT_Absolute, scaled(b.CriticalBackHitPow(), row.GetAddBackHitPow(0, 0)));
    a.SetCriticalCrackPow(OT_Absolute, scaled(b.CriticalCrackPow(), row.GetAddCrackPow(0, 0)));
    a.SetFireDamage(OT_Absolute, scaled(b.FireDamage(), row.GetAddFireDam(0, 0)));
    a.SetFireERD(OT_Absolute, scaled(b.FireERD(), row.GetAddFireErd(0, 0)));
    a.SetIceDamage(OT_Absolute, scaled(b.IceDamage(), row.GetAddIceDam(0, 0)));
    a.SetIceERD(OT_Absolute, scaled(b.IceERD(), row.GetAddIceErd(0, 0)));
    a.SetPoisonDamage(OT_Absolute, scaled(b.PoisonDamage(), row.GetAddPoisonDam(0, 0)));
    a.SetPoisonERD(OT_Absolute, scaled(b.PoisonERD(), row.GetAddPoisonErd(0, 0)));
    a.SetWeight(OT_Absolute, scaled(b.Weight(), row.GetAddWeight(0, 0)));
    a.SetRps(OT_Absolute, scaled(b.Rps(), row.GetAddRps(0, 0)));
    a.SetAttackRange(OT_Absolute, scaled(b.AttackRange(), row.GetAddAttackRange(0, 0)));
}

// Looks the row up and hands its bonus to the overload below, which does the arithmetic.
void BuffRefixProperty::RefixCharacterProperty(CharacterInfo& character, int buffId, float factor)
{
    const BuffConfig* row = BuffConfigProvider::Instance().GetDataById(buffId);
    if (row != nullptr)
        RefixCharacterProperty(character, row->m_AttrData, factor);
}

void BuffRefixProperty::RefixCharacterProperty(CharacterInfo& character, const AttrDataConfig& bonus, float factor)
{
    CharacterProperty& a = character.GetActualProperty();
    // The level goes to the getters, which work out the bonus from the current value and the level
    // together.
    const int level = character.GetLevel();
    // Every reference is read before any attribute changes.
    const CharacterProperty before = a;
    using Getter = float (AttrDataConfig::*)(float, int) const;
    // The factor scales the bonus and not the current value: 200 with a bonus of 20 and a factor
    // of 0.5 becomes 210, and a factor of 0 leaves 200.
    const auto add = [&](float current, Getter getter) { return current + (bonus.*getter)(current, level) * factor; };
    // The factor is applied before the conversion, so a fractional bonus counts in full until the
    // last step: a bonus of 5 at factor 0.5 is converted as 2.5.
    const auto addInt = [&](int current, Getter getter) {
        return current + TruncateToInt((bonus.*getter)(static_cast<float>(current), level) * factor);
    };

    a.SetMoveSpeed(OT_Absolute, add(before.MoveSpeed(), &AttrDataConfig::GetAddSpd));
    a.SetWalkSpeed(OT_Absolute, add(before.WalkSpeed(), &AttrDataConfig::GetAddWalkSpd));
    a.SetRunSpeed(OT_Absolute, add(before.RunSpeed(), &AttrDataConfig::GetAddSpd));
    a.SetHpMax(OT_Absolute, addInt(before.HpMax(), &AttrDataConfig::GetAddHpMax));
    a.SetEnergyMax(OT_Absolute, addInt(before.EnergyMax(), &AttrDataConfig::GetAddEpMax));
    a.SetHpRecover(OT_Absolute, add(before.HpRecover(), &AttrDataConfig::GetAddHpRecover));
    a.SetEnergyRecover(OT_Absolute, add(before.EnergyRecover(), &AttrDataConfig::GetAddEpRecover));
    a.SetAttackBase(OT_Absolute, addInt(before.AttackBase(), &AttrDataConfig::GetAddAd));
    a.SetADefenceBase(OT_Absolute, addInt(before.ADefenceBase(), &AttrDataConfig::GetAddADp));
    a.SetMDefenceBase(OT_Absolute, addInt(before.MDefenceBase(), &AttrDataConfig::GetAddMDp));
    a.SetCritical(OT_Absolute, add(before.Critical(), &AttrDataConfig::GetAddCri));
    a.SetCriticalPow(OT_Absolute, add(before.CriticalPow(), &AttrDataConfig::GetAddPow));
    a.SetCriticalBackHitPow(OT_Absolute, add(before.CriticalBackHitPow(), &AttrDataConfig::GetAddBackHitPow));
    a.SetCriticalCrackPow(OT_Absolute, add(before.CriticalCrackPow(), &AttrDataConfig::GetAddCrackPow));
    a.SetFireDamage(OT_Absolute, add(before.FireDamage(), &AttrDataConfig::GetAddFireDam));
    a.SetFireERD(OT_Absolute, add(before.FireERD(), &AttrDataConfig::GetAddFireErd));
    a.SetIceDamage(OT_Absolute, add(before.IceDamage(), &AttrDataConfig::GetAddIceDam));
    a.SetIceERD(OT_Absolute, add(before.IceERD(), &AttrDataConfig::GetAddIceErd));
    a.SetPoisonDamage(OT_Absolute, add(before.PoisonDamage(), &AttrDataConfig::GetAddPoisonDam));
    a.SetPoisonERD(OT_Absolute, add(before.PoisonERD(), &AttrDataConfig::GetAddPoisonErd));
    a.SetWeight(OT_Absolute, add(before.Weight(), &AttrDataConfig::GetAddWeight));
}

// The addition is relative to the defence already reached, so each call adds ADefence again; the
// base stage has to reset the value between rebuilds.
void DynamicAttributes::RefixAttribute(CharacterInfo& character) const
{
    character.GetActualProperty().SetADefenceBase(OT_Relative, ADefence);
}

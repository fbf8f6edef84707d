/*
 * Computes a character's actual attributes in stages that share one mutable property set. The base
 * stage overwrites values from the base set and the level, so it must come before the stages for
 * impacts, talents and corps, which add to what they find. Impact bonuses may depend on the
 * current value, so their place in the sequence affects the result, while corps bonuses take their
 * reference from their own table row. A separate helper fills a property set straight from a table
 * row and a level.
 */
#include "GameObjects/Characters/AttrCalculateUtility.h"

#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "GameObjects/Characters/AddSpeedWithSuperArmor.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/MechaInfo.h"

// Overwrites the listed attributes of p whatever they held. The rage maximum and the head and body
// rotate speeds are not among them and keep their values.
void AttrCalculateUtility::SetBaseFromRow(CharacterProperty& p, const AttrDataConfig& row, int level)
{
    using Getter = float (AttrDataConfig::*)(float, int) const;
    // The reference is 0 because there is no earlier value to build on, so the row's entries have
    // to stand for whole amounts. The level is passed to the getter, unlike in CalcBaseAttr, which
    // multiplies by it outside.
    const auto f = [&](Getter getter) { return (row.*getter)(0, level); };
    // Integer attributes use the same lookup and are converted once, at the end.
    const auto i = [&](Getter getter) { return TruncateToInt(f(getter)); };
    p.SetMoveSpeed(OT_Absolute, f(&AttrDataConfig::GetAddSpd));
    p.SetWalkSpeed(OT_Absolute, f(&AttrDataConfig::GetAddWalkSpd));
    p.SetRunSpeed(OT_Absolute, f(&AttrDataConfig::GetAddRunSpd));
    p.SetHpMax(OT_Absolute, i(&AttrDataConfig::GetAddHpMax));
    p.SetEnergyMax(OT_Absolute, i(&AttrDataConfig::GetAddEpMax));
    p.SetHpRecover(OT_Absolute, f(&AttrDataConfig::GetAddHpRecover));
    p.SetEnergyRecover(OT_Absolute, f(&AttrDataConfig::GetAddEpRecover));
    p.SetAttackBase(OT_Absolute, i(&AttrDataConfig::GetAddAd));
    p.SetADefenceBase(OT_Absolute, i(&AttrDataConfig::GetAddADp));
    p.SetMDefenceBase(OT_Absolute, i(&AttrDataConfig::GetAddMDp));
    p.SetCritical(OT_Absolute, f(&AttrDataConfig::GetAddCri));
    p.SetCriticalPow(OT_Absolute, f(&AttrDataConfig::GetAddPow));
    p.SetCriticalBackHitPow(OT_Absolute, f(&AttrDataConfig::GetAddBackHitPow));
    p.SetCriticalCrackPow(OT_Absolute, f(&AttrDataConfig::GetAddCrackPow));
    p.SetFireDamage(OT_Absolute, f(&AttrDataConfig::GetAddFireDam));
    p.SetFireERD(OT_Absolute, f(&AttrDataConfig::GetAddFireErd));
    p.SetIceDamage(OT_Absolute, f(&AttrDataConfig::GetAddIceDam));
    p.SetIceERD(OT_Absolute, f(&AttrDataConfig::GetAddIceErd));
    p.SetPoisonDamage(OT_Absolute, f(&AttrDataConfig::GetAddPoisonDam));
    p.SetPoisonERD(OT_Absolute, f(&AttrDataConfig::GetAddPoisonErd));
    p.SetWeight(OT_Absolute, f(&AttrDataConfig::GetAddWeight));
    p.SetRps(OT_Absolute, f(&AttrDataConfig::GetAddRps));
    p.SetAttackRange(OT_Absolute, f(&AttrDataConfig::GetAddAttackRange));
}

void AttrCalculateUtility::ResetBaseProperty(CharacterInfo& character) { character.CalcBaseAttr(); }

// Applies the impacts one after another in list order, each on top of the results of those before
// it. It adds to the actual set without resetting it, so a second run without the base stage in
// between would count every impact twice.
void AttrCalculateUtility::RefixAttrByImpact(CharacterInfo& character)
{
    for (const std::unique_ptr<ImpactInfo>& impact : character.GetSkillStateInfo().GetAllImpact())
    {
        // Each call takes a new snapshot of the actual set, so proportional bonuses compound: two
        // impacts that each add a tenth of the move speed take 10 to 11 and then to 12.1.
        BuffRefixProperty::RefixCharacterProperty(character, impact->m_BuffDataId, impact->m_factor);
        // Runs after the impact's own buff, so that buff does not see this addition as part of its
        // reference, though the buffs of later impacts do.
        DynamicAttributesRefix::RefixAttribute(character, impact->m_DynamicAttributes);
    }
}

// Adds a flat move speed from one talent. The talent has to be active and also triggered; either
// one alone changes nothing.
void AttrCalculateUtility::RefixAttrByTalent(CharacterInfo& character)
{
    // A dynamic_cast of a null pointer gives null, so a missing talent and a record of another
    // type both end at the same check below.
    const auto* talent = dynamic_cast<const AddSpeedWithSuperArmor*>(
        character.Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kAddSpeedWithSuperArmor));
    if (talent && talent->IsActive() && talent->IsTrigged)
        character.Attributes().GetActualProperty().SetMoveSpeed(OT_Relative, talent->AppendSpeed);
}

// Only a MechaInfo has a corps level here; for other characters the cast gives null and the stage
// does nothing.
void AttrCalculateUtility::RefixAttrByCorps(CharacterInfo& character)
{
    if (auto* mecha = dynamic_cast<MechaInfo*>(&character))
        RefixAttrByCorps(*mecha, mecha->CorpsLevel());
}

// Supplies the shared table's row count and lookup to the general overload. The lambda holds the
// table by reference and is used only during that call.
void AttrCalculateUtility::RefixAttrByCorps(CharacterInfo& mecha, int corpsLevel)
{
    const GodAsylumAttrConfigProvider& table = GodAsylumAttrConfigProvider::Instance();
    RefixAttrByCorps(mecha, corpsLevel, table.Count(), [&table](int id) { return table.GetConfigById(id); });
}

// Adds up every row whose required corps level has been reached, not just the highest one: at
// corps level 5, rows that require 1 and 3 both count and a row that requires 6 does not. Row ids
// start at 1, so a rowCount of 1 or less adds nothing. Taking the lookup as a function lets a
// caller supply rows from elsewhere; it must not be empty when there are ids to visit.
void AttrCalculateUtility::RefixAttrByCorps(CharacterInfo& mecha, int corpsLevel, int rowCount,
                                            const std::function<const GodAsylumAttrConfig*(int)>& rowById)
{
    CharacterProperty& a = mecha.Attributes().GetActualProperty();
    // This is the character's own level, which feeds the getters; corpsLevel only decides which
    // rows apply.
    const int level = mecha.GetLevel();
    using Getter = float (AttrDataConfig::*)(float, int) const;
    // The entry at reference 0 becomes the reference: a percentage entry adds nothing.
    for (int id = 1; id < rowCount; ++id) {
        const GodAsylumAttrConfig* row = rowById(id);
        // A gap in the ids or a row still out of reach is skipped rather than ending the loop, so
        // the rows need not be sorted by required level.
        if (row == nullptr || row->m_RequiredCorpsLevel > corpsLevel)
            continue;
        const AttrDataConfig& bonus = row->m_AttrData;
        // The inner call reads the entry with reference 0 and level 0, and the outer call uses
        // that value as the reference at the real level. The character's current attributes are
        // not read, so the amount a row adds does not depend on the rows before it.
        const auto add = [&](Getter getter) { return (bonus.*getter)((bonus.*getter)(0, 0), level); };
        // Converted for each row separately, so fractions from several rows do not add up to a
        // whole point: two rows worth 1.5 go through TruncateToInt one at a time, not as 3.
        const auto addInt = [&](Getter getter) { return TruncateToInt(add(getter)); };
        // Relative writes let the rows accumulate; an absolute write here would leave only the
        // last matching row's amount.
        a.SetMoveSpeed(OT_Relative, add(&AttrDataConfig::GetAddSpd));
        a.SetHpMax(OT_Relative, addInt(&AttrDataConfig::GetAddHpMax));
        a.SetEnergyMax(OT_Relative, addInt(&AttrDataConfig::GetAddEpMax));
        a.SetHpRecover(OT_Relative, add(&AttrDataConfig::GetAddHpRecover));
        a.SetEnergyRecover(OT_Relative, add(&AttrDataConfig::GetAddEpRecover));
        a.SetAttackBase(OT_Relative, addInt(&AttrDataConfig::GetAddAd));
        a.SetADefenceBase(OT_Relative, addInt(&AttrDataConfig::GetAddADp));
        a.SetMDefenceBase(OT_Relative, addInt(&AttrDataConfig::GetAddMDp));
        a.SetCritical(OT_Relative, add(&AttrDataConfig::GetAddCri));
        a.SetCriticalPow(OT_Relative, add(&AttrDataConfig::GetAddPow));
        a.SetCriticalBackHitPow(OT_Relative, add(&AttrDataConfig::GetAddBackHitPow));
        a.SetCriticalCrackPow(OT_Relative, add(&AttrDataConfig::GetAddCrackPow));
        a.SetFireDamage(OT_Relative, add(&AttrDataConfig::GetAddFireDam));
        a.SetFireERD(OT_Relative, add(&AttrDataConfig::GetAddFireErd));
        a.SetIceDamage(OT_Relative, add(&AttrDataConfig::GetAddIceDam));
        a.SetIceERD(OT_Relative, add(&AttrDataConfig::GetAddIceErd));
        a.SetPoisonDamage(OT_Relative, add(&AttrDataConfig::GetAddPoisonDam));
        a.SetPoisonERD(OT_Relative, add(&AttrDataConfig::GetAddPoisonErd));
        a.SetWeight(OT_Relative, add(&AttrDataConfig::GetAddWeight));
        a.SetRps(OT_Relative, add(&AttrDataConfig::GetAddRps));
        a.SetAttackRange(OT_Relative, add(&AttrDataConfig::GetAddAttackRange));
    }
}

// Does the work of ResetBaseProperty. Its inputs are the base set, the level and the level-up row,
// never the previous actual values, so it can be repeated without bonuses building up.
void CharacterInfo::CalcBaseAttr()
{
    const CharacterProperty& b = m_Attributes.GetBaseProperty();
    CharacterProperty& a = m_Attributes.GetActualProperty();
    // Copied unscaled in both cases.
    a.SetWalkSpeed(OT_Absolute, b.WalkSpeed());
    a.SetRunSpeed(OT_Absolute, b.RunSpeed());
    a.SetHeadRotateSpeed(OT_Absolute, b.HeadRotateSpeed());
    a.SetBodyRotateSpeed(OT_Absolute, b.BodyRoateSpeed());
    a.SetRageMax(OT_Absolute, b.RageMax());

    // Without a level-up row the scale is zero, which copies the base set.
    const AttrDataConfig none;
    const LevelupConfig* levelup = m_Attributes.GetLevelupConfig();
    // A reference to either existing object, with no copy of the row; none must therefore live
    // until the last attribute is written.
    const AttrDataConfig& row = levelup != nullptr ? levelup->m_AttrData : none;
    // Level 1 already gives one full step, since the multiplier is the level itself. Levels below
    // 1 and a missing row both give 0.
    const float level = levelup != nullptr && m_Level >= 1 ? static_cast<float>(m_Level) : 0.0f;
    // For example, base 5 with 0.2 per level at level 10 gives 7.
    const auto scaled = [level](float base, float add) { return base + level * add; };
    // Converting only the added part keeps the integer base exact, where a float sum could lose
    // low digits of a large value.
    const auto scaledInt = [level](int base, float add) { return base + TruncateToInt(level * add); };

    // Reference 0 and level 0 ask each getter for the bare amount per level; the lambda then
    // applies the level once.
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

// Resolves the id to a row for the overload below; with no row, the actual set stays as it was.
void BuffRefixProperty::RefixCharacterProperty(CharacterInfo& character, int buffId, float factor)
{
    const BuffConfig* row = BuffConfigProvider::Instance().GetDataById(buffId);
    if (row != nullptr)
        RefixCharacterProperty(character, row->m_AttrData, factor);
}

void BuffRefixProperty::RefixCharacterProperty(CharacterInfo& character, const AttrDataConfig& bonus, float factor)
{
    CharacterProperty& a = character.Attributes().GetActualProperty();
    const int level = character.GetLevel();
    // Every reference is read before any attribute changes.
    const CharacterProperty before = a;
    using Getter = float (AttrDataConfig::*)(float, int) const;
    // The factor weighs the bonus alone: a current value of 200, a bonus of 20 and a factor of 0.5
    // give 210.
    const auto add = [&](float current, Getter getter) { return current + (bonus.*getter)(current, level) * factor; };
    // The current value is widened to float only to serve as the reference; the sum itself is done
    // in integers, after the weighted bonus has been converted.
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

// Adds the impact's defence to the current value, so the additions of several impacts sum up until
// the base stage overwrites them.
void DynamicAttributesRefix::RefixAttribute(CharacterInfo& character, const DynamicAttributes& attributes)
{
    character.Attributes().GetActualProperty().SetADefenceBase(OT_Relative, attributes.ADefence);
}

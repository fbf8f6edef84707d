/*
 * Applies hits, healing and costs to a character's current values, and restores them between
 * lives. Each numeric setter reads its maximum from the actual attribute set at the time of the
 * call, runs the shared operation rule in float and truncates the result. Armor setters raise one
 * shared changed mark, and only on a real change.
 */
#include "GameObjects/Characters/CharacterVitals.h"

#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/FloatToInt.h"

namespace {

// The upper limit is tested first, so a negative maximum would come back as the result; callers
// need a maximum of zero or more.
int ClampToRange(int value, int maximum)
{
    if (value > maximum)
        return maximum;
    if (value < 0)
        return 0;
    return value;
}

int ApplyWithMaximum(int current, int maximum, Operate_Type opType, int value)
{
    return TruncateToInt(CharacterProperty::UpdateAttr(static_cast<float>(current), static_cast<float>(maximum), opType,
                                                       static_cast<float>(value)));
}

}

void CharacterVitals::SetHp(Operate_Type opType, int value)
{
    // The maximum only serves as the base for OT_PercentMax: 900 plus a relative 200 with HpMax
    // 1000 gives 1100.
    m_Hp = ApplyWithMaximum(m_Hp, m_Actual.HpMax(), opType, value);
}

void CharacterVitals::SetRage(Operate_Type opType, int value)
{
    const int maximum = m_Actual.RageMax();
    m_Rage = ClampToRange(ApplyWithMaximum(m_Rage, maximum, opType, value), maximum);
}

void CharacterVitals::SetEnergy(Operate_Type opType, int value)
{
    const int maximum = m_Actual.EnergyMax();
    m_Energy = ClampToRange(ApplyWithMaximum(m_Energy, maximum, opType, value), maximum);
}

void CharacterVitals::SetSuperArmor(bool v)
{
    if (v == m_SuperArmor)
        return;
    m_SuperArmor = v;
    m_IsArmorChanged = true;
}

void CharacterVitals::SetNoShowSuperArmor(bool v)
{
    if (v == m_NoShowSuperArmor)
        return;
    m_NoShowSuperArmor = v;
    m_IsArmorChanged = true;
}

void CharacterVitals::SetUltraArmor(bool v)
{
    if (v == m_UltraArmor)
        return;
    m_UltraArmor = v;
    m_IsArmorChanged = true;
}

void CharacterVitals::AddHateList(CharacterInfo* obj)
{
    // The linear search keeps each attacker once, at its first position. The list does not own the
    // pointers.
    if (obj != nullptr && std::find(m_HateList.begin(), m_HateList.end(), obj) == m_HateList.end())
        m_HateList.push_back(obj);
}

void CharacterVitals::Reset()
{
    m_DeadTime = 0;
    m_GfxDead = false;
    m_EmptyBloodTime = 0;
    m_MeetEnemyImpact = 0;
    m_Hp = 0;
    m_Energy = 0;
    m_CanDead = true;
    m_SuperArmor = false;
    m_UltraArmor = false;
    // Raised even if no armor flag differed, so the views refresh after a reset.
    m_IsArmorChanged = true;
    m_HurtStatus = false;
    m_KillerId = 0;
    // The attribute set must be calculated before this point, since later changes to the maxima do
    // not refill these values.
    SetHp(OT_Absolute, m_Actual.HpMax());
    SetRage(OT_Absolute, 0);
    SetEnergy(OT_Absolute, m_Actual.EnergyMax());
    ResetAttackerInfo();
    m_HateList.clear();
}

void CharacterVitals::ClearForReuse()
{
    m_BloodNum = 1;
    m_NoShowSuperArmor = false;
    m_CauseStiff = true;
    m_AcceptStiff = true;
    m_AcceptStiffEffect = true;
    m_MakeDamage = 0;
}

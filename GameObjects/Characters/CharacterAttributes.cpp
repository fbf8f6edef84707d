/*
 * Resets in two steps: Reset keeps both attribute sets, and ClearForReuse empties them.
 */
#include "GameObjects/Characters/CharacterAttributes.h"

void CharacterAttributes::Reset()
{
    m_PartnerChanged = false;
    m_HpMaxCoefficient = 1;
    m_EnergyMaxCoefficient = 1;
    m_VelocityCoefficient = 1;
    m_FightingScoreChangeCB = MyAction<float, int>();
}

void CharacterAttributes::ClearForReuse()
{
    m_BaseProperty = CharacterProperty();
    // Assigned in place, so references from GetActualProperty stay valid.
    m_ActualProperty = CharacterProperty();
    m_TalentManager = TalentManager();
    m_LevelChanged = false;
    m_LevelupConfig = nullptr;
}

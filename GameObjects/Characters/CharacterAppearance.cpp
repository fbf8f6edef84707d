/*
 * Restores the appearance defaults in two halves that share no field, so a full wipe takes both
 * Reset and ClearForReuse.
 */
#include "GameObjects/Characters/CharacterAppearance.h"

void CharacterAppearance::Reset()
{
    m_ParticleScale = 1;
    m_Combat2IdleCoefficient = 1;
    m_Combat2IdleTime = 5;
    m_HitSounds.clear();
}

void CharacterAppearance::ClearForReuse()
{
    m_Model.clear();
    m_BornEffect.clear();
    m_BornEffectTime = -1;
    m_Cross2StandTime = 0.5f;
    m_Cross2RunTime = 0.3f;
    m_Combat2IdleSkill = 0;
    m_Idle2CombatWeaponMoves.clear();
}

#pragma once
// What the views show of a character: its model, birth effect, particle
// scale and hit sounds, and the timings of its stances (combat to idle,
// crossing to stand or run).

#include <string>
#include <vector>

class CharacterAppearance {
public:
    const std::string& GetModel() const { return m_Model; }
    void SetModel(const std::string& model) { m_Model = model; }
    const std::string& GetBornEffect() const { return m_BornEffect; }
    void SetBornEffect(const std::string& effect) { m_BornEffect = effect; }
    float GetBornEffectTime() const { return m_BornEffectTime; }
    void SetBornEffectTime(float t) { m_BornEffectTime = t; }
    float ParticleScale() const { return m_ParticleScale; }
    void SetParticleScale(float scale) { m_ParticleScale = scale; }
    std::vector<std::string>& GetHitSounds() { return m_HitSounds; }

    // Combat-to-idle stance.
    float Combat2IdleCoefficient() const { return m_Combat2IdleCoefficient; }
    void SetCombat2IdleCoefficient(float v) { m_Combat2IdleCoefficient = v; }
    void ResetCombat2IdleCoefficient() { m_Combat2IdleCoefficient = 1; }
    float Combat2IdleTime() const { return m_Combat2IdleTime; }
    void SetCombat2IdleTime(float v) { m_Combat2IdleTime = v; }
    int Combat2IdleSkill() const { return m_Combat2IdleSkill; }
    void SetCombat2IdleSkill(int v) { m_Combat2IdleSkill = v; }
    const std::string& Idle2CombatWeaponMoves() const { return m_Idle2CombatWeaponMoves; }
    void SetIdle2CombatWeaponMoves(const std::string& v) { m_Idle2CombatWeaponMoves = v; }
    float Cross2StandTime() const { return m_Cross2StandTime; }
    float Cross2RunTime() const { return m_Cross2RunTime; }
    // From the character's table row.
    void SetCross2Times(float standTime, float runTime)
    {
        m_Cross2StandTime = standTime;
        m_Cross2RunTime = runTime;
    }

    // The character's reset: unit particle scale, the default stance, no sounds.
    void Reset();
    // What the reset leaves and a new owner must not inherit.
    void ClearForReuse();

private:
    std::string m_Model;
    std::string m_BornEffect;
    float m_BornEffectTime = -1;
    float m_ParticleScale = 1;
    std::vector<std::string> m_HitSounds;
    float m_Combat2IdleCoefficient = 1;
    float m_Combat2IdleTime = 5;
    int m_Combat2IdleSkill = 0;
    std::string m_Idle2CombatWeaponMoves;
    float m_Cross2StandTime = 0.5f;
    float m_Cross2RunTime = 0.3f;
};

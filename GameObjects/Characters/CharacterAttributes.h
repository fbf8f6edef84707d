#pragma once
// A character's attributes: the base and actual sets, the level-up row the
// base stage scales by, the coefficients on top, the fighting-score
// callback, the talents, and the marks that ask for a recalculation.

#include "Common/Foundation/Delegate.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/TalentManager.h"

class LevelupConfig;

class CharacterAttributes {
public:
    CharacterProperty& GetBaseProperty() { return m_BaseProperty; }
    const CharacterProperty& GetBaseProperty() const { return m_BaseProperty; }
    CharacterProperty& GetActualProperty() { return m_ActualProperty; }
    const CharacterProperty& GetActualProperty() const { return m_ActualProperty; }
    // The level-up row of its table row; none copies the base set unscaled.
    void SetLevelupConfig(const LevelupConfig* row) { m_LevelupConfig = row; }
    const LevelupConfig* GetLevelupConfig() const { return m_LevelupConfig; }
    TalentManager& GetTalentManager() { return m_TalentManager; }
    const TalentManager& GetTalentManager() const { return m_TalentManager; }

    bool LevelChanged() const { return m_LevelChanged; }
    void SetLevelChanged(bool v) { m_LevelChanged = v; }
    bool ParterChanged() const { return m_PartnerChanged; }
    void SetParterChanged(bool v) { m_PartnerChanged = v; }

    float HpMaxCoefficient() const { return m_HpMaxCoefficient; }
    void SetHpMaxCoefficient(float v) { m_HpMaxCoefficient = v; }
    float EnergyMaxCoefficient() const { return m_EnergyMaxCoefficient; }
    void SetEnergyMaxCoefficient(float v) { m_EnergyMaxCoefficient = v; }
    float VelocityCoefficient() const { return m_VelocityCoefficient; }
    void SetVelocityCoefficient(float v) { m_VelocityCoefficient = v; }

    // The one fighting-score callback; stored, never raised.
    void AddPropertyInfoChangeCB(const MyAction<float, int>& cb)
    {
        if (cb)
            m_FightingScoreChangeCB = cb;
    }
    const MyAction<float, int>& FightingScoreChangeCB() const { return m_FightingScoreChangeCB; }

    // The character's reset: unit coefficients, no callback; the sets stay.
    void Reset();
    // Everything for a new owner: empty sets, no row, no talents.
    void ClearForReuse();

private:
    CharacterProperty m_BaseProperty;
    CharacterProperty m_ActualProperty;
    const LevelupConfig* m_LevelupConfig = nullptr;
    TalentManager m_TalentManager;
    bool m_LevelChanged = false;
    bool m_PartnerChanged = false;
    float m_HpMaxCoefficient = 1;
    float m_EnergyMaxCoefficient = 1;
    float m_VelocityCoefficient = 1;
    MyAction<float, int> m_FightingScoreChangeCB;
};

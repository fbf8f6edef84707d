#pragma once
// The amount of one hit: the sender's attack and the configured damage,
// each reduced by the receiver's defence against its level.

class CharacterInfo;

enum class SkillDamageType : int {
    DC_Ad = 0,  // physical
    DC_Ap = 1,  // magical
};

class DamageCalculator {
public:
    // attackFactor x attack x k(defence of the type) + damageFromConfig x
    // k(physical defence), at least 1; damageFromConfig itself without a
    // sender or receiver, or for a receiver below level 1.  No hit is
    // critical.
    static int CalcImpactDamage(const CharacterInfo* sender, const CharacterInfo* receiver, int damageType,
                                float attackFactor, int damageFromConfig, bool& isCritical);
    // The defence factor k(D) = 1 - (D / L) / (|D| / L + 10).
    static float DefenceFactor(int defence, int level);
    static bool IsInvalid(float value, float level);
};

#pragma once
// A hit: damage at once or after a delay, rage for the user involved, and a
// short hurt status.  Parameters: 0 delay in seconds; 1 must be present for
// a delayed hit; 2 rage; more than 4 entries set the hurt status.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_General final : public AbstractImpactLogic {
public:
    // Delays below this deal their damage at the start; the others on the
    // first tick after the delay.
    static constexpr float c_ImmediateDelay = 0.01f;
    // The hurt status lasts this long after the start.
    static constexpr std::int64_t c_HurtStatusMs = 60;

    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;

private:
    static int DealDamage(CharacterInfo& target, int impactId);
    static void ApplyRage(CharacterInfo& target, const ImpactInfo& impact, int damage);
};

#pragma once
// A shield that takes a number of whole hits, and comes back full once no
// hit has reached it for the refresh interval.  It does not run out with
// time.  Parameters: 0 hit count, 1 refresh interval in seconds, 2 effect
// path.

#include <cstdint>
#include <string>

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_DamageImmunityShield final : public AbstractImpactLogic {
public:
    struct DamageImmunityShieldInfo {
        int CountRemain = 0;
        float RefreshInterval = 0;     // seconds
        std::int64_t LastHitTime = 0;  // server milliseconds
        int CountMax = 0;
        int EffectActor = 0;  // scene object of the shield effect, set by the view
        std::string EffectPath;
    };

    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;

    // A hit on character: the first live shield with hits left takes it
    // (one hit less, the refresh wait starts again) and true is answered.
    static bool AbsorbHit(CharacterInfo& character);

    // character, impact id
    static inline ImpactEvent<CharacterInfo*, int> EventStartDamageImmunityShiled{"EventStartDamageImmunityShiled"};
    static inline ImpactEvent<CharacterInfo*, int> EventUpdateDamageImmunityShiled{"EventUpdateDamageImmunityShiled"};
    static inline ImpactEvent<CharacterInfo*, int> EventStopDamageImmunityShiled{"EventStopDamageImmunityShiled"};
};

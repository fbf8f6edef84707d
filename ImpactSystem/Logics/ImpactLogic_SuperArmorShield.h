#pragma once
// Ultra armour with a shield of hit points that the room's damage reports
// draw down; it ends when the shield breaks, at a stop or replacement, or at
// the wearer's death, and ultra armour goes off with it unless another
// impact holds it.  Parameters: 0 shield size as a fraction of the maximum
// hit points, 1 effect path.

#include <string>

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_SuperArmorShield final : public AbstractImpactLogic {
public:
    struct SuperArmorShieldInfo {
        int DamageRemain = 0;
        int DamageMax = 0;
        int EffectActor = 0;  // scene object of the shield effect, set by the view
        std::string EffectPath;
    };

    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;

    // A reported hit-point change (negative for damage) of character, for
    // each of its shields: a shield brought below 1 breaks.
    static void OnDamageReported(CharacterInfo& character, int hpChange);
    // Whether impact is a live shield that holds ultra armour on.
    static bool HoldsUltraArmor(const ImpactInfo& impact);

    // character, impact id
    static inline ImpactEvent<CharacterInfo*, int> EventStartSuperArmorShield{"EventStartSuperArmorShield"};
    static inline ImpactEvent<CharacterInfo*, int> EventUpdateSuperArmorShield{"EventUpdateSuperArmorShield"};
    static inline ImpactEvent<CharacterInfo*, int> EventStopSuperArmorShield{"EventStopSuperArmorShield"};

private:
    static void AdjustByTalents(CharacterInfo& target, int impactId, int& damageRemain);
    static void SwitchOff(CharacterInfo& target, ImpactInfo& impact);
};

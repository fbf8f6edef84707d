#pragma once
// Super armour for the impact's time.  Parameter 0 is the kind: 0 super
// armour, 1 ultra armour, 2 super armour not shown; no parameter means
// super armour.  The flag goes off at expiry and at a stop or replacement,
// unless another impact still holds it; a death ends nothing.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_SuperArmor final : public AbstractImpactLogic {
public:
    enum class ArmorKind : int {
        kSuperArmor = 0,
        kUltraArmor = 1,
        kNoShowSuperArmor = 2,
        kNone = -1,
    };

    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;

    static ArmorKind KindOf(const ImpactInfo& impact);
    // Whether impact is a live super-armour impact holding that kind's flag.
    static bool HoldsKind(const ImpactInfo& impact, ArmorKind kind);

private:
    static void SwitchOff(CharacterInfo& target, ImpactInfo& impact);
};

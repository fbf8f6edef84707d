#pragma once
// The target cannot die while the impact lasts: hit points below 1 come
// back to 1 on each tick.  Stops leave it running; it ends when a new send
// of its id replaces it.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_Undead final : public AbstractImpactLogic {
public:
    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;
    void OnInterrupted(CharacterInfo* target, int impactId) override;
    bool CanInterrupt(CharacterInfo* target, int impactId) override;
};

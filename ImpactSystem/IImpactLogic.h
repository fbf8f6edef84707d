#pragma once
// What carries out one kind of impact.  One object serves every impact of
// its kind on every character: each operation finds its record on the
// target by impact id, and the object itself keeps no per-impact state.

class CharacterInfo;

class IImpactLogic {
public:
    virtual ~IImpactLogic() = default;

    virtual void StartImpact(CharacterInfo* target, int impactId) = 0;
    virtual void Tick(CharacterInfo* target, int impactId) = 0;
    virtual void StopImpact(CharacterInfo* target, int impactId) = 0;
    virtual void OnInterrupted(CharacterInfo* target, int impactId) = 0;
    // Another impact, addImpactId, was just sent to target.
    virtual void OnAddImpact(CharacterInfo* target, int impactId, int addImpactId) = 0;
    virtual bool CanInterrupt(CharacterInfo* target, int impactId) = 0;
};

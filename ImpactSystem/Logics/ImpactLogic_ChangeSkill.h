#pragma once
// Swaps the skill tree of one category for a tree headed by another skill
// for the impact's time.  Parameters: 0 skill category, 1 skill id.

#include "ImpactSystem/AbstractImpactLogic.h"

struct SkillNode;

class ImpactLogic_ChangeSkill final : public AbstractImpactLogic {
public:
    // The head the swap replaced, kept with the impact; not owned.
    struct ReplacedSkillHead {
        SkillNode* Head = nullptr;
    };

    void StartImpact(CharacterInfo* target, int impactId) override;
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;
};

#pragma once
// A skill as the skill windows keep it: a copy of the role's record, taken
// inside LobbyClient::ReadRole, so no window holds a pointer into the role
// (the lobby client writes it on the logic thread).  Main thread.

#include <optional>
#include <vector>

#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/SkillCategory.h"

class SkillInfo;

namespace Skills {

struct SkillRecord {
    int SkillId = 0;
    int SkillLevel = 0;
    SkillCategory Category = SkillCategory::kNone;
    PresetInfo Postions;

    static SkillRecord CopyOf(const SkillInfo& skill);
    // Mounted in the preset: a slot and a sub-position above 0.
    bool IsMountedIn(int preset) const;
    // Never listed by the skill windows.
    bool IsHidden() const { return Category == SkillCategory::kCombat2Idle || Category == SkillCategory::kBeCool; }
};

// Copies of the current role's skills (AllSkillInfos, in order); empty without a role.
std::vector<SkillRecord> CopyRoleSkills();
// The role's current record of that skill, none without the role or the skill.
std::optional<SkillRecord> CopyRoleSkill(int skillId);

}

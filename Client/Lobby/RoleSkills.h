#pragma once
// The role's skills: every skill it knows, the mounted ones, their places in
// the presets, the preset in use and the slots unlocked.  Written on the
// logic thread under LobbyClient's write lock, read like the rest of the
// role (see RoleInfo.h).

#include <map>
#include <memory>
#include <vector>

#include "Common/DataTable/Skill/SkillUnionResult.h"
#include "GameObjects/Skills/SkillInfo.h"

class RoleSkills {
public:
    RoleSkills();
    ~RoleSkills();
    RoleSkills(const RoleSkills&) = delete;
    RoleSkills& operator=(const RoleSkills&) = delete;

    // Each change takes the player data's write lock for the whole change.
    // A preset outside the presets changes nothing and answers false.
    void SkillPresetSelected(int presetIndex);
    void SkillSlotUnlocked(int skillSlotLevel);
    // The skill is learnt (at level 1), or back to level 1 if the role had it.
    void SkillUnlocked(int skillId);
    // The skill's level, 0 without it.
    int SkillLevelOf(int skillId) const;
    // The skill goes to the slot of the preset; a skill that held it is
    // unplaced; the skill is mounted.  False without the skill.
    bool PlaceHallSkill(int preset, int skillId, SlotPosition slot, int subPos);
    // The skill of that place leaves it; sub-position 1 unmounts it.  False
    // when no skill holds the place.
    bool UnplaceHallSkill(int preset, SlotPosition slot, int subPos);
    // Each skill takes the other's place; the mounted list follows both.
    bool SwapHallSkills(int preset, int sourceSkillId, int targetSkillId, SlotPosition sourceSlot, int sourceSubPos,
                        SlotPosition targetSlot, int targetSubPos);
    void UpdateSkillUnionInfo(int skillCategory, const std::vector<SkillUnionResult>& merged,
                              const std::vector<SkillUnionResult>& all);

    // Every skill, the mounted ones (a slot, sub-position 1).
    std::vector<std::shared_ptr<SkillInfo>> m_AllSkillInfos;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfos;
    int m_SkillSlotLevel = 0;
    int m_CurPresetIndex = 0;
    std::map<int, std::vector<SkillUnionResult>> m_SkillUnionInfo;
};

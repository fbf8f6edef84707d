/*
 * Copies skill data out of the live role so that windows can keep it after the read has ended.
 * Both readers do all their work inside the ReadRole callback and hand back values, so a result
 * stays in its empty starting state when the callback finds nothing.
 */
#include "frontend/skills/SkillRecord.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GameObjects/Skills/SkillInfo.h"

namespace Skills {

SkillRecord SkillRecord::CopyOf(const SkillInfo& skill)
{
    return SkillRecord{skill.SkillId, skill.SkillLevel, skill.Category, skill.Postions};
}

bool SkillRecord::IsMountedIn(int preset) const
{
    // This check must come first, since the index goes straight into both arrays.
    if (preset < 0 || preset >= PresetInfo::PresetNum)
        return false;
    return Postions.Presets[preset] != SlotPosition::SP_None && Postions.SubPos[preset] > 0;
}

std::vector<SkillRecord> CopyRoleSkills()
{
    std::vector<SkillRecord> skills;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        skills.reserve(role.Skills().m_AllSkillInfos.size());
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            // Null entries are skipped, so the result can be shorter than the reserved size.
            if (skill)
                skills.push_back(SkillRecord::CopyOf(*skill));
        }
    });
    return skills;
}

std::optional<SkillRecord> CopyRoleSkill(int skillId)
{
    std::optional<SkillRecord> found;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            if (skill && skill->SkillId == skillId) {
                found = SkillRecord::CopyOf(*skill);
                return;
            }
        }
    });
    return found;
}

}

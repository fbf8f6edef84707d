/*
 * Keeps two views of the same SkillInfo objects: the full list holds what the role knows, and the
 * mounted list shares pointers to some of them, so a level or place changed through one shows in
 * the other. A place is a slot plus a sub-position, stored inside the skill once per preset; there
 * is no table from slot to skill, so lookups scan the full list. The hall methods check the
 * preset, find the skills, write the new place under LobbyClient's write lock and then adjust the
 * mounted list. The file-local helpers take no lock and leave that to their callers.
 */
#include "Client/Lobby/RoleSkills.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "GameObjects/Skills/PresetInfo.h"

namespace {

constexpr int c_MaxPresetIndex = PresetInfo::PresetNum - 1;

// Has to pass before SlotOf, SubPosOf or Place is used: they cast the preset to std::size_t, so -1
// would become a huge index.
bool IsPreset(int preset) { return preset >= 0 && preset <= c_MaxPresetIndex; }

SlotPosition SlotOf(const SkillInfo& skill, int preset)
{
    return skill.Postions.Presets[static_cast<std::size_t>(preset)];
}
int SubPosOf(const SkillInfo& skill, int preset) { return skill.Postions.SubPos[static_cast<std::size_t>(preset)]; }
void Place(SkillInfo& skill, int preset, SlotPosition slot, int subPos)
{
    skill.Postions.Presets[static_cast<std::size_t>(preset)] = slot;
    skill.Postions.SubPos[static_cast<std::size_t>(preset)] = subPos;
}

std::shared_ptr<SkillInfo> FindSkill(const RoleSkills& skills, int skillId)
{
    for (const auto& skill : skills.m_AllSkillInfos)
        if (skill && skill->SkillId == skillId)
            return skill;
    return nullptr;
}

std::shared_ptr<SkillInfo> SkillAt(const RoleSkills& skills, int preset, SlotPosition slot, int subPos)
{
    for (const auto& skill : skills.m_AllSkillInfos)
        if (skill && SlotOf(*skill, preset) == slot && SubPosOf(*skill, preset) == subPos)
            return skill;
    return nullptr;
}

// Compares pointers, not ids, so adding a skill that is already mounted leaves the list as it is.
void AddMounted(RoleSkills& skills, const std::shared_ptr<SkillInfo>& skill)
{
    if (std::find(skills.m_SkillInfos.begin(), skills.m_SkillInfos.end(), skill) == skills.m_SkillInfos.end())
        skills.m_SkillInfos.push_back(skill);
}

void RemoveMounted(RoleSkills& skills, const std::shared_ptr<SkillInfo>& skill)
{
    skills.m_SkillInfos.erase(std::remove(skills.m_SkillInfos.begin(), skills.m_SkillInfos.end(), skill),
                              skills.m_SkillInfos.end());
}

// The mounted list follows a skill's place: mounted at sub-position 1.
void FollowPlace(RoleSkills& skills, const std::shared_ptr<SkillInfo>& skill, int preset)
{
    if (SlotOf(*skill, preset) != SlotPosition::SP_None && SubPosOf(*skill, preset) == 1)
        AddMounted(skills, skill);
    else
        RemoveMounted(skills, skill);
}

}  // namespace

RoleSkills::RoleSkills() = default;
RoleSkills::~RoleSkills() = default;

void RoleSkills::UpdateSkillUnionInfo(int skillCategory, const std::vector<SkillUnionResult>& /*merged*/,
                                    const std::vector<SkillUnionResult>& all)
{
    // The new list replaces the category's old one as a whole; a category not seen before gets its
    // entry here.
    m_SkillUnionInfo[skillCategory] = all;
}

void RoleSkills::SkillUnlocked(int skillId)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    auto known =
        std::find_if(m_AllSkillInfos.begin(), m_AllSkillInfos.end(),
                     [skillId](const std::shared_ptr<SkillInfo>& skill) { return skill && skill->SkillId == skillId; });
    // A known skill keeps its object and just has its level reset, so its places in the presets
    // and its entry in the mounted list survive.
    if (known != m_AllSkillInfos.end())
        (*known)->SkillLevel = 1;
    else
        m_AllSkillInfos.push_back(std::make_shared<SkillInfo>(skillId, 1));
}

void RoleSkills::SkillPresetSelected(int presetIndex)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_CurPresetIndex = presetIndex;
}

void RoleSkills::SkillSlotUnlocked(int skillSlotLevel)
{
    auto lock = LobbyClient::Instance().LockForWrite();
    m_SkillSlotLevel = skillSlotLevel;
}

int RoleSkills::SkillLevelOf(int skillId) const
{
    for (const auto& skill : m_AllSkillInfos) {
        if (skill && skill->SkillId == skillId)
            return skill->SkillLevel;
    }
    return 0;
}

bool RoleSkills::PlaceHallSkill(int preset, int skillId, SlotPosition slot, int subPos)
{
    if (!IsPreset(preset))
        return false;
    std::shared_ptr<SkillInfo> skill = FindSkill(*this, skillId);
    if (!skill)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    // The skill that held the place loses its slot in this preset but keeps its sub-position
    // number; its places in other presets are untouched. A skill placed again where it already
    // sits is not treated as displaced.
    if (auto old = SkillAt(*this, preset, slot, subPos); old && old != skill)
        Place(*old, preset, SlotPosition::SP_None, SubPosOf(*old, preset));
    // A skill has one place per preset, so writing the new one also takes it out of its former
    // slot in this preset.
    Place(*skill, preset, slot, subPos);
    AddMounted(*this, skill);
    return true;
}

bool RoleSkills::UnplaceHallSkill(int preset, SlotPosition slot, int subPos)
{
    if (!IsPreset(preset))
        return false;
    std::shared_ptr<SkillInfo> skill = SkillAt(*this, preset, slot, subPos);
    if (!skill)
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    Place(*skill, preset, SlotPosition::SP_None, 0);
    // Leaving sub-position 2, for instance, does not touch the mounted list.
    if (subPos == 1)
        RemoveMounted(*this, skill);
    return true;
}

bool RoleSkills::SwapHallSkills(int preset, int sourceSkillId, int targetSkillId, SlotPosition sourceSlot,
                              int sourceSubPos, SlotPosition targetSlot, int targetSubPos)
{
    if (!IsPreset(preset))
        return false;
    auto lock = LobbyClient::Instance().LockForWrite();
    std::shared_ptr<SkillInfo> sourceSkill = FindSkill(*this, sourceSkillId);
    std::shared_ptr<SkillInfo> targetSkill = FindSkill(*this, targetSkillId);
    // The new places come from the arguments, not from the skills. With source 11 at slot A,
    // sub-position 1, and target 22 at slot B, sub-position 2, skill 22 goes to A/1 and is
    // mounted, while 11 goes to B/2 and leaves the mounted list. An id the role lacks is skipped
    // and the other skill still moves.
    if (targetSkill) {
        Place(*targetSkill, preset, sourceSlot, sourceSubPos);
        FollowPlace(*this, targetSkill, preset);
    }
    if (sourceSkill) {
        Place(*sourceSkill, preset, targetSlot, targetSubPos);
        FollowPlace(*this, sourceSkill, preset);
    }
    return true;
}

/*
 * Owns a character's skills and impacts and decides when their records may die. An impact leaves
 * the list through Retire, which holds the record back while an ImpactWalk is open and otherwise
 * passes it to Keep; Keep empties it into a per-thread store that NewImpact draws from. The
 * current skill is a plain pointer into the skill list, so removing that skill moves its record to
 * m_RemovedCurSkill instead of freeing it.
 */
#include "GameObjects/Skills/SkillStateInfo.h"

#include <algorithm>

#include "Common/DataTable/Skill/ImpactLogicData.h"

namespace {
// The records a thread let go, emptied.
struct KeptImpacts {
    std::vector<std::unique_ptr<ImpactInfo>> Records;
    ~KeptImpacts();
};

// Set once the thread's kept records are gone (its thread-local objects are
// destroyed before what still lets records go at exit): plain, so that it
// can still be read then.
thread_local bool t_KeptImpactsGone = false;
thread_local KeptImpacts t_KeptImpacts;

// The body runs before Records is destroyed, so the flag is already set while the kept records are
// being freed.
KeptImpacts::~KeptImpacts() { t_KeptImpactsGone = true; }

// Every field as a new record has it; the parameter list and the logic data
// keep their room.
void Empty(ImpactInfo& impact)
{
    // One untouched record supplies the defaults, so a changed initializer in ImpactInfo carries
    // over here. A new field still needs its own line below, or a reused record would bring along
    // the old value.
    static const ImpactInfo fresh;
    impact.m_ImpactId = fresh.m_ImpactId;
    impact.m_ImpactType = fresh.m_ImpactType;
    impact.m_SkillId = fresh.m_SkillId;
    impact.m_StartTime = fresh.m_StartTime;
    impact.m_ImpactDuration = fresh.m_ImpactDuration;
    impact.m_BuffDataId = fresh.m_BuffDataId;
    impact.m_ImpactSenderId = fresh.m_ImpactSenderId;
    impact.m_IsActivated = fresh.m_IsActivated;
    impact.m_factor = fresh.m_factor;
    impact.m_HasEffectApplyed = fresh.m_HasEffectApplyed;
    impact.m_IsItemImpact = fresh.m_IsItemImpact;
    impact.m_IsMarkToRemove = fresh.m_IsMarkToRemove;
    impact.m_IsGfxControl = fresh.m_IsGfxControl;
    impact.m_DynamicAttributes = fresh.m_DynamicAttributes;
    impact.m_ImpactParams.clear();
    impact.LogicDatas.Clear();
    impact.ConfigData = fresh.ConfigData;
}
}

std::unique_ptr<ImpactInfo> SkillStateInfo::NewImpact()
{
    // The flag is tested first, since the store must not be touched once it has been destroyed.
    if (!t_KeptImpactsGone && !t_KeptImpacts.Records.empty()) {
        std::unique_ptr<ImpactInfo> impact = std::move(t_KeptImpacts.Records.back());
        t_KeptImpacts.Records.pop_back();
        return impact;
    }
    return std::make_unique<ImpactInfo>();
}

std::size_t SkillStateInfo::KeptImpactCount() { return t_KeptImpactsGone ? 0 : t_KeptImpacts.Records.size(); }

void SkillStateInfo::Keep(std::unique_ptr<ImpactInfo> impact)
{
    if (!impact || t_KeptImpactsGone)
        return;
    std::vector<std::unique_ptr<ImpactInfo>>& records = t_KeptImpacts.Records;
    // A full store lets the record be freed on return.
    if (records.size() >= c_KeptImpactLimit)
        return;
    // Room for the full limit is made once, on the thread's first kept record, so later additions
    // never regrow the vector.
    if (records.capacity() == 0)
        records.reserve(c_KeptImpactLimit);
    // Emptied on the way in, so NewImpact can hand a record out without further work.
    Empty(*impact);
    records.push_back(std::move(impact));
}

void SkillStateInfo::Reset()
{
    m_CurSkillInfo = nullptr;
    m_RemovedCurSkill.reset();
    m_SkillList.clear();
    // Retire rather than a plain clear, so a reset in the middle of a walk does not free records
    // still in use. The version rises once per impact and is not set back, so a walk notices the
    // change.
    for (std::unique_ptr<ImpactInfo>& impact : m_ImpactList)
        Retire(std::move(impact));
    m_ImpactList.clear();
    m_SummonObjects.clear();
    m_BuffChanged = false;
}

SkillInfo* SkillStateInfo::AddSkill(std::unique_ptr<SkillInfo> skill)
{
    if (!skill)
        return nullptr;
    m_SkillList.push_back(std::move(skill));
    return m_SkillList.back().get();
}

void SkillStateInfo::RemoveSkill(int skillId)
{
    auto it = std::find_if(m_SkillList.begin(), m_SkillList.end(),
                           [skillId](const std::unique_ptr<SkillInfo>& s) { return s->SkillId == skillId; });
    if (it == m_SkillList.end())
        return;
    // Moving the record out leaves a null entry, which the erase below must drop because the
    // lookups read every entry without a null check.
    if (it->get() == m_CurSkillInfo)
        m_RemovedCurSkill = std::move(*it);
    m_SkillList.erase(it);
}

void SkillStateInfo::RemoveAllSkill()
{
    // If the current skill was set aside earlier, no entry matches and m_RemovedCurSkill goes on
    // holding it.
    for (std::unique_ptr<SkillInfo>& skill : m_SkillList)
        if (skill.get() == m_CurSkillInfo)
            m_RemovedCurSkill = std::move(skill);
    m_SkillList.clear();
}

SkillInfo* SkillStateInfo::GetSkillInfoById(int skillId) const
{
    for (const std::unique_ptr<SkillInfo>& skill : m_SkillList) {
        if (skill->SkillId == skillId)
            return skill.get();
    }
    return nullptr;
}

SkillInfo* SkillStateInfo::GetSkillInfoByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_SkillList.size()))
        return nullptr;
    return m_SkillList[static_cast<std::size_t>(index)].get();
}

void SkillStateInfo::SetCurSkillInfo(int skillId)
{
    SkillInfo* skill = GetSkillInfoById(skillId);
    if (!skill)
        return;
    // Clears the flags of the previous cast, including IsSkillActivated, so IsSkillActivated() is
    // false until the skill is started.
    skill->Reset();
    m_CurSkillInfo = skill;
    // The skill set aside can go only now that m_CurSkillInfo points to a record in the list.
    m_RemovedCurSkill.reset();
}

ImpactInfo* SkillStateInfo::AddImpact(std::unique_ptr<ImpactInfo> impact)
{
    if (!impact)
        return nullptr;
    const int id = impact->m_ImpactId;
    auto same = std::find_if(m_ImpactList.begin(), m_ImpactList.end(),
                             [id](const std::unique_ptr<ImpactInfo>& i) { return i->m_ImpactId == id; });
    if (same != m_ImpactList.end()) {
        // A replacement raises the version by 2, once in Retire and once below, and the new impact
        // goes to the end of the list instead of taking the old place.
        Retire(std::move(*same));
        m_ImpactList.erase(same);
    }
    if (impact->m_ImpactType == c_BuffImpactType)
        m_BuffChanged = true;
    ++m_ImpactListVersion;
    m_ImpactList.push_back(std::move(impact));
    return m_ImpactList.back().get();
}

ImpactInfo* SkillStateInfo::GetImpactInfoById(int impactId) const
{
    for (const std::unique_ptr<ImpactInfo>& impact : m_ImpactList) {
        if (impact->m_ImpactId == impactId)
            return impact.get();
    }
    return nullptr;
}

void SkillStateInfo::RemoveImpact(int impactId)
{
    auto it = std::find_if(m_ImpactList.begin(), m_ImpactList.end(),
                           [impactId](const std::unique_ptr<ImpactInfo>& i) { return i->m_ImpactId == impactId; });
    if (it == m_ImpactList.end())
        return;
    if ((*it)->m_ImpactType == c_BuffImpactType)
        m_BuffChanged = true;
    Retire(std::move(*it));
    m_ImpactList.erase(it);
}

void SkillStateInfo::RemoveImpact(const ImpactInfo* impact)
{
    // Compared by address before removing by id: if the impact with id 7 was replaced by another
    // with id 7, a stale pointer to the first removes nothing.
    if (impact && HoldsImpact(impact))
        RemoveImpact(impact->m_ImpactId);
}

void SkillStateInfo::RemoveAllImpact()
{
    for (std::unique_ptr<ImpactInfo>& impact : m_ImpactList)
        Retire(std::move(impact));
    m_ImpactList.clear();
    // Set even when no buff was in the list, unlike the removal of a single impact.
    m_BuffChanged = true;
}

bool SkillStateInfo::HoldsImpact(const ImpactInfo* impact) const
{
    return std::any_of(m_ImpactList.begin(), m_ImpactList.end(),
                       [impact](const std::unique_ptr<ImpactInfo>& i) { return i.get() == impact; });
}

// Takes the record only; the caller still has to drop the emptied list entry.
void SkillStateInfo::Retire(std::unique_ptr<ImpactInfo> impact)
{
    ++m_ImpactListVersion;
    if (m_ImpactWalkDepth > 0)
        m_RetiredImpacts.push_back(std::move(impact));
    else
        Keep(std::move(impact));
}

SkillStateInfo::ImpactWalk::ImpactWalk(SkillStateInfo& state)
    : m_State(state)
{
    ++m_State.m_ImpactWalkDepth;
}

SkillStateInfo::ImpactWalk::~ImpactWalk()
{
    // Walks may nest: with two open, closing the inner one brings the depth to 1 and frees
    // nothing, and the outer one then hands over all retired records. The state must outlive its
    // walks.
    if (--m_State.m_ImpactWalkDepth > 0)
        return;
    for (std::unique_ptr<ImpactInfo>& impact : m_State.m_RetiredImpacts)
        Keep(std::move(impact));
    m_State.m_RetiredImpacts.clear();
}

bool SkillStateInfo::IsImpactActive() const
{
    // Searched from the newest impact back, which affects only how soon a match is found, not the
    // answer.
    return std::any_of(m_ImpactList.rbegin(), m_ImpactList.rend(), [](const std::unique_ptr<ImpactInfo>& i) {
        return i->m_IsActivated && i->m_ImpactType != c_UncountedImpactType;
    });
}

bool SkillStateInfo::IsDebuffActive() const
{
    return std::any_of(m_ImpactList.rbegin(), m_ImpactList.rend(), [](const std::unique_ptr<ImpactInfo>& i) {
        // An impact without a config row never counts as a debuff.
        return i->m_IsActivated && i->m_ImpactType != c_UncountedImpactType && i->ConfigData && i->ConfigData->IsDebuff;
    });
}

// Drops every entry for that NPC, so one added twice is gone after one call.
void SkillStateInfo::RecyleSummonObject(const NpcInfo* npc) { std::erase(m_SummonObjects, npc); }

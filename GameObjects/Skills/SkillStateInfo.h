#pragma once
// A character's skill state: its skills, the skill it is casting, the
// impacts acting on it, the NPCs it summoned and two cross-fade times.  The
// character owns one; the skill and impact records are owned here, so a
// pointer to one stays valid until it is removed.
//
// An impact record let go (removed with no walk open, or when the last walk
// closes) is kept, emptied, by its thread for the next NewImpact, so that a
// fight's steady flow of impacts allocates no records.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameObjects/Skills/ImpactInfo.h"
#include "GameObjects/Skills/SkillInfo.h"

class NpcInfo;

class SkillStateInfo {
public:
    // Impact types as this record treats them.
    static constexpr int c_BuffImpactType = 1;
    static constexpr int c_UncountedImpactType = 3;

    // Room for the impacts a character holds at once in a fight (and for
    // those let go during a walk), made with the character rather than on
    // its first hits.
    SkillStateInfo()
    {
        m_ImpactList.reserve(c_ImpactRoom);
        m_RetiredImpacts.reserve(c_RetiredRoom);
    }

    // Empties the lists, drops the current skill and clears the buff flag.
    void Reset();

    // Skills, in the order added; duplicates of one id are not prevented.
    SkillInfo* AddSkill(std::unique_ptr<SkillInfo> skill);
    // Removing the current skill's record leaves it current: the record is
    // kept aside until another skill becomes current or the state resets.
    void RemoveSkill(int skillId);
    // Clears the list; the current skill stays as it was.
    void RemoveAllSkill();
    SkillInfo* GetSkillInfoById(int skillId) const;
    SkillInfo* GetSkillInfoByIndex(int index) const;
    const std::vector<std::unique_ptr<SkillInfo>>& GetAllSkill() const { return m_SkillList; }
    // Resets the found skill and makes it current; an unknown id leaves the
    // current skill as it was.
    void SetCurSkillInfo(int skillId);
    SkillInfo* GetCurSkillInfo() const { return m_CurSkillInfo; }
    bool IsSkillActivated() const { return m_CurSkillInfo && m_CurSkillInfo->IsSkillActivated; }

    // A record for AddImpact, every field as a new record has it: one kept
    // on this thread when there is one, else a new one.
    static std::unique_ptr<ImpactInfo> NewImpact();
    // The records kept on this thread now, and at most.
    static std::size_t KeptImpactCount();
    static constexpr std::size_t c_KeptImpactLimit = 4096;

    // Impacts, at most one per id.  Callers walking the list while impacts
    // may be added or removed walk a copy of the pointers.
    ImpactInfo* AddImpact(std::unique_ptr<ImpactInfo> impact);
    ImpactInfo* GetImpactInfoById(int impactId) const;
    const std::vector<std::unique_ptr<ImpactInfo>>& GetAllImpact() const { return m_ImpactList; }
    void RemoveImpact(int impactId);
    // That record only, when the list still holds it.
    void RemoveImpact(const ImpactInfo* impact);
    void RemoveAllImpact();
    bool HoldsImpact(const ImpactInfo* impact) const;
    // Grows with every addition and removal, so a walk over a copy of the
    // pointers can tell cheaply that the list is as it found it.
    std::uint64_t ImpactListVersion() const { return m_ImpactListVersion; }

    // While a walk is open, a replaced or removed impact leaves the list at
    // once but its record lives until the last walk closes, so code running
    // for it (an impact logic, a walk over a copy of the pointers) never
    // touches a freed record.
    class ImpactWalk {
    public:
        explicit ImpactWalk(SkillStateInfo& state);
        ~ImpactWalk();
        ImpactWalk(const ImpactWalk&) = delete;
        ImpactWalk& operator=(const ImpactWalk&) = delete;

    private:
        SkillStateInfo& m_State;
    };
    bool IsImpactActive() const;
    bool IsDebuffActive() const;

    // Summons, not owned.
    void AddSummonObject(NpcInfo* npc) { m_SummonObjects.push_back(npc); }
    const std::vector<NpcInfo*>& GetSummonObject() const { return m_SummonObjects; }
    void RecyleSummonObject(const NpcInfo* npc);

    int GetSkillAppendScore() const { return 0; }

    bool BuffChanged() const { return m_BuffChanged; }
    void SetBuffChanged(bool v) { m_BuffChanged = v; }
    float CrossToRunTime() const { return m_CrossToRunTime; }
    void SetCrossToRunTime(float seconds) { m_CrossToRunTime = seconds; }
    float CrossToStandTime() const { return m_CrossToStandTime; }
    void SetCrossToStandTime(float seconds) { m_CrossToStandTime = seconds; }

private:
    void Retire(std::unique_ptr<ImpactInfo> impact);
    // The record is let go: kept for NewImpact, or freed.
    static void Keep(std::unique_ptr<ImpactInfo> impact);

    std::vector<std::unique_ptr<SkillInfo>> m_SkillList;
    SkillInfo* m_CurSkillInfo = nullptr;
    // The current skill's record after the list let it go.
    std::unique_ptr<SkillInfo> m_RemovedCurSkill;
    static constexpr std::size_t c_ImpactRoom = 4;
    static constexpr std::size_t c_RetiredRoom = 2;
    std::vector<std::unique_ptr<ImpactInfo>> m_ImpactList;
    std::uint64_t m_ImpactListVersion = 0;
    int m_ImpactWalkDepth = 0;
    std::vector<std::unique_ptr<ImpactInfo>> m_RetiredImpacts;
    std::vector<NpcInfo*> m_SummonObjects;
    bool m_BuffChanged = false;
    float m_CrossToStandTime = 0.5f;
    float m_CrossToRunTime = 0.3f;
};

#pragma once
// How a character's AI roams and sees: whether the AI runs and for whom,
// its action list, patrol and return ranges, sight range and sight cell,
// which camps see it now, and the radius others steer around.

#include <cstdint>
#include <vector>

#include "SpatialSystem/CellPos.h"

class CharacterBehaviour {
public:
    bool GetAIEnable() const { return m_AIEnable; }
    void SetAIEnable(bool v) { m_AIEnable = v; }
    bool IsAI() const { return m_IsAI; }
    void SetAiFlags(bool ai, std::uint64_t ownerGuid)
    {
        m_IsAI = ai;
        m_AiOwnerGuid = ownerGuid;
    }
    std::uint64_t AiOwnerGuid() const { return m_AiOwnerGuid; }
    void SetAiOwnerGuid(std::uint64_t guid) { m_AiOwnerGuid = guid; }
    const std::vector<int>& GetActionList() const { return m_ActionList; }
    void SetActionList(const std::vector<int>& ids);

    float ViewRange() const { return m_ViewRange; }
    void SetViewRange(float v) { m_ViewRange = v; }
    float PatrolRange() const { return m_PatrolRange; }
    void SetPatrolRange(float v) { m_PatrolRange = v; }
    float GohomeRange() const { return m_GohomeRange; }
    void SetGohomeRange(float v) { m_GohomeRange = v; }
    int PatrolRate() const { return m_PatrolRate; }
    void SetPatrolRate(int v) { m_PatrolRate = v; }
    int PatrolInterval() const { return m_PatrolInterval; }
    void SetPatrolInterval(int v) { m_PatrolInterval = v; }
    int AvoidanceRadius() const { return m_AvoidanceRadius; }
    void SetAvoidanceRadius(int r) { m_AvoidanceRadius = r; }

    const CellPos& SightCell() const { return m_SightCell; }
    void SetSightCell(const CellPos& cell) { m_SightCell = cell; }
    bool CurBlueCanSeeMe() const { return m_CurBlueCanSeeMe; }
    bool CurRedCanSeeMe() const { return m_CurRedCanSeeMe; }

    // The character's reset: the AI on, no owner, no actions, seen by nobody.
    void Reset();
    // What the reset leaves and a new owner must not inherit.
    void ClearForReuse();

private:
    bool m_AIEnable = true;
    bool m_IsAI = false;
    std::uint64_t m_AiOwnerGuid = 0;
    std::vector<int> m_ActionList;
    float m_ViewRange = 0;
    float m_PatrolRange = 0;
    float m_GohomeRange = 0;
    int m_PatrolRate = 0;
    int m_PatrolInterval = 0;
    int m_AvoidanceRadius = 1;
    CellPos m_SightCell;
    bool m_CurBlueCanSeeMe = true;
    bool m_CurRedCanSeeMe = true;
};

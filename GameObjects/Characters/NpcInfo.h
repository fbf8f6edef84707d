#pragma once
// The character of everything in a battle scene that no player controls:
// monsters, bosses, summons, partners, towers, mounts, boardable mechas and
// pick-up drops.  Loaded from a scene unit row and an NPC row.

#include <cstdint>
#include <string>
#include <vector>

#include "GameObjects/Ai/AiStateInfo.h"
#include "GameObjects/Characters/CharacterInfo.h"

class AttrDataConfig;
class Data_NpcConfig;
class Data_Unit;

class NpcInfo final : public CharacterInfo {
public:
    // NPC types with a meaning of their own; any other value is plain.
    static constexpr int c_TypeCombat = 0;
    static constexpr int c_TypeUnavoidable = 1;
    static constexpr int c_TypeBoardableMecha = 2;
    static constexpr int c_TypeMount = 3;
    static constexpr int c_TypeOpenable = 4;
    static constexpr int c_TypeTower = 5;
    static constexpr int c_TypeFloating = 6;
    static constexpr int c_TypeSmallMonster = 8;
    static constexpr int c_TypeCombat9 = 9;
    static constexpr int c_TypeNoDamageNumbers = 10;
    static constexpr int c_TypePartner = 12;

    explicit NpcInfo(int id);

    void InitId(int id) { m_Id = id; }
    // Clears everything one use of a pooled NPC leaves behind, so the next
    // owner finds it as a new NPC.
    void Reset();
    // Places and configures the NPC from a scene unit row, then loads its NPC row.
    void LoadData(const Data_Unit& unit);
    // Without an NPC row only the link id and the level-up row change.
    void LoadData(int resId);

    bool IsCombatNpc() const;
    bool IsTargetNpc() const;
    bool CanPlayDeadAnim() const override { return m_NpcType != c_TypePartner; }
    bool IsUnavoidable() const override { return m_NpcType == c_TypeUnavoidable || m_NpcType == c_TypeFloating; }

    NpcAiStateInfo& GetAiStateInfo() { return m_AiStateInfo; }
    const NpcAiStateInfo& GetAiStateInfo() const { return m_AiStateInfo; }

    int NpcType() const { return m_NpcType; }
    int NpcFigure() const { return m_NpcFigure; }
    float Scale() const { return m_Scale; }
    bool CanMove() const { return m_CanMove; }
    bool CanHitMove() const { return m_CanHitMove; }
    int SummonOwnerId() const { return m_SummonOwnerId; }
    void SetSummonOwnerId(int id) { m_SummonOwnerId = id; }
    bool IsSimulateMove() const { return m_IsSimulateMove; }
    void SetIsSimulateMove(bool v) { m_IsSimulateMove = v; }
    void SetLifeEndTime(std::int64_t ms) { m_LifeEndTime = ms; }
    std::int64_t LifeEndTimeForTest() const { return m_LifeEndTime; }
    int BornAnimTimeMs() const { return m_BornAnimTimeMs; }
    bool IsBorning() const { return m_IsBorning; }
    // Whoever sets the flag ends the birth too; a birth that StartBirth
    // began is ended by EndBirthIfDone instead.
    void SetIsBorning(bool v)
    {
        m_IsBorning = v;
        m_BirthEndTime = -1;
    }
    // The birth the NPC manager gives a new NPC: born, invincible while its
    // birth animation plays (BornAnimTimeMs from now, server ms).
    void StartBirth(std::int64_t now);
    // Ends a birth that StartBirth began once its animation has played: the
    // NPC is no longer being born and loses the birth's invincibility.
    // Nothing else ends that birth, so without this an NPC the scene placed
    // would stay invincible, and so unkillable, for the whole battle.
    // Answers whether it ended the birth now.
    bool EndBirthIfDone(std::int64_t now);
    bool IsTaunt() const { return m_IsTaunt; }
    void SetIsTaunt(bool v) { m_IsTaunt = v; }
    bool NeedDelete() const { return m_NeedDelete; }
    void SetNeedDelete(bool v) { m_NeedDelete = v; }
    std::int64_t MeetEnemyStayTime() const { return m_MeetEnemyStayTime; }
    std::int64_t MeetEnemyWalkTime() const { return m_MeetEnemyWalkTime; }
    bool FollowSummonerDead() const { return m_FollowSummonerDead; }
    void SetFollowSummonerDead(bool v) { m_FollowSummonerDead = v; }
    int SignForSkill() const { return m_SignForSkill; }
    void SetSignForSkill(int v) { m_SignForSkill = v; }
    const std::vector<std::string>& TauntSound() const { return m_TauntSound; }

private:
    void ClearLastOwner();
    void LoadBaseAttributes(const AttrDataConfig& attr);
    void LoadSkills(const Data_NpcConfig& row);

    bool m_IsBorning = false;
    int m_NpcType = 0;
    int m_NpcFigure = 0;
    float m_Scale = 1;
    bool m_CanMove = true;
    bool m_CanHitMove = true;
    bool m_NeedDelete = false;
    int m_SummonOwnerId = -1;
    bool m_IsSimulateMove = false;
    std::int64_t m_LifeEndTime = -1;
    bool m_IsTaunt = false;
    std::int64_t m_MeetEnemyStayTime = 0;
    std::int64_t m_MeetEnemyWalkTime = 0;
    NpcAiStateInfo m_AiStateInfo;
    bool m_FollowSummonerDead = true;
    std::vector<std::string> m_TauntSound;
    int m_SignForSkill = 0;
    int m_BornAnimTimeMs = 0;
    std::int64_t m_BirthEndTime = -1;  // server ms; -1 when no timed birth runs
};

#pragma once
// Drives a user's own mecha toward an ordered point or target and starts
// its attack in range: Move walks to a point, Pursuit closes in, Combat
// turns the mecha and raises OnUserStartAttack for the graphics side.

#include <cstdint>

#include "AiSystem/AbstractUserStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiData_UserSelf_General;
class AiPathData;

class AiLogic_UserSelf_General : public AbstractUserStateLogic {
public:
    using Vector3 = ScriptRuntime::Vector3;

    // A point order farther than this (squared) goes to the nearest
    // reachable point within c_ReachableRadius first.
    static constexpr float c_FarGoalDistanceSquare = 400.0f;
    static constexpr float c_ReachableRadius = 20.0f;
    // A foe this close (squared) is taken over during a pursuit.
    static constexpr float c_NearFoeDistanceSquare = 9.0f;

    static AiData_UserSelf_General& GetAiData(MechaInfo& mecha);
    // The first enemy mecha (manager order) within 3 units.
    static MechaInfo* GetCanAttackUserTarget(MechaInfo& mecha);
    bool IsReached(const Vector3& src, const Vector3& target) const;
    // One step along path toward p; plans a path when none is left.
    void PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3& p, std::int64_t deltaTime) const;

protected:
    void OnInitStateHandlers() override;

    virtual void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void PursuitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void MoveHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void CombatHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);

    // What the ranged twin does differently.
    virtual float ArrivalDistanceSquare() const { return 0.25f; }
    // A goal on a blocked cell moves to a walkable cell beside it.
    virtual bool CorrectsBlockedGoal() const { return true; }
    virtual void OnMoveArrived(MechaInfo&) { }
    // Combat in range: turns the mecha and starts the attack.
    virtual void StartAttack(MechaInfo& mecha, const Vector3& aim, bool aimAtTarget);

    static void TurnToward(MechaInfo& mecha, const Vector3& q);
};

// The twin for ranged mechas: a finer arrival, no walkable-place
// correction, and Idle repeats the last attack while it has a range.
class AiLogic_UserSelfRange_General final : public AiLogic_UserSelf_General {
public:
    // Shared by every mecha with this logic: the range of the last attack.
    float AttackRangeLast() const { return m_AttackRangeLast; }

protected:
    void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime) override;
    float ArrivalDistanceSquare() const override { return 0.01f; }
    bool CorrectsBlockedGoal() const override { return false; }
    void OnMoveArrived(MechaInfo& mecha) override;
    void StartAttack(MechaInfo& mecha, const Vector3& aim, bool aimAtTarget) override;

private:
    float m_AttackRangeLast = 0;
};

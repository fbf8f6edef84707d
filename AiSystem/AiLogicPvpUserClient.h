#pragma once
// Plays another participant's battle robot on the client: walks its camp's
// lane, picks a goal among the nearest enemy mecha and the enemy power
// towers, fights any enemy closer than 30 units with the mounted equipment,
// and predicts the next position of each movement step in TargetPos.

#include <cstdint>

#include "AiSystem/AbstractUserStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiData_PvpUser_Server;
class AiPathData;
class CharacterInfo;
class EquipmentInfo;

class AiLogicPvpUserClient final : public AbstractUserStateLogic {
public:
    using Vector3 = ScriptRuntime::Vector3;
    static constexpr int c_Id = 10004;
    // The scene-logic record that carries the power towers.
    static constexpr int c_PowerTowerLogicInfoId = 2;
    // Squared distance under which the robot fights its target (30 units).
    static constexpr float c_CombatDistanceSquare = 900.0f;
    // A predicted step longer than this is not believed (units).
    static constexpr float c_MaxPredictedStep = 3.0f;
    static constexpr std::int64_t c_Pace = 100;
    static constexpr std::int64_t c_StepPace = 200;
    // Accumulated time without a target after which the goal is chosen again (ms).
    static constexpr std::int64_t c_RetargetTime = 10000;

    static AiData_PvpUser_Server& GetAiData(MechaInfo& mecha);
    void ChooseNewTarget(MechaInfo& mecha) const;
    // The capture area of a random enemy tower; zero without one (also in a
    // scene without the power-tower record).
    static Vector3 GetPowerTowerPos(MechaInfo& mecha);
    // The equipment's first skill accepts a start now; target and distance do not count.
    static bool TryCastSkill(EquipmentInfo& equip, const CharacterInfo* target, float powDis);
    static bool EquipCastSkill(EquipmentInfo& equip);
    // One step of the lane walk; point is not used.
    void PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3& point, std::int64_t deltaTime) const;
    static Vector3 calMoveNextPos(MechaInfo& mecha, const Vector3& targetPos, std::int64_t costTime);
    static bool IsReached(const Vector3& src, const Vector3& target);

protected:
    void OnInitStateHandlers() override;

private:
    void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void WaitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void PursuitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void MoveHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void CombatHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void TurnToward(MechaInfo& mecha, const Vector3& point, std::int64_t deltaTime) const;
    // Stops, forgets the lane walk and goes idle.
    void BackToIdle(MechaInfo& mecha) const;
};

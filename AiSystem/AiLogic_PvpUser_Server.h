#pragma once
// Plays a battle robot's mecha where the process is not the client: walks
// its camp's lane of AI path points, stops to face and fight enemy mechas it
// meets, and fires the mounted equipment with its own magazine accounting.

#include <cstdint>
#include <vector>

#include "AiSystem/AbstractUserStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiData_PvpUser_Server;
class AiPathData;
class EquipmentInfo;
class UserAiStateInfo;

class AiLogic_PvpUser_Server final : public AbstractUserStateLogic {
public:
    using Vector3 = ScriptRuntime::Vector3;
    static constexpr int c_Id = 10003;
    // The pace of the Idle, Pursuit and Combat states (ms).
    static constexpr std::int64_t c_Pace = 100;
    // How long the robot faces a new target before it fights (ms).
    static constexpr std::int64_t c_GuardTime = 1500;
    // Combat time between two volleys (ms).
    static constexpr std::int64_t c_ShotInterval = 200;

    static AiData_PvpUser_Server& GetAiData(MechaInfo& mecha);
    // One step of the lane walk; point is not used.
    void PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3& point, std::int64_t deltaTime) const;
    // The next two lane points of the camp, [from, to]; empty (logged) when
    // the lane cannot go on from the point last taken (logged once per point).
    static std::vector<Vector3> GetNewPathPointList(const UserAiStateInfo& info, int campId, AiPathData& path);
    // Shoots when the target (squared distance powDist) is in the weapon's
    // range and a bullet is left; refills an empty magazine once the reload
    // time has passed, without shooting on that call.
    static bool EquipCastSkill(EquipmentInfo& equip, float powDist);
    // The magazine part of the shot rule, without the range test.
    static bool ShootOrRefill(EquipmentInfo& equip);

    // The steps the client's robot logic shares.
    static float GroundDistanceSquare(const Vector3& a, const Vector3& b);
    static float GroundAngle(const Vector3& from, const Vector3& to);
    // Dead or casting a skill: a waiting state lets the tick pass.
    static bool IsBusy(MechaInfo& mecha);
    // Gathers the tick's time on the state clock while the robot is not
    // busy; true, with the clock at zero again, once more than wait has gathered.
    static bool WaitIsOver(MechaInfo& mecha, std::int64_t deltaTime, std::int64_t wait);
    // The pace of a combat tick: false while dead or until more than c_Pace
    // has gathered; then the gathered time goes to the record's clock and the
    // state clock starts again.
    static bool CombatPaceIsDue(MechaInfo& mecha, std::int64_t deltaTime);

protected:
    void OnInitStateHandlers() override;

private:
    void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void WaitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void GuardHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void PursuitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void CombatHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
};

/*
 * Runs a mecha as a small state machine. Idle leads to Pursuit, which walks the lane one step at a
 * time until an enemy is close, then hands over to Guard and on to Combat; Combat falls back to
 * Pursuit when the target is lost or no weapon fires. Two clocks matter: the state clock in
 * UserAiStateInfo paces the handlers, and Time in the robot's own record spaces the volleys. Lane
 * progress lives in that record's AiPathData, so a fight interrupts the walk without losing the
 * place.
 */
#include "AiSystem/AiLogic_PvpUser_Server.h"

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiPathData.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/MechaInfo.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {

const Data_AiPathPoint* LanePoint(const MapDataProvider& map, int id)
{
    // The cast gives null for a null row as well as for a row of another type, so callers need one
    // test for both.
    return dynamic_cast<const Data_AiPathPoint*>(map.ExtractData(DataMap_Type::DT_AiPathPoint, id));
}

}

// Height is left out: (0, 5, 0) and (3, 0, 4) give 9 + 16 = 25. Compare the result with squared
// ranges only.
float AiLogic_PvpUser_Server::GroundDistanceSquare(const Vector3& a, const Vector3& b)
{
    const float dx = a.X - b.X;
    const float dz = a.Z - b.Z;
    return dx * dx + dz * dz;
}

float AiLogic_PvpUser_Server::GroundAngle(const Vector3& from, const Vector3& to)
{
    return Geometry::GetYAngle(Vector2(from.X, from.Z), Vector2(to.X, to.Z));
}

bool AiLogic_PvpUser_Server::IsBusy(MechaInfo& mecha)
{
    return mecha.Vitals().IsDead() || mecha.GetSkillStateInfo().IsSkillActivated();
}

bool AiLogic_PvpUser_Server::WaitIsOver(MechaInfo& mecha, std::int64_t deltaTime, std::int64_t wait)
{
    if (IsBusy(mecha))
        return false;
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    // Busy ticks return before this line, so death or a running skill stretches the wait instead
    // of using it up.
    ai.SetTime(ai.Time() + deltaTime);
    // The wait must be exceeded, not just met: with a wait of 100 and ticks of 50, the sums 50 and
    // 100 fail and 150 passes. The surplus is dropped by the reset, not carried over.
    if (ai.Time() <= wait)
        return false;
    ai.SetTime(0);
    return true;
}

bool AiLogic_PvpUser_Server::CombatPaceIsDue(MechaInfo& mecha, std::int64_t deltaTime)
{
    // Unlike WaitIsOver, a running skill does not hold up this clock; only death does.
    if (mecha.Vitals().IsDead())
        return false;
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= c_Pace)
        return false;
    // The gathered time has to move to the record before the state clock is cleared, or the volley
    // interval would never fill. Ticks of 60 ms hand over 120 at a time, so Time reads 120, then
    // 240, and passes c_ShotInterval on the second round.
    GetAiData(mecha).Time += ai.Time();
    ai.SetTime(0);
    return true;
}

AiData_PvpUser_Server& AiLogic_PvpUser_Server::GetAiData(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetOrAddData<AiData_PvpUser_Server>();
}

void AiLogic_PvpUser_Server::OnInitStateHandlers()
{
    using Self = AiLogic_PvpUser_Server;
    SetStateHandler(AiStateId::Idle, UserAiStateHandler::Bind(this, &Self::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Wait, UserAiStateHandler::Bind(this, &Self::WaitHandler, "WaitHandler"));
    SetStateHandler(AiStateId::Guard, UserAiStateHandler::Bind(this, &Self::GuardHandler, "GuardHandler"));
    SetStateHandler(AiStateId::Pursuit, UserAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    SetStateHandler(AiStateId::Combat, UserAiStateHandler::Bind(this, &Self::CombatHandler, "CombatHandler"));
    // The command states that stories and the world start go to the shared handlers.
    SetCommandStateHandlers();
}

void AiLogic_PvpUser_Server::IdleHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!WaitIsOver(*mecha, deltaTime, c_Pace))
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    // Turns the target search on again, in case an earlier fight ended with it switched off.
    ai.SetFindingTarget(true);
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ChangeToState(*mecha, AiStateId::Pursuit);
}

void AiLogic_PvpUser_Server::WaitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!WaitIsOver(*mecha, deltaTime, mecha->AiWaitMS()))
        return;
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ChangeToState(*mecha, AiStateId::Idle);
}

void AiLogic_PvpUser_Server::GuardHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!WaitIsOver(*mecha, deltaTime, c_GuardTime))
        return;
    mecha->GetMovementStateInfo().SetIsMoving(false);
    // The target is not looked at here; CombatHandler resolves it again and leaves if it died or
    // walked off during the guard time.
    ChangeToState(*mecha, AiStateId::Combat);
}

void AiLogic_PvpUser_Server::PursuitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= c_Pace)
        return;
    ai.SetTime(0);
    AiData_PvpUser_Server& data = GetAiData(*mecha);
    if (ai.FindingTarget()) {
        // Engages at three quarters of the attack range, while CombatHandler holds on up to the
        // full range. With a range of 10 the search radius is 7 (7.5 cut), passed squared as 49,
        // and the fight ends at 100. The gap keeps a target at the edge from flipping the state
        // back and forth.
        const int range = TruncateToInt(static_cast<float>(mecha->MaxAttackRange()) * 0.75f);
        if (CharacterInfo* target = AiLogicUtility::GetRangeTargetHelper(*mecha, range * range)) {
            MovementStateInfo& move = mecha->GetMovementStateInfo();
            move.SetIsMoving(false);
            ai.SetTarget(target->GetId());
            // The volley clock starts empty, so the first shots come only after more than
            // c_ShotInterval of combat time.
            data.Time = 0;
            move.SetFaceDir(GroundAngle(move.GetPosition3D(), target->GetMovementStateInfo().GetPosition3D()));
            ChangeToState(*mecha, AiStateId::Guard);
            NotifyChangeTarget(*mecha, target->GetId());
            return;
        }
    }
    PathToTarget(*mecha, data.FoundPath, Vector3(), deltaTime);
}

void AiLogic_PvpUser_Server::PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3&,
                                          std::int64_t deltaTime) const
{
    path.SetUpdateTime(path.UpdateTime() + deltaTime);
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    const Vector3 pos = move.GetPosition3D();
    // Each step does one thing: move on from a reached point, head for the current one, or fetch a
    // new lane segment when no points are left.
    if (path.HavePathPoint()) {
        if (path.IsReached(pos)) {
            // Reaching a point also ends the search ban that CombatHandler sets after a volley
            // without a shot.
            ai.SetFindingTarget(true);
            path.UseNextPathPoint();
            return;
        }
        move.SetTargetPosition(path.CurPathPoint());
        move.SetIsMoving(true);
    } else {
        path.Clear();
        const std::vector<Vector3> pair = GetNewPathPointList(ai, mecha.GetCampId(), path);
        // A segment needs both ends; an empty list means the lane cannot go on, so the mecha
        // stands and the next step tries again.
        if (pair.size() < 2) {
            move.SetIsMoving(false);
            return;
        }
        path.SetPathPoints(pair[0], pair, 1);
        move.SetTargetPosition(path.CurPathPoint());
        move.SetIsMoving(true);
    }
    const float angle = GroundAngle(pos, move.TargetPosition());
    if (!Geometry::IsSameDouble(angle, move.GetMoveDir())) {
        move.SetFaceDir(angle);
        move.SetMoveDir(angle);
    }
}

// Each call hands out one segment and remembers its far end. On a lane 5, 6, 7 the first call
// returns the positions of 5 and 6 and stores 6; the next returns 6 and 7.
std::vector<Vector3> AiLogic_PvpUser_Server::GetNewPathPointList(const UserAiStateInfo& info, int campId,
                                                                 AiPathData& path)
{
    const MapDataProvider* map = info.MapData();
    if (!map) {
        if (path.LoggedNoMapCampId() != campId)
            LogSystem::Error("PvP lane walk: camp {0} has no scene map data; the robot stands still", campId);
        path.SetLoggedNoMapCampId(campId);
        return {};
    }
    // Forgetting the logged camp lets a later loss of the map be reported again.
    path.SetLoggedNoMapCampId(std::nullopt);
    // Zero means that no lane point has been taken yet, so the walk begins at the camp's first
    // one.
    if (path.CurAiPathId() == 0) {
        path.SetCurAiPathId(MapDataProvider::GetAiFirstPathIdByCampId(campId));
        path.SetLoggedDeadEndId(0);
    }
    // The walk is retried on every step; a dead end is logged once per point.
    const bool logDeadEnd = path.LoggedDeadEndId() != path.CurAiPathId();
    const Data_AiPathPoint* from = LanePoint(*map, path.CurAiPathId());
    if (!from) {
        if (logDeadEnd)
            LogSystem::Error("PvP lane walk: lane point {0} of camp {1} is missing; the robot stands still",
                             path.CurAiPathId(), campId);
        path.SetLoggedDeadEndId(path.CurAiPathId());
        return {};
    }
    const std::optional<int> nextId = from->GetNextId();
    // A point without a successor and a successor id that finds no row both end up as null here.
    const Data_AiPathPoint* to = nextId ? LanePoint(*map, *nextId) : nullptr;
    if (!to) {
        if (logDeadEnd)
            LogSystem::Error(
                "PvP lane walk: lane point {0} of camp {1} leads to no known point; the robot stands still", from->m_Id,
                campId);
        path.SetLoggedDeadEndId(from->m_Id);
        return {};
    }
    path.SetCurAiPathId(to->m_Id);
    path.SetLoggedDeadEndId(0);
    return {from->m_Pos, to->m_Pos};
}

void AiLogic_PvpUser_Server::CombatHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!CombatPaceIsDue(*mecha, deltaTime))
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_PvpUser_Server& data = GetAiData(*mecha);

    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*mecha, ai.Target());
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    const float range = static_cast<float>(mecha->MaxAttackRange());
    // The 0.0f is only a filler: without a target the next test leaves before the distance counts.
    const float powDist =
        target ? GroundDistanceSquare(move.GetPosition3D(), target->GetMovementStateInfo().GetPosition3D()) : 0.0f;
    if (!target || powDist >= range * range) {
        ChangeToState(*mecha, AiStateId::Pursuit);
        NotifyChangeTarget(*mecha, -1);
        return;
    }
    if (data.Time <= c_ShotInterval)
        return;
    data.Time = 0;
    const float angle = GroundAngle(move.GetPosition3D(), target->GetMovementStateInfo().GetPosition3D());
    move.SetFaceDir(angle);
    move.SetMoveDir(angle);
    move.SetWantFaceDir(angle);
    mecha->SetTargetId(target->GetId());
    // One weapon that fires is enough to stay in combat; the others may be out of range or
    // reloading.
    bool shot = false;
    for (int i = 0; i < mecha->EquipCount(); ++i) {
        EquipmentInfo* equip = mecha->GetEquipByIndex(i);
        if (!equip || !EquipCastSkill(*equip, powDist))
            continue;
        shot = true;
        const auto& skills = equip->GetSkillStateInfo().GetAllSkill();
        NotifyUserSkill(*mecha, i, skills.empty() ? 0 : skills.front()->SkillId);
    }
    if (!shot) {
        // Without this, Pursuit could pick the same target again at once. The robot walks on with
        // the search off until PathToTarget reaches a point.
        ai.SetFindingTarget(false);
        ChangeToState(*mecha, AiStateId::Pursuit);
        NotifyChangeTarget(*mecha, -1);
    }
}

bool AiLogic_PvpUser_Server::EquipCastSkill(EquipmentInfo& equip, float powDist)
{
    // The fraction is cut first and the integer division drops the remainder: 57.9 becomes 57,
    // then 5, so a powDist of 25 or more is out of range.
    const int range = TruncateToInt(equip.GetAttackRange()) / 10;
    if (powDist >= static_cast<float>(range * range))
        return false;
    return ShootOrRefill(equip);
}

bool AiLogic_PvpUser_Server::ShootOrRefill(EquipmentInfo& equip)
{
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (equip.GetCurBullet() > 0) {
        equip.ServerShot();
        // The shot that empties the magazine starts the reload clock; the refill test below
        // measures from this moment.
        if (equip.GetCurBullet() <= 0)
            equip.SetReloadTime(now);
        return true;
    }
    // ReloadDuration is scaled by 1000 to match the millisecond clock: a value of 2 needs more
    // than 2000 ms to pass.
    const double reloadMs = static_cast<double>(equip.ReloadDuration()) * 1000.0;
    if (static_cast<double>(now - equip.ReloadTime()) > reloadMs)
        equip.ResetBullet();
    return false;
}

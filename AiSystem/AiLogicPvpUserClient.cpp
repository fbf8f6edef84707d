/*
 * Runs the robot as a state machine. Idle looks for an enemy and goes on to Pursuit; Pursuit
 * chases a living enemy or, with target id 0, walks with a goal position in mind, and turns to
 * Combat inside 30 units; Combat shoots until the enemy is lost, too far off or nothing fires,
 * then returns to Pursuit. The walking handlers add up deltaTime in the AI state's Time and act
 * once a pace has passed, handing the whole sum on as the duration of the step.
 */
#include "AiSystem/AiLogicPvpUserClient.h"

#include <cmath>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_PvpUser_Server.h"
#include "AiSystem/AiPathData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"

using ScriptRuntime::Vector3;

namespace {

using Server = AiLogic_PvpUser_Server;
// Within 1 of the origin: no goal.
bool IsNone(const Vector3& pos) { return pos.LengthSquared() <= 1.0f; }

void FaceAll(MechaInfo& mecha, const Vector3& to)
{
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    const float angle = Server::GroundAngle(move.GetPosition3D(), to);
    move.SetFaceDir(angle);
    move.SetMoveDir(angle);
    move.SetWantFaceDir(angle);
}

}

// The record comes from the server form of this logic, whose static helpers are used here as well.
AiData_PvpUser_Server& AiLogicPvpUserClient::GetAiData(MechaInfo& mecha)
{
    return AiLogic_PvpUser_Server::GetAiData(mecha);
}

void AiLogicPvpUserClient::OnInitStateHandlers()
{
    using Self = AiLogicPvpUserClient;
    SetStateHandler(AiStateId::Idle, UserAiStateHandler::Bind(this, &Self::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Wait, UserAiStateHandler::Bind(this, &Self::WaitHandler, "WaitHandler"));
    SetStateHandler(AiStateId::Pursuit, UserAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    SetStateHandler(AiStateId::Move, UserAiStateHandler::Bind(this, &Self::MoveHandler, "MoveHandler"));
    SetStateHandler(AiStateId::Combat, UserAiStateHandler::Bind(this, &Self::CombatHandler, "CombatHandler"));
    // The command states that stories and the world start go to the shared handlers.
    SetCommandStateHandlers();
}

void AiLogicPvpUserClient::IdleHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!Server::WaitIsOver(*mecha, deltaTime, c_Pace))
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    // Any enemy in view will do at first. Id 0 means none was found, and PursuitHandler then works
    // out a goal itself.
    CharacterInfo* target = AiLogicUtility::GetRandomTargetHelper(*mecha, RELATION_ENEMY, AiTargetType::ALL);
    ai.SetTarget(target ? target->GetId() : 0);
    ai.SetTargetPos(mecha->GetMovementStateInfo().GetPosition3D());
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ChangeToState(*mecha, AiStateId::Pursuit);
}

void AiLogicPvpUserClient::WaitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!Server::WaitIsOver(*mecha, deltaTime, 0))
        return;
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ChangeToState(*mecha, AiStateId::Idle);
}

// Picks between the nearest enemy mecha and an enemy tower. Next(10) gives 0 to 9, so with both
// present the mecha wins nine times in ten. A mecha is stored as its id plus its position at this
// moment; a tower as id 0 plus its area, which sends PursuitHandler down its goal branch.
void AiLogicPvpUserClient::ChooseNewTarget(MechaInfo& mecha) const
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    AiData_PvpUser_Server& data = GetAiData(mecha);
    const Vector3 tower = GetPowerTowerPos(mecha);
    CharacterInfo* nearest = AiLogicUtility::GetNearstTargetHelperNew(mecha, RELATION_ENEMY);
    if (IsNone(tower)) {
        if (nearest) {
            ai.SetTarget(nearest->GetId());
            data.TergetPos = nearest->GetMovementStateInfo().GetPosition3D();
        }
        // With neither a tower nor an enemy, the old target and goal stay as they are.
        return;
    }
    const int draw = Helper::Random::Next(10);
    if (nearest && draw >= 1) {
        ai.SetTarget(nearest->GetId());
        data.TergetPos = nearest->GetMovementStateInfo().GetPosition3D();
    } else {
        ai.SetTarget(0);
        data.TergetPos = tower;
    }
}

Vector3 AiLogicPvpUserClient::GetPowerTowerPos(MechaInfo& mecha)
{
    const SceneContextInfo* context = mecha.SceneContext();
    const SceneLogicInfoManager* logics = context ? context->GetSceneLogicInfoManager() : nullptr;
    const SceneLogicInfo* info = logics ? logics->GetSceneLogicInfo(c_PowerTowerLogicInfoId) : nullptr;
    const PowerTowerLogicInfo* towers = info ? info->LogicDatas().GetData<PowerTowerLogicInfo>() : nullptr;
    if (!towers)
        return Vector3();
    std::vector<Vector3> enemy;
    // m_Tower and m_Area are read by the same index, so the shorter of the two bounds the loop.
    const std::size_t count = std::min(towers->m_Tower.size(), towers->m_Area.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<int>(towers->m_Tower[i].campId) != mecha.GetCampId())
            enemy.push_back(towers->m_Area[i]);
    }
    if (enemy.empty())
        return Vector3();
    return enemy[static_cast<std::size_t>(Helper::Random::Next(static_cast<int>(enemy.size())))];
}

Vector3 AiLogicPvpUserClient::calMoveNextPos(MechaInfo& mecha, const Vector3& targetPos, std::int64_t costTime)
{
    const Vector3 pos = mecha.GetMovementStateInfo().GetPosition3D();
    // Milliseconds times units per second, hence the 0.001: 200 ms at a walk speed of 5 is a step
    // of 1 unit.
    const float step =
        static_cast<float>(static_cast<double>(costTime) * mecha.Attributes().GetActualProperty().WalkSpeed() * 0.001);
    const Vector3 next = Geometry::GetVectorDistancePoint(pos, targetPos, step);
    // A result that is not finite, or more than 3 units away, is replaced by the current position:
    // a step of 5 units gives 25 against a limit of 9 and is dropped.
    if (!std::isfinite(next.X) || !std::isfinite(next.Z) ||
        Server::GroundDistanceSquare(pos, next) > c_MaxPredictedStep * c_MaxPredictedStep)
        return pos;
    return next;
}

bool AiLogicPvpUserClient::IsReached(const Vector3& src, const Vector3& target)
{
    return Server::GroundDistanceSquare(src, target) <= 1.0f;
}

void AiLogicPvpUserClient::TurnToward(MechaInfo& mecha, const Vector3& point, std::int64_t deltaTime) const
{
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    const float angle = Server::GroundAngle(move.GetPosition3D(), point);
    move.SetFaceDir(angle);
    move.SetMoveDir(angle);
    move.SetIsMoving(true);
    mecha.GetAiStateInfo().SetTargetPos(calMoveNextPos(mecha, point, deltaTime));
}

// Advances the lane path by one step. While the current path point is still ahead it walks on; on
// reaching it, it chooses the goal anew and takes the next point; without a path it asks the
// server form for new points.
void AiLogicPvpUserClient::PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3&,
                                        std::int64_t deltaTime) const
{
    path.SetUpdateTime(path.UpdateTime() + deltaTime);
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    if (path.HavePathPoint()) {
        if (!path.IsReached(move.GetPosition3D())) {
            move.SetTargetPosition(path.CurPathPoint());
            TurnToward(mecha, path.CurPathPoint(), deltaTime);
            return;
        }
        ChooseNewTarget(mecha);
        path.UseNextPathPoint();
        // The path is used up; the next call finds no path point and lays a new one.
        if (!path.HavePathPoint())
            return;
        move.SetTargetPosition(path.CurPathPoint());
        TurnToward(mecha, path.CurPathPoint(), deltaTime);
        return;
    }
    path.Clear();
    const std::vector<Vector3> pair =
        AiLogic_PvpUser_Server::GetNewPathPointList(mecha.GetAiStateInfo(), mecha.GetCampId(), path);
    // pair[0] is the start, so fewer than two points leave no leg to walk and the robot stands
    // until a later step.
    if (pair.size() < 2) {
        move.SetIsMoving(false);
        return;
    }
    path.SetPathPoints(pair[0], pair, 1);
    move.SetTargetPosition(path.CurPathPoint());
    TurnToward(mecha, path.CurPathPoint(), deltaTime);
}

// Both timers and the path are reset along with the state, so the next pursuit starts without
// leftover time or an old lane.
void AiLogicPvpUserClient::BackToIdle(MechaInfo& mecha) const
{
    mecha.GetMovementStateInfo().StopMove();
    mecha.GetAiStateInfo().SetTime(0);
    AiData_PvpUser_Server& data = GetAiData(mecha);
    data.Time = 0;
    data.FoundPath.Clear();
    ChangeToState(mecha, AiStateId::Idle);
}

void AiLogicPvpUserClient::MoveHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_PvpUser_Server& data = GetAiData(*mecha);
    // A copy, because PathToTarget may choose a new goal at a path point; the facing below still
    // follows the goal this step began with.
    const Vector3 goal = data.TergetPos;
    if (IsReached(mecha->GetMovementStateInfo().GetPosition3D(), goal)) {
        BackToIdle(*mecha);
        return;
    }
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() < c_StepPace)
        return;
    if (ai.IsTargetPosChanged()) {
        ai.SetIsTargetPosChanged(false);
        data.FoundPath.Clear();
    }
    PathToTarget(*mecha, data.FoundPath, goal, ai.Time());
    ai.SetTime(0);
    // Runs after PathToTarget because it replaces the directions set there with the one toward the
    // goal.
    FaceAll(*mecha, goal);
}

void AiLogicPvpUserClient::PursuitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_PvpUser_Server& data = GetAiData(*mecha);
    if (ai.Target() < 1) {
        ai.SetTime(ai.Time() + deltaTime);
        if (IsNone(data.TergetPos)) {
            data.Time = 0;
            ChooseNewTarget(*mecha);
        }
        if (ai.Time() <= c_StepPace)
            return;
        // Each step adds its own duration. With ticks of 50 ms a step falls every 250 ms, and
        // data.Time first exceeds 10000 at the 41st step, with 10250.
        data.Time += ai.Time();
        if (data.Time > c_RetargetTime) {
            data.Time = 0;
            ChooseNewTarget(*mecha);
        }
        // ChooseNewTarget may just have set an enemy; the goal walk is then skipped and the next
        // call chases that enemy.
        if (ai.Target() == 0 && !IsNone(data.TergetPos)) {
            PathToTarget(*mecha, data.FoundPath, data.TergetPos, ai.Time());
            FaceAll(*mecha, data.TergetPos);
        }
        ai.SetTime(0);
        return;
    }
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*mecha, ai.Target());
    if (!target) {
        BackToIdle(*mecha);
        return;
    }
    mecha->SetTarget(ai.Target());
    const Vector3 pos = mecha->GetMovementStateInfo().GetPosition3D();
    // Tested before the pace check, so a fight starts on the very tick the enemy comes inside 30
    // units. Exactly 30 gives 900, which is not less, and agrees with the >= test by which
    // CombatHandler leaves.
    if (Server::GroundDistanceSquare(pos, target->GetMovementStateInfo().GetPosition3D()) < c_CombatDistanceSquare) {
        mecha->GetMovementStateInfo().SetIsMoving(false);
        ai.SetTime(0);
        data.Time = 0;
        ChangeToState(*mecha, AiStateId::Combat);
        NotifyChangeTarget(*mecha, target->GetId());
        return;
    }
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= c_StepPace)
        return;
    PathToTarget(*mecha, data.FoundPath, Vector3(), ai.Time());
    ai.SetTime(0);
}

void AiLogicPvpUserClient::CombatHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (!Server::CombatPaceIsDue(*mecha, deltaTime))
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_PvpUser_Server& data = GetAiData(*mecha);

    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*mecha, ai.Target());
    if (!target) {
        ChooseNewTarget(*mecha);
        ChangeToState(*mecha, AiStateId::Pursuit);
        return;
    }
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    const Vector3 targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float powDist = Server::GroundDistanceSquare(move.GetPosition3D(), targetPos);
    if (ai.IsAttacked())
        return;
    // The target id is kept here, so Pursuit goes on chasing the same enemy.
    if (powDist >= c_CombatDistanceSquare) {
        move.StopMove();
        ai.SetTime(0);
        ai.SetIsAttacked(false);
        ai.SetTargetPos(move.GetPosition3D());
        ChangeToState(*mecha, AiStateId::Pursuit);
        NotifyChangeTarget(*mecha, -1);
        return;
    }
    if (data.Time <= 200)
        return;
    data.Time = 0;
    ai.SetAttackRange(0);
    ai.SetIsAttacked(false);
    FaceAll(*mecha, targetPos);
    mecha->SetTarget(target->GetId());
    bool shot = false;
    for (int i = 0; i < mecha->EquipCount(); ++i) {
        EquipmentInfo* equip = mecha->GetEquipByIndex(i);
        // The order matters: TryCastSkill makes sure a first skill exists, which the notification
        // below reads unchecked. The loop does not stop at a hit, so several pieces can fire in
        // one round.
        if (!equip || !TryCastSkill(*equip, target, powDist) || !EquipCastSkill(*equip))
            continue;
        shot = true;
        NotifyUserSkill(*mecha, i, equip->GetSkillStateInfo().GetAllSkill().front()->SkillId);
    }
    if (shot)
        return;
    move.StopMove();
    ai.SetTime(0);
    ai.SetIsAttacked(false);
    // Nothing fired. Clearing the target keeps Pursuit from finding the same enemy inside 30 units
    // and coming straight back.
    ai.SetTarget(0);
    ai.SetTargetPos(move.GetPosition3D());
    ChangeToState(*mecha, AiStateId::Pursuit);
    NotifyChangeTarget(*mecha, -1);
}

// An empty list or a null first skill answers false; later skills of the equipment are not looked
// at.
bool AiLogicPvpUserClient::TryCastSkill(EquipmentInfo& equip, const CharacterInfo*, float)
{
    const auto& skills = equip.GetSkillStateInfo().GetAllSkill();
    return !skills.empty() && skills.front() && skills.front()->IsSuitStartTime(TimeUtility::GetServerSeconds());
}

bool AiLogicPvpUserClient::EquipCastSkill(EquipmentInfo& equip) { return AiLogic_PvpUser_Server::ShootOrRefill(equip); }

/*
 * Carries out an order for the mecha as a small state machine. Move follows a path and ends in
 * Idle. Pursuit closes in and passes to Combat inside the attack range, or drops to Idle when its
 * target is gone. Combat starts the attack and goes to Idle, or returns to Pursuit when the aim is
 * out of range. Move and Pursuit walk the same FoundPath through PathToTarget, so Stop and Combat
 * empty it. The ranged subclass adds a way from Idle back to Combat.
 */
#include "AiSystem/AiLogic_UserSelf_General.h"

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiPathData.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/ISpatialSystem.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {

float DistanceSquare3D(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

float Heading(const Vector3& from, const Vector3& to)
{
    return Geometry::GetYAngle(Vector2(from.X, from.Z), Vector2(to.X, to.Z));
}

// Emptying the path matters: PathToTarget follows queued points before it looks at a new goal.
void Stop(MechaInfo& mecha, AiData_UserSelf_General& data)
{
    mecha.GetMovementStateInfo().StopMove();
    mecha.GetAiStateInfo().SetTime(0);
    data.Time = 0;
    data.FoundPath.Clear();
}

}

AiData_UserSelf_General& AiLogic_UserSelf_General::GetAiData(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetOrAddData<AiData_UserSelf_General>();
}

// Returns the first match, not the closest: with foes at 2.5 and 1 units, the one earlier in the
// manager's list wins, since 6.25 and 1 both pass the limit of 9.
MechaInfo* AiLogic_UserSelf_General::GetCanAttackUserTarget(MechaInfo& mecha)
{
    MechaManager* users = mecha.UserManager();
    if (!users)
        return nullptr;
    const Vector3 pos = mecha.GetMovementStateInfo().GetPosition3D();
    for (auto* node = users->Mechas().FirstValue(); node; node = node->Next()) {
        MechaInfo* other = node->Value().get();
        if (!other || CharacterInfo::GetRelation(&mecha, other) != RELATION_ENEMY)
            continue;
        if (DistanceSquare3D(pos, other->GetMovementStateInfo().GetPosition3D()) <= c_NearFoeDistanceSquare)
            return other;
    }
    return nullptr;
}

bool AiLogic_UserSelf_General::IsReached(const Vector3& src, const Vector3& target) const
{
    return DistanceSquare3D(src, target) <= ArrivalDistanceSquare();
}

void AiLogic_UserSelf_General::OnInitStateHandlers()
{
    using Self = AiLogic_UserSelf_General;
    SetStateHandler(AiStateId::Idle, UserAiStateHandler::Bind(this, &Self::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Pursuit, UserAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    // The command states that stories and the world start go to the shared handlers.
    SetCommandStateHandlers();
    SetStateHandler(AiStateId::Move, UserAiStateHandler::Bind(this, &Self::MoveHandler, "MoveHandler"));
    SetStateHandler(AiStateId::Combat, UserAiStateHandler::Bind(this, &Self::CombatHandler, "CombatHandler"));
}

void AiLogic_UserSelf_General::TurnToward(MechaInfo& mecha, const Vector3& q)
{
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    const float a = Heading(move.GetPosition3D(), q);
    move.SetFaceDir(a);
    move.SetMoveDir(a);
    move.SetIsMoving(true);
}

// Does one of three things per call: moves on from a reached point, keeps heading for the current
// one, or plans when the queue is empty. The goal p is read only while planning, so a caller that
// needs a new goal followed at once must clear the path first, as MoveHandler does.
void AiLogic_UserSelf_General::PathToTarget(MechaInfo& mecha, AiPathData& path, const Vector3& p,
                                            std::int64_t deltaTime) const
{
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    const Vector3 pos = move.GetPosition3D();
    path.SetUpdateTime(path.UpdateTime() + deltaTime);
    if (path.HavePathPoint()) {
        if (path.IsReached(pos)) {
            path.UseNextPathPoint();
            // The path is walked to its end; a new one is planned on the next call at the
            // earliest.
            if (!path.HavePathPoint()) {
                path.Clear();
                return;
            }
            move.SetTargetPosition(path.CurPathPoint());
            TurnToward(mecha, path.CurPathPoint());
            return;
        }
        const Vector3 point = path.CurPathPoint();
        move.SetTargetPosition(point);
        if (Geometry::IsSameDouble(Heading(pos, point), move.GetMoveDir()))
            return;
        TurnToward(mecha, point);
        return;
    }

    path.Clear();
    ISpatialSystem* spatial = mecha.SpatialSystem();
    if (!spatial) {
        move.SetIsMoving(false);
        return;
    }
    Vector3 goal = p;
    // A goal 25 units away (625 > 400) is replaced before planning; one at exactly 20 units is
    // kept.
    if (DistanceSquare3D(pos, goal) > c_FarGoalDistanceSquare)
        goal = spatial->CalcNearstReachablePoint(pos, goal, c_ReachableRadius);
    if (CorrectsBlockedGoal()) {
        const std::shared_ptr<ICellMapView> view = spatial->GetCellMapView(mecha.Behaviour().AvoidanceRadius());
        if (view && !view->CanPass(goal)) {
            Vector3 walkable;
            // With no walkable place the mecha stands still and the queue stays empty, so the next
            // call tries again.
            if (!AiLogicUtility::GetWalkablePosition(*view, goal, pos, walkable)) {
                move.SetIsMoving(false);
                return;
            }
            goal = walkable;
        }
    }
    std::vector<Vector3> points;
    // A clear straight way saves the search. Without a space object that test cannot be made, so
    // the path is searched.
    if (mecha.SpaceObject() && spatial->CanPass(*mecha.SpaceObject(), goal))
        points = {pos, goal};
    else
        points = spatial->FindPath(pos, goal, mecha.Behaviour().AvoidanceRadius());
    if (points.size() < 2) {
        move.SetIsMoving(false);
        return;
    }
    // Point 0 is taken as the start, so the queue begins at index 1: {pos, goal} queues just goal.
    path.SetPathPoints(points[0], points, 1);
    move.SetTargetPosition(path.CurPathPoint());
    TurnToward(mecha, path.CurPathPoint());
}

void AiLogic_UserSelf_General::IdleHandler(MechaInfo*, AiCommandDispatcher*, std::int64_t) { }

void AiLogic_UserSelf_General::MoveHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_General& data = GetAiData(*mecha);
    if (!IsReached(mecha->GetMovementStateInfo().GetPosition3D(), ai.TargetPos())) {
        // After a new order FoundPath still leads to the old point, so it is dropped before the
        // next step.
        if (ai.IsTargetPosChanged()) {
            ai.SetIsTargetPosChanged(false);
            data.FoundPath.Clear();
        }
        PathToTarget(*mecha, data.FoundPath, ai.TargetPos(), deltaTime);
        return;
    }
    Stop(*mecha, data);
    OnMoveArrived(*mecha);
    ChangeToState(*mecha, AiStateId::Idle);
}

// A target id below 1 means the order is for a point (TargetPos); otherwise that unit is chased.
// Path steps are taken only when the time gate opens, but the range is tested on every call.
void AiLogic_UserSelf_General::PursuitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_General& data = GetAiData(*mecha);
    const Vector3 pos = mecha->GetMovementStateInfo().GetPosition3D();
    const float range = ai.AttackRange();
    if (ai.Target() < 1) {
        if (DistanceSquare3D(pos, ai.TargetPos()) >= range * range) {
            if (AiLogicUtility::PassTimeGate(ai, deltaTime))
                PathToTarget(*mecha, data.FoundPath, ai.TargetPos(), deltaTime);
            return;
        }
    } else {
        CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*mecha, ai.Target());
        if (!target) {
            Stop(*mecha, data);
            ChangeToState(*mecha, AiStateId::Idle);
            return;
        }
        // The limit below is one unit shorter than the one Combat tests: with range 5 the chase
        // ends under 4 units (16), while Combat accepts anything under 5 (25), which leaves some
        // slack for a moving target.
        const Vector3 targetPos = target->GetMovementStateInfo().GetPosition3D();
        // Combat takes over a unit inside the range, so the attack lands.
        if (DistanceSquare3D(pos, targetPos) >= (range - 1) * (range - 1)) {
            if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
                // A foe within 3 units replaces the ordered target. The switch uses up this pass;
                // the next one measures against the new foe.
                MechaInfo* foe = GetCanAttackUserTarget(*mecha);
                if (foe && foe->GetId() != ai.Target()) {
                    ai.SetTarget(foe->GetId());
                    return;
                }
                PathToTarget(*mecha, data.FoundPath, targetPos, deltaTime);
            }
            return;
        }
    }
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ai.SetTime(0);
    data.Time = 0;
    ChangeToState(*mecha, AiStateId::Combat);
}

void AiLogic_UserSelf_General::CombatHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_General& data = GetAiData(*mecha);
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= AiLogicUtility::c_AiPace)
        return;
    data.Time += ai.Time();
    ai.SetTime(0);

    // Without a target from the helper, TargetPos becomes the aim; StartAttack then turns the
    // mecha but sends no attack notice.
    const CharacterInfo* target = AiLogicUtility::GetSeeingLivingCharacterInfoHelper(*mecha, ai.Target());
    const Vector3 aim = target ? target->GetMovementStateInfo().GetPosition3D() : ai.TargetPos();
    // A set flag holds the mecha in Combat without a new attack, so it must be cleared before
    // another one, as the ranged IdleHandler does.
    if (ai.IsAttacked())
        return;
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    int next = AiStateId::Pursuit;
    // Has to be tested before StartAttack, which sets the range to 0; a range of 0 never passes
    // this strict comparison.
    if (DistanceSquare3D(move.GetPosition3D(), aim) < ai.AttackRange() * ai.AttackRange()) {
        data.Time = 0;
        StartAttack(*mecha, aim, target != nullptr);
        move.StopMove();
        ai.SetTime(0);
        next = AiStateId::Idle;
    } else {
        move.StopMove();
        ai.SetTime(0);
        ai.SetIsAttacked(false);
    }
    data.FoundPath.Clear();
    ChangeToState(*mecha, next);
}

void AiLogic_UserSelf_General::StartAttack(MechaInfo& mecha, const Vector3& aim, bool aimAtTarget)
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    // The range holds for one attack: the next order gives it again.
    ai.SetAttackRange(0);
    ai.SetIsAttacked(true);
    const float a = Heading(move.GetPosition3D(), aim);
    move.SetFaceDir(a);
    move.SetMoveDir(a);
    move.SetWantFaceDir(a);
    if (aimAtTarget)
        NotifyUserStartAttack(mecha, aim.X, aim.Y, aim.Z);
}

// The ranged Idle repeats an attack only for a target above 0, so clearing it here keeps a mecha
// that walked to a point from resuming its earlier fight.
void AiLogic_UserSelfRange_General::OnMoveArrived(MechaInfo& mecha)
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    ai.SetTarget(0);
    ai.SetTargetPos(Vector3());
}

void AiLogic_UserSelfRange_General::StartAttack(MechaInfo& mecha, const Vector3& aim, bool aimAtTarget)
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    MovementStateInfo& move = mecha.GetMovementStateInfo();
    // Saved before the reset below, because IdleHandler gives this range back for the next attack.
    m_AttackRangeLast = ai.AttackRange();
    ai.SetAttackRange(0);
    ai.SetIsAttacked(true);
    const float a = Heading(move.GetPosition3D(), aim);
    move.SetFaceDir(a);
    move.SetMoveDir(a);
    if (aimAtTarget)
        NotifyUserStartAttack(mecha, aim.X, aim.Y, aim.Z);
    else
        ai.SetIsAttacked(false);
}

// Repeats the last attack. After one with range 8, StartAttack has stored 8 and zeroed
// AttackRange; here 8 goes back into AttackRange, the stored copy becomes 0, and Combat either
// attacks, storing 8 again, or sends the mecha into Pursuit with that range.
void AiLogic_UserSelfRange_General::IdleHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    if (!ai.IsAttacked() || m_AttackRangeLast <= 0 || ai.Target() <= 0)
        return;
    CharacterInfo* target = AiLogicUtility::GetSeeingLivingCharacterInfoHelper(*mecha, ai.Target());
    if (!target) {
        // If no replacement is found the target stays 0, and the check above stops the repetition
        // until a target is set again.
        ai.SetTarget(0);
        target = AiLogicUtility::GetNearstTargetHelper(*mecha, RELATION_ENEMY, AiTargetType::ALL);
        if (!target)
            return;
    }
    ai.SetTime(0);
    ai.SetTarget(target->GetId());
    ai.SetIsAttacked(false);
    ai.SetAttackRange(m_AttackRangeLast);
    m_AttackRangeLast = 0;
    ChangeToState(*mecha, AiStateId::Combat);
}

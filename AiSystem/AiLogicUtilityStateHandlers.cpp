// The state handlers that AiLogicUtility shares between the logics.

#include <string>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AbstractUserStateLogic.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicEvent.h"
#include "AiSystem/AiLogicUtility.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"

using ScriptRuntime::Vector3;

namespace {

// The object's id goes along as the single argument, whereas the unit id, where a message needs
// it, becomes part of the message name.
void SendNpc(NpcInfo& npc, const std::string& msgId)
{
    AbstractNpcStateLogic::NpcSendStoryMessage(npc, msgId, MakeArgs(npc.GetId()));
}

void SendUser(MechaInfo& mecha, const std::string& msgId)
{
    AbstractUserStateLogic::UserSendStoryMessage(mecha, msgId, MakeArgs(mecha.GetId()));
}

// The client-only message first, then the one every process sends.
void SendUserPair(MechaInfo& mecha, const std::string& clientMsg, const std::string& msg)
{
    if (GlobalVariables::Instance().IsClient())
        SendUser(mecha, clientMsg);
    SendUser(mecha, msg);
}

// The number ends up in the message name itself: the prefix "npcarrived:" and unit id 12 give
// "npcarrived:12", so a story can listen for one particular unit.
std::string WithUnitId(const char* prefix, const CharacterInfo& c) { return prefix + std::to_string(c.GetUnitId()); }

void SendPatrolExit(NpcInfo& npc)
{
    SendNpc(npc, "objpatrolexit");
    SendNpc(npc, StringFormat("npcpatrolexit:{0}", npc.GetUnitId()));
}

// Moves a patrol on once its current point is reached (or none is left);
// ended tells whether the path is used up.
bool AdvanceWhenReached(const NpcInfo& npc, AiPathData& patrolPath, AiPathData& foundPath, bool& ended)
{
    // Set before the early return, so the caller reads a definite value on both ways out.
    ended = false;
    // With no current point the reach test is skipped and the code goes straight on to advancing,
    // so IsReached is asked only when there is a point to measure against.
    if (patrolPath.HavePathPoint() && !patrolPath.IsReached(npc.GetMovementStateInfo().GetPosition3D()))
        return false;
    patrolPath.UseNextPathPoint();
    // The found path led to the point just left behind; clearing it keeps the next walking step
    // from following it.
    foundPath.Clear();
    ended = !patrolPath.HavePathPoint();
    return true;
}

}

void AiLogicUtility::CommonIdleHandler(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t deltaTime,
                                       AbstractUserStateLogic& logic)
{
    // Tested ahead of the time gate, so no idle time gathers while a skill runs or the user is
    // dead.
    if (mecha.GetSkillStateInfo().IsSkillActivated() || mecha.Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    if (!PassTimeGate(ai, deltaTime))
        return;
    CharacterInfo* target = GetRandomTargetHelper(mecha, RELATION_ENEMY, AiTargetType::ALL);
    if (!target)
        return;
    // Only the id is stored; the command handlers in turn look their target up again by id on each
    // call, so a character that has since gone is noticed.
    ai.SetTarget(target->GetId());
    mecha.GetMovementStateInfo().SetIsMoving(false);
    ai.SetTime(0);
    logic.ChangeToState(mecha, AiStateId::Pursuit);
}

// The caller must have set the target in the AI record beforehand, since the target-change event
// is given only the NPC. The moving flag is cleared before the move event is raised, and the exit
// messages go out before the state changes.
void AiLogicUtility::LeavePatrolToPursue(NpcInfo& npc, AiPathData* foundPath, AbstractNpcStateLogic& logic)
{
    AbstractNpcStateLogic::NotifyNpcTargetChange(npc);
    npc.GetMovementStateInfo().SetIsMoving(false);
    AbstractNpcStateLogic::NotifyNpcMove(npc);
    npc.GetAiStateInfo().SetTime(0);
    // Null when the NPC has no patrol record; it can still take a target and pursue.
    if (foundPath)
        foundPath->Clear();
    SendPatrolExit(npc);
    logic.ChangeToState(npc, AiStateId::Pursuit);
}

bool AiLogicUtility::PatrolStep(NpcInfo& npc, AiPathData& patrolPath, AiPathData& foundPath, std::int64_t elapsed,
                                bool notifyWalk, AbstractNpcStateLogic& logic)
{
    bool ended = false;
    // A call that reaches a point only advances the path; walking toward the new point starts with
    // the next call. The result is therefore true only in the call that uses up the last point.
    if (AdvanceWhenReached(npc, patrolPath, foundPath, ended))
        return ended;
    if (notifyWalk)
        AbstractNpcStateLogic::NotifyNpcWalk(npc);
    PathToTargetWithoutObstacle(npc, &foundPath, patrolPath.CurPathPoint(), elapsed, true, logic);
    return false;
}

void AiLogicUtility::CommonPatrolHandler(NpcInfo& npc, AiCommandDispatcher&, std::int64_t deltaTime,
                                         AbstractNpcStateLogic& logic)
{
    if (!AbstractNpcStateLogic::CanAiControl(npc))
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    // The gate is written out here because the gathered time is needed afterwards, and
    // PassTimeGate resets it and answers only yes or no. With ticks of 33 ms the sums are 33, 66,
    // 99 and 132, so the fourth tick acts with elapsed = 132. A sum of exactly 100 still waits.
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= c_AiPace)
        return;
    const std::int64_t elapsed = ai.Time();
    ai.SetTime(0);
    AiData_ForPatrol* patrol = AbstractNpcStateLogic::GetAiPatrolData(npc);
    // The search comes before the check for a patrol record, so an enemy found takes precedence
    // over both walking on and falling back to Idle.
    if (CharacterInfo* target = GetRandomTargetHelper(npc, RELATION_ENEMY, AiTargetType::ALL)) {
        ai.SetTarget(target->GetId());
        LeavePatrolToPursue(npc, patrol ? &patrol->FoundPath : nullptr, logic);
        return;
    }
    if (!patrol) {
        ai.SetTime(0);
        logic.ChangeToState(npc, AiStateId::Idle);
        return;
    }
    if (PatrolStep(npc, patrol->PatrolPath, patrol->FoundPath, elapsed, true, logic)) {
        if (patrol->IsLoopPatrol) {
            patrol->PatrolPath.Restart();
        } else {
            ai.SetTime(0);
            logic.ChangeToState(npc, AiStateId::Idle);
        }
    }
    // Home moves along with the patrol at every step that acts. The branch that leaves for pursuit
    // returns earlier, so home then stays where the last patrol step put it.
    ai.SetHomePos(npc.GetMovementStateInfo().GetPosition3D());
}

// There is no time gate and the tick time is unused: arrival is tested on every call against the
// estimated time kept in the record.
void AiLogicUtility::DoMoveCommandState(NpcInfo& npc, AiCommandDispatcher&, std::int64_t, AbstractNpcStateLogic& logic)
{
    AiData_ForMoveCommand* data = GetAiDataForMoveCommand(npc);
    if (!data)
        return;
    // A record that is already finished skips this block and goes directly to the arrival messages
    // below.
    if (!data->IsFinish && WayPointArrived(npc, *data)) {
        Vector3 pos;
        MoveToNext(npc, *data, pos);
        // MoveToNext can set IsFinish on the record it is given, so the flag is read again: the
        // event is raised only when another leg begins.
        if (!data->IsFinish)
            AbstractNpcStateLogic::NotifyNpcMove(npc);
    }
    if (!data->IsFinish)
        return;
    SendNpc(npc, WithUnitId("npcarrived:", npc));
    SendNpc(npc, "objarrived");
    npc.GetMovementStateInfo().SetIsMoving(false);
    logic.ChangeToState(npc, AiStateId::Idle);
}

void AiLogicUtility::DoMoveCommandState(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t,
                                        AbstractUserStateLogic& logic)
{
    AiData_ForMoveCommand* data = GetAiDataForMoveCommand(mecha);
    if (!data)
        return;
    if (!data->IsFinish && WayPointArrived(mecha, *data)) {
        Vector3 pos;
        MoveToNext(mecha, *data, pos);
    }
    if (!data->IsFinish)
        return;
    MovementStateInfo& movement = mecha.GetMovementStateInfo();
    // With fewer than two waypoints there is no last leg: the facing stays.
    if (data->WayPoints.size() >= 2) {
        // The heading comes from the last two waypoints, not from the current position. A last leg
        // from x 0, z 0 to x 3, z 3 gives atan2(3, 3), about 0.785, and facing, wanted facing and
        // move direction all take that value.
        const Vector3& last = data->WayPoints.back();
        const Vector3& prev = data->WayPoints[data->WayPoints.size() - 2];
        const float dir = MoveDirection(prev, last);
        movement.SetFaceDir(dir);
        movement.SetWantFaceDir(dir);
        movement.SetMoveDir(dir);
    }
    SendUserPair(mecha, "playerselfarrived", "objarrived");
    AiLogicEvent::Publish(LogicTopics::GeMissionPathfindingArrived, mecha.GetId());
    movement.SetIsMoving(false);
    logic.ChangeToState(mecha, AiStateId::Idle);
}

void AiLogicUtility::DoPursuitCommandState(NpcInfo& npc, AiCommandDispatcher&, std::int64_t deltaTime,
                                           AbstractNpcStateLogic& logic)
{
    AiData_ForPursuitCommand* data = GetAiDataForPursuitCommand(npc);
    if (!data)
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    // Null covers both a target that has died and one that is no longer in the scene; either way
    // the pursuit ends with the exit messages instead of the finish ones.
    CharacterInfo* target = GetLivingCharacterInfoHelper(npc, ai.Target());
    bool ended = false;
    if (!target) {
        SendNpc(npc, WithUnitId("npcpursuitexit:", npc));
        SendNpc(npc, "objpursuitexit");
        ended = true;
    } else {
        const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
        const float range = npc.Attributes().GetActualProperty().AttackRange();
        // Squared lengths are compared, which saves a square root. The test is strict: with a
        // range of 5, a target exactly 5 away gives 25 < 25, which is false, and the pursuit goes
        // on. It runs on every call, ahead of the time gate, so arrival is not held back by the
        // pace.
        if ((npc.GetMovementStateInfo().GetPosition3D() - targetPos).LengthSquared() < range * range) {
            SendNpc(npc, WithUnitId("npcpursuitfinish:", npc));
            SendNpc(npc, "objpursuitfinish");
            ended = true;
        } else if (PassTimeGate(ai, deltaTime)) {
            PathToTargetWithoutObstacle(npc, &data->FoundPath, targetPos, c_AiPace, true, logic);
        }
    }
    if (!ended)
        return;
    // Both endings, target lost and target in range, share this way out. The flag is cleared first
    // so that the move event is raised for an NPC already standing still.
    npc.GetMovementStateInfo().SetIsMoving(false);
    ai.SetTime(0);
    AbstractNpcStateLogic::NotifyNpcMove(npc);
    logic.ChangeToState(npc, AiStateId::Idle);
}

void AiLogicUtility::DoPursuitCommandState(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t deltaTime,
                                           AbstractUserStateLogic& logic)
{
    AiData_ForPursuitCommand* data = GetAiDataForPursuitCommand(mecha);
    if (!data)
        return;
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    CharacterInfo* target = GetLivingCharacterInfoHelper(mecha, ai.Target());
    bool ended = false;
    if (!target) {
        SendUserPair(mecha, "playerselfpursuitexit", "objpursuitexit");
        ended = true;
    } else {
        const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
        const float range = mecha.Attributes().GetActualProperty().AttackRange();
        // The same strict squared test as for NPCs, again made before the time gate.
        if ((mecha.GetMovementStateInfo().GetPosition3D() - targetPos).LengthSquared() < range * range) {
            SendUserPair(mecha, "playerselfpursuitfinish", "objpursuitfinish");
            ended = true;
        } else if (PassTimeGate(ai, deltaTime)) {
            PathToTargetWithoutObstacle(mecha, &data->FoundPath, targetPos, c_AiPace, true, logic);
        }
    }
    if (!ended)
        return;
    mecha.GetMovementStateInfo().SetIsMoving(false);
    ai.SetTime(0);
    logic.ChangeToState(mecha, AiStateId::Idle);
}

void AiLogicUtility::DoPatrolCommandState(NpcInfo& npc, AiCommandDispatcher&, std::int64_t deltaTime,
                                          AbstractNpcStateLogic& logic)
{
    // Checked before any time gathers, so the exit messages go out on the first call after death
    // instead of waiting for the gate.
    if (npc.Vitals().IsDead()) {
        SendPatrolExit(npc);
        logic.ChangeToState(npc, AiStateId::Idle);
        return;
    }
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= c_AiPace)
        return;
    const std::int64_t elapsed = ai.Time();
    ai.SetTime(0);
    AiData_ForPatrolCommand* data = GetAiDataForPatrolCommand(npc);
    // A target set from outside is kept only while it is alive and visible to the NPC's camp.
    // Otherwise the nearest enemy, not a random one as in the common patrol, replaces it.
    bool hasTarget = ai.IsExternalTarget() && GetSeeingLivingCharacterInfoHelper(npc, ai.Target());
    if (!hasTarget) {
        if (CharacterInfo* nearest = GetNearstTargetHelper(npc, RELATION_ENEMY, AiTargetType::ALL)) {
            ai.SetTarget(nearest->GetId());
            hasTarget = true;
        }
    }
    if (hasTarget) {
        LeavePatrolToPursue(npc, data ? &data->FoundPath : nullptr, logic);
        return;
    }
    if (!data) {
        ai.SetTime(0);
        logic.ChangeToState(npc, AiStateId::Idle);
        return;
    }
    // Walk events are switched off for the command patrol by the false argument; the common patrol
    // passes true.
    if (PatrolStep(npc, data->PatrolPath, data->FoundPath, elapsed, false, logic)) {
        if (data->IsLoopPatrol) {
            SendNpc(npc, "objpatrolrestart");
            SendNpc(npc, StringFormat("npcpatrolrestart:{0}", npc.GetUnitId()));
            data->PatrolPath.Restart();
        } else {
            // Finish means that the path was used up, while the exit messages mean that the patrol
            // was broken off by a target or by death. One patrol run sends one kind or the other.
            SendNpc(npc, "objpatrolfinish");
            SendNpc(npc, StringFormat("npcpatrolfinish:{0}", npc.GetUnitId()));
            ai.SetTime(0);
            npc.GetMovementStateInfo().SetIsMoving(false);
            logic.ChangeToState(npc, AiStateId::Idle);
        }
    }
    // Reached after a restart or a finish as well, so an NPC going to Idle has its home where the
    // patrol ended.
    ai.SetHomePos(npc.GetMovementStateInfo().GetPosition3D());
}

// The record is looked up by its type in the character's AI data, so callers must test for null
// before using it. The getters below work the same way.
AiData_ForMoveCommand* AiLogicUtility::GetAiDataForMoveCommand(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>();
}

AiData_ForMoveCommand* AiLogicUtility::GetAiDataForMoveCommand(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>();
}

AiData_ForPursuitCommand* AiLogicUtility::GetAiDataForPursuitCommand(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetData<AiData_ForPursuitCommand>();
}

AiData_ForPursuitCommand* AiLogicUtility::GetAiDataForPursuitCommand(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetData<AiData_ForPursuitCommand>();
}

AiData_ForPatrolCommand* AiLogicUtility::GetAiDataForPatrolCommand(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetData<AiData_ForPatrolCommand>();
}

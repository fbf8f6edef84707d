/*
 * Drives an NPC through its states tick by tick. While the command queue holds anything the state
 * handlers wait; otherwise the current state number picks a handler from m_Handlers. The queue
 * runs at the end of the tick, so a command queued by a handler gets its first run in that same
 * tick. The helpers below write to the NPC's own records first and then raise static events, so
 * subscribers read the new values. The target update is a separate entry point that shares only
 * the NPC's AI record with the tick.
 */
#include "AiSystem/AbstractNpcStateLogic.h"

#include <charconv>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

// Uses only X and Z, so a difference in height does not change the heading.
float HeadingTo(const CharacterInfo& from, const CharacterInfo& to)
{
    const auto& a = from.GetMovementStateInfo().GetPosition3D();
    const auto& b = to.GetMovementStateInfo().GetPosition3D();
    return Geometry::GetYAngle(ScriptRuntime::Vector2(a.X, a.Z), ScriptRuntime::Vector2(b.X, b.Z));
}

}

void AbstractNpcStateLogic::Execute(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime)
{
    // With the AI off the queue is not run either: queued commands stay where they are and go on
    // when it is enabled again.
    if (!npc.Behaviour().GetAIEnable())
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    if (ai.CommandQueue().empty()) {
        const int state = ai.CurState();
        // An invalid state marks an NPC that has not started. Idle is set after the start-up step,
        // and its handler gets its first chance on a later tick.
        if (!AiStateId::IsValid(state)) {
            OnStateLogicInit(npc, aiCmdDispatcher, deltaTime);
            ChangeToState(npc, AiStateId::Idle);
        } else if (HasStateHandler(state)) {
            m_Handlers[state].Invoke(&npc, &aiCmdDispatcher, deltaTime);
        } else {
            // The state is left as it is, so this is logged again on each tick with an empty queue
            // until something else changes the state.
            LogSystem::Error("Illegal ai state: {0} npc:{1}", state, npc.GetId());
        }
    }
    // A command that stays queued holds the handlers back. A face command queued by a handler in
    // tick 1 raises its event in tick 1, finishes in tick 2 with the handlers skipped, and they
    // resume in tick 3.
    RunAiCommandQueue(ai, deltaTime);
}

void AbstractNpcStateLogic::UpdateTarget(NpcInfo& npc)
{
    if (!npc.Behaviour().GetAIEnable())
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (ai.Target() < 1)
        return;
    // A target this update has not seen yet starts its hold now, so one
    // chosen in the same tick is never dropped at once (with no hold stamped
    // yet, every NPC would lose its first target in the tick that chose it).
    if (ai.Target() != ai.HeldTarget()) {
        ai.SetHeldTarget(ai.Target());
        ai.SetLastChangeTargetTime(now);
        return;
    }
    // The stamp is not renewed while the target stays the same. With a hold begun at 10000 ms the
    // target survives 18000 and is dropped by the first update from 18001 on.
    if (now > ai.LastChangeTargetTime() + c_TargetHoldTime) {
        // Both ids are cleared before the event, so subscribers already read no target. With the
        // held id at 0, the same character chosen again counts as new and gets a full hold.
        ai.SetTarget(0);
        ai.SetHeldTarget(0);
        NotifyNpcTargetChange(npc);
        ai.SetLastChangeTargetTime(now);
        LogSystem::Info("Npc {0} changed target", npc.GetId());
    }
}

void AbstractNpcStateLogic::OnEvent(NpcInfo&, int, CharacterInfo*, std::int64_t) { }

void AbstractNpcStateLogic::OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher&, std::int64_t)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(0);
    npc.GetMovementStateInfo().SetIsMoving(false);
    ai.SetHomePos(npc.GetMovementStateInfo().GetPosition3D());
    ai.SetTarget(0);
    // Only a first parameter that reads as the integer 1 starts a patrol.
    const std::optional<std::string>& first = ai.AiParam()[0];
    int value = 0;
    if (first && !first->empty()) {
        const char* end = first->data() + first->size();
        const auto [stop, error] = std::from_chars(first->data(), end, value);
        // The stop == end test demands that the whole text is the number: "1" passes, while "1x"
        // and "1.5" stop early and " 1" fails, since from_chars skips no spaces.
        if (error == std::errc() && stop == end && value == 1)
            AiLogicUtility::InitPatrolData(npc);
    }
}

void AbstractNpcStateLogic::SetStateHandler(int state, NpcAiStateHandler handler)
{
    // Keeps the index inside m_Handlers, which has Last + 1 slots so that a state number can be
    // used as the index directly.
    if (!AiStateId::IsValid(state))
        return;
    m_Handlers[state] = std::move(handler);
}

void AbstractNpcStateLogic::SetCommandStateHandlers()
{
    // Each handler captures this. That holds because the table lives in the same object; a copied
    // logic would carry handlers that still call the one it was copied from.
    SetStateHandler(AiStateId::MoveCommand,
                    NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::DoMoveCommandState(*npc, *d, dt, *this);
                    }));
    SetStateHandler(AiStateId::PursuitCommand,
                    NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::DoPursuitCommandState(*npc, *d, dt, *this);
                    }));
    SetStateHandler(AiStateId::PatrolCommand,
                    NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::DoPatrolCommandState(*npc, *d, dt, *this);
                    }));
}

void AbstractNpcStateLogic::ChangeToState(NpcInfo& npc, int state) const { npc.GetAiStateInfo().ChangeToState(state); }

// Execute does not ask this itself, so a handler that must not act during a cast or under control
// has to call it.
bool AbstractNpcStateLogic::CanAiControl(NpcInfo& npc)
{
    return !npc.Vitals().IsDead() && !npc.GetSkillStateInfo().IsSkillActivated() && !npc.StateFlags().IsUnderControl();
}

AiData_ForPatrol* AbstractNpcStateLogic::GetAiPatrolData(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetData<AiData_ForPatrol>();
}

bool AbstractNpcStateLogic::TryCastSkill(NpcInfo& npc, int skillId, CharacterInfo* target, bool needFaceToTarget) const
{
    if (!AiLogicUtility::CanCastSkill(&npc, skillId, target))
        return false;
    const float dir = HeadingTo(npc, *target);
    // The wanted heading is announced before the facing is tested, so a false result may still
    // have started a turn. Facing 0.5 with the target at 0.9 differs by 0.4, which is over the
    // tolerance: no skill starts, and the caller has to try again on a later tick.
    npc.GetMovementStateInfo().SetWantFaceDir(dir);
    NotifyNpcFace(npc);
    if (needFaceToTarget &&
        AiLogicUtility::AngleDifference(npc.GetMovementStateInfo().GetFaceDir(), dir) >= c_FaceTolerance)
        return false;
    NotifyNpcSkill(npc, skillId);
    return true;
}

bool AbstractNpcStateLogic::TrySeeTarget(NpcInfo& npc, const CharacterInfo& target) const
{
    // Same turn as in TryCastSkill, and the same edge: a difference of exactly c_FaceTolerance
    // does not count as facing.
    const float dir = HeadingTo(npc, target);
    npc.GetMovementStateInfo().SetWantFaceDir(dir);
    NotifyNpcFace(npc);
    return AiLogicUtility::AngleDifference(npc.GetMovementStateInfo().GetFaceDir(), dir) < c_FaceTolerance;
}

void AbstractNpcStateLogic::NotifyNpcWalk(NpcInfo& npc)
{
    CharacterProperty& actual = npc.Attributes().GetActualProperty();
    // Speed and mode are both set before the event, because its subscribers run inside the raise.
    actual.SetMoveSpeed(OT_Absolute, actual.WalkSpeed());
    npc.GetMovementStateInfo().SetMovementMode(MovementMode::LowSpeed);
    OnNpcMove.InvokeIfAny(&npc);
}

void AbstractNpcStateLogic::NotifyNpcRun(NpcInfo& npc)
{
    CharacterProperty& actual = npc.Attributes().GetActualProperty();
    actual.SetMoveSpeed(OT_Absolute, actual.RunSpeed());
    npc.GetMovementStateInfo().SetMovementMode(MovementMode::HighSpeed);
    OnNpcMove.InvokeIfAny(&npc);
}

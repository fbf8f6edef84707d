/*
 * Runs a field enemy that fights from a distance, with one handler per AI state built on the
 * shared melee steps. Idle and go-home are left to those steps, while the approach, the choice of
 * skill and the escape are decided here. Pursuit and Escape hand over to each other: CheckEscape
 * moves a crowded NPC into Escape, and EscapeHandler brings it back to Pursuit on distance or
 * time. The timers, the current action and the last escape time live in the NPC's own data record,
 * so the logic object keeps no state for a single NPC.
 */
#include "AiSystem/AiLogic_FieldNpc_CommonRange.h"

#include <memory>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/NpcInfo.h"

using ScriptRuntime::Vector3;
using Melee = AiLogic_FieldNpc_CommonMelee;

namespace {

float DistanceSquare(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

// Returns the same record through its general type, because the shared idle steps are handed a
// function to fetch the record with.
AiData_PveNpc_General& RangeRecord(NpcInfo& npc) { return AiLogic_FieldNpc_CommonRange::GetAiData(npc); }

}

AiData_Npc_CommonRange& AiLogic_FieldNpc_CommonRange::GetAiData(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetOrAddData<AiData_Npc_CommonRange>();
}

AiAction AiLogic_FieldNpc_CommonRange::GetNextAction() { return Melee::RollAction(0, 11, 81); }

int AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(NpcInfo& npc, float dis)
{
    // Both bounds are exclusive: a skill ranging from 2 to 8 qualifies at 2.1 but not at exactly 2
    // or 8.
    return Melee::RandomSkill(npc, dis,
                              [](float rangeMin, float rangeMax, float d) { return rangeMin < d && d < rangeMax; });
}

void AiLogic_FieldNpc_CommonRange::OnInitStateHandlers()
{
    SetStateHandler(AiStateId::Idle, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher*, std::int64_t dt) {
                        Melee::IdleSteps(*npc, dt, *this, &RangeRecord);
                    }));
    SetStateHandler(AiStateId::Pursuit,
                    NpcAiStateHandler::Bind(this, &AiLogic_FieldNpc_CommonRange::PursuitHandler, "PursuitHandler"));
    SetStateHandler(AiStateId::GoHome, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher*, std::int64_t dt) {
                        Melee::GoHomeSteps(*npc, GetAiData(*npc), dt, *this);
                    }));
    SetStateHandler(AiStateId::Escape,
                    NpcAiStateHandler::Bind(this, &AiLogic_FieldNpc_CommonRange::EscapeHandler, "EscapeHandler"));
    SetStateHandler(AiStateId::Patrol, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::CommonPatrolHandler(*npc, *d, dt, *this);
                    }));
    SetCommandStateHandlers();
}

// Each tick passes through fixed stages: the shared opening, a walking phase, then go-home,
// approach or tactic. A null target from OpenPursuit ends the tick at once.
void AiLogic_FieldNpc_CommonRange::PursuitHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    CharacterInfo* target = Melee::OpenPursuit<AiData_Npc_CommonRange>(npc, deltaTime, *this);
    if (!target)
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_Npc_CommonRange& data = GetAiData(npc);
    const Vector3& pos = npc.GetMovementStateInfo().GetPosition3D();
    const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float d2 = DistanceSquare(pos, targetPos);
    const float h2 = DistanceSquare(pos, ai.HomePos());
    // While this phase lasts, the early return also holds back the go-home and escape tests. With
    // a limit of 1000 and ticks of 100, it covers ten ticks from zero.
    if (data.MeetEnemyWalkTime < npc.MeetEnemyWalkTime()) {
        data.MeetEnemyWalkTime += deltaTime;
        NotifyNpcWalk(npc);
        if (AiLogicUtility::PassTimeGate(ai, deltaTime))
            Melee::PathStep(npc, data, targetPos, *this);
        return;
    }
    // Distances stay squared, which spares the root: with a range of 6, a target 7 units away
    // gives 49 > 36 and the NPC runs closer. That holds only while no action is chosen; one under
    // way goes on in RunTactic even if the target has left the range.
    const float range = npc.Attributes().GetActualProperty().AttackRange();
    if (h2 > npc.Behaviour().GohomeRange() * npc.Behaviour().GohomeRange()) {
        Melee::Stop(npc);
        ai.SetTime(0);
        data.Time = 0;
        ChangeToState(npc, AiStateId::GoHome);
        NotifyNpcMove(npc);
    } else if (d2 > range * range && data.CurAiAction == AiAction::NONE) {
        if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
            NotifyNpcRun(npc);
            Melee::PathStep(npc, data, targetPos, *this);
        }
    } else {
        RunTactic(npc, data, *target, deltaTime);
    }
    CheckEscape(npc, data, d2);
}

// The shared tactic goes first, and a false result means that it has used up the tick. Otherwise
// the NPC casts a skill that fits the distance, or moves to where one might fit.
void AiLogic_FieldNpc_CommonRange::RunTactic(NpcInfo& npc, AiData_Npc_CommonRange& data, CharacterInfo& target,
                                             std::int64_t deltaTime)
{
    if (!Melee::RunSharedTactic<AiLogic_FieldNpc_CommonRange>(npc, data, target, deltaTime, *this))
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    const Vector3& targetPos = target.GetMovementStateInfo().GetPosition3D();
    const float dis = Vector3::Distance(npc.GetMovementStateInfo().GetPosition3D(), targetPos);
    const int skillId = GetCanCastSkillId(npc, dis);
    if (skillId != -1) {
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        // Only a successful cast gives up the current action; after a failed one it stays set.
        if (TryCastSkill(npc, skillId, &target, true))
            data.CurAiAction = AiAction::NONE;
        return;
    }
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    // No skill fits here, so the NPC has to change its distance. If no escape position is found,
    // it takes no step.
    if (AiLogicUtility::IsTooCloseToCastSkill(&npc, &target)) {
        Vector3 escapePos;
        if (AiLogicUtility::GetEscapeTargetPos(npc, target, c_EscapeDistance, escapePos)) {
            NotifyNpcRun(npc);
            Melee::PathStep(npc, data, escapePos, *this);
        }
    } else {
        NotifyNpcRun(npc);
        Melee::PathStep(npc, data, targetPos, *this);
    }
}

// The interval counts from the start of the last escape, not from its end. A target 2.5 units away
// gives 6.25 < 9 and starts an escape once more than 10000 ms have passed.
void AiLogic_FieldNpc_CommonRange::CheckEscape(NpcInfo& npc, AiData_Npc_CommonRange& data, float d2)
{
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (!(d2 < c_EscapeStartSquare) || now - data.LastEscapeTime <= c_EscapeInterval)
        return;
    Melee::Stop(npc);
    data.LastEscapeTime = now;
    // The tactic timers, the taunt and the action are dropped together, so that the pursuit after
    // the escape does not resume a half-finished tactic.
    data.ChaseStandTime = 0;
    data.ChaseWalkTime = 0;
    data.TauntTime = 0;
    npc.SetIsTaunt(false);
    data.CurAiAction = AiAction::NONE;
    NotifyNpcMove(npc);
    npc.GetAiStateInfo().SetTime(0);
    ChangeToState(npc, AiStateId::Escape);
}

void AiLogic_FieldNpc_CommonRange::EscapeHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    // Returning before the time is added pauses the escape clock while the AI has no control of
    // the NPC.
    if (!CanAiControl(npc)) {
        Melee::Stop(npc);
        return;
    }
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_Npc_CommonRange& data = GetAiData(npc);
    data.EscapeTime += deltaTime;
    if (CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, ai.Target())) {
        const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
        const float d2 = DistanceSquare(npc.GetMovementStateInfo().GetPosition3D(), targetPos);
        // The escape starts within 3 units but ends only at 5, and the gap keeps the NPC from
        // flipping between the two states at one boundary.
        if (d2 < c_EscapeEndSquare) {
            Vector3 escapePos;
            if (AiLogicUtility::GetEscapeTargetPos(npc, *target, c_EscapeDistance, escapePos)) {
                if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
                    NotifyNpcRun(npc);
                    Melee::PathStep(npc, data, escapePos, *this);
                }
            } else {
                LogSystem::Info("Can't find WalkAble place");
            }
        } else {
            const float dis = Vector3::Distance(npc.GetMovementStateInfo().GetPosition3D(), targetPos);
            TryCastSkill(npc, GetCanCastSkillId(npc, dis), target, true);
            Melee::Stop(npc);
            NotifyNpcMove(npc);
            ai.SetTime(0);
            // Clearing the time here also keeps the time-out test below from firing in the same
            // tick.
            data.EscapeTime = 0;
            ChangeToState(npc, AiStateId::Pursuit);
        }
    } else {
        NotifyNpcTargetChange(npc);
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Idle);
    }
    // From zero and with ticks of 100, the total reaches 5000 on the 50th tick, which is not yet
    // greater, so the 51st ends the escape. This also frees an NPC that finds no place to flee to.
    if (data.EscapeTime > c_MaxEscapeTime) {
        data.EscapeTime = 0;
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Pursuit);
    }
}

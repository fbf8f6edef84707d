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
#include "GameObjects/NpcInfo.h"

using ScriptRuntime::Vector3;
using Melee = AiLogic_FieldNpc_CommonMelee;

namespace {

float DistanceSquare(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

AiData_PveNpc_General& RangeRecord(NpcInfo& npc) { return AiLogic_FieldNpc_CommonRange::GetAiData(npc); }

}

AiData_Npc_CommonRange& AiLogic_FieldNpc_CommonRange::GetAiData(NpcInfo& npc)
{
    TypedDataCollection& datas = npc.GetAiStateInfo().AiDatas();
    if (auto* data = datas.GetData<AiData_Npc_CommonRange>())
        return *data;
    return *datas.AddData(std::make_shared<AiData_Npc_CommonRange>());
}

AiAction AiLogic_FieldNpc_CommonRange::GetNextAction()
{
    const int r = Helper::Random::Next(100);
    if (r < 0)
        return AiAction::WALK;
    if (r < 11)
        return AiAction::TAUNT;
    if (r < 81)
        return AiAction::SKILL;
    return AiAction::STAND;
}

int AiLogic_FieldNpc_CommonRange::GetCanCastSkillId(NpcInfo& npc, float dis)
{
    std::vector<int> skills;
    for (const auto& skill : npc.GetSkillStateInfo().GetAllSkill()) {
        if (skill && skill->ConfigData && skill->ConfigData->SkillRangeMin < dis &&
            dis < skill->ConfigData->SkillRangeMax)
            skills.push_back(skill->SkillId);
    }
    if (skills.empty())
        return -1;
    return skills[std::size_t(Helper::Random::Next(static_cast<int>(skills.size())))];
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

void AiLogic_FieldNpc_CommonRange::PursuitHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    if (!CanAiControl(npc)) {
        Melee::Stop(npc);
        return;
    }
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_Npc_CommonRange& data = GetAiData(npc);
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, ai.Target());
    if (!target) {
        NotifyNpcTargetChange(npc);
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Idle);
        return;
    }
    const Vector3& pos = npc.GetMovementStateInfo().GetPosition3D();
    const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float d2 = DistanceSquare(pos, targetPos);
    const float h2 = DistanceSquare(pos, ai.HomePos());
    if (data.WaitTime <= npc.MeetEnemyStayTime()) {
        if (!data.HasMeetEnemy) {
            NotifyNpcMeetEnemy(npc, Animation_Type::AT_Attack);
            data.HasMeetEnemy = true;
        }
        TrySeeTarget(npc, *target);
        data.WaitTime += deltaTime;
        return;
    }
    if (data.MeetEnemyWalkTime < npc.MeetEnemyWalkTime()) {
        data.MeetEnemyWalkTime += deltaTime;
        NotifyNpcWalk(npc);
        if (AiLogicUtility::PassTimeGate(ai, deltaTime))
            Melee::PathStep(npc, data, targetPos, *this);
        return;
    }
    const float range = npc.GetActualProperty().AttackRange();
    if (h2 > npc.GohomeRange() * npc.GohomeRange()) {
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

void AiLogic_FieldNpc_CommonRange::RunTactic(NpcInfo& npc, AiData_Npc_CommonRange& data, CharacterInfo& target,
                                             std::int64_t deltaTime)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    if (data.CurAiAction == AiAction::NONE) {
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        data.CurAiAction = GetNextAction();
    }
    const Vector3& targetPos = target.GetMovementStateInfo().GetPosition3D();
    switch (data.CurAiAction) {
    case AiAction::STAND:
        data.ChaseStandTime += deltaTime;
        TrySeeTarget(npc, target);
        if (data.ChaseStandTime > c_ChaseStandTime) {
            data.ChaseStandTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        break;
    case AiAction::WALK:
        data.ChaseWalkTime += deltaTime;
        if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
            NotifyNpcWalk(npc);
            Melee::PathStep(npc, data, targetPos, *this);
        }
        if (data.ChaseWalkTime > c_ChaseWalkTime) {
            data.ChaseWalkTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        break;
    case AiAction::TAUNT:
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        npc.SetIsTaunt(true);
        data.TauntTime += deltaTime;
        TrySeeTarget(npc, target);
        if (data.TauntTime > c_TauntTime) {
            npc.SetIsTaunt(false);
            data.TauntTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        break;
    case AiAction::SKILL: {
        const float dis = Vector3::Distance(npc.GetMovementStateInfo().GetPosition3D(), targetPos);
        const int skillId = GetCanCastSkillId(npc, dis);
        if (skillId != -1) {
            Melee::Stop(npc);
            NotifyNpcMove(npc);
            if (TryCastSkill(npc, skillId, &target, true))
                data.CurAiAction = AiAction::NONE;
            break;
        }
        if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
            break;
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
        break;
    }
    default:
        break;
    }
}

void AiLogic_FieldNpc_CommonRange::CheckEscape(NpcInfo& npc, AiData_Npc_CommonRange& data, float d2)
{
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (!(d2 < c_EscapeStartSquare) || now - data.LastEscapeTime <= c_EscapeInterval)
        return;
    Melee::Stop(npc);
    data.LastEscapeTime = now;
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
    if (data.EscapeTime > c_MaxEscapeTime) {
        data.EscapeTime = 0;
        Melee::Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Pursuit);
    }
}

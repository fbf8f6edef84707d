#include "Client/Story/NpcControlCommands.h"

#include <memory>
#include <utility>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/IAiStateLogic.h"
#include "Client/Story/NpcCommandSupport.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/CharacterStates.h"
#include "GameObjects/ISkillController.h"
#include "GameObjects/NpcInfo.h"
#include "GameObjects/SkillInfo.h"
#include "ImpactSystem/ImpactSystem.h"
#include "SpatialSystem/ISpatialSystem.h"

namespace Merrowgate::Story::Commands {

namespace {

using NpcCommandSupport::FindNpcByObjId;
using NpcCommandSupport::FindNpcByUnitId;
using NpcCommandSupport::GroundPoints;
using ScriptRuntime::Vector3;

constexpr std::int32_t c_BodySize = 1;
constexpr int c_DamageFlag = static_cast<int>(StoryListenFlagEnum::Damage);

template <class Data>
Data& TakeAiData(NpcInfo& npc)
{
    TypedDataCollection& datas = npc.GetAiStateInfo().AiDatas();
    if (Data* data = datas.GetData<Data>())
        return *data;
    return *datas.AddData(std::make_shared<Data>());
}

// The AI walks the path from point 0, which counts as reached at once.
void StartMoveCommand(NpcInfo& npc, std::vector<Vector3> path)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_ForMoveCommand* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
    if (data == nullptr)
        data = ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(path));
    data->WayPoints = std::move(path);
    data->Index = 0;
    data->EstimateFinishTime = 0;
    data->IsFinish = false;
    ai.ChangeToState(AiStateId::MoveCommand);
}

void StartPatrolCommand(NpcInfo& npc, const ObjectListPtr& points, const std::string& loop, std::string_view keyword)
{
    const auto path = GroundPoints(points, keyword);
    if (!path)
        return;
    auto& data = TakeAiData<AiData_ForPatrolCommand>(npc);
    data.PatrolPath.SetPathPoints(npc.GetMovementStateInfo().GetPosition3D(), *path);
    data.IsLoopPatrol = loop == "isloop";
    npc.GetAiStateInfo().ChangeToState(AiStateId::PatrolCommand);
}

}  // namespace

bool NpcFaceCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, float>& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    MovementStateInfo& move = npc->GetMovementStateInfo();
    const float dir = params.Param2Value();
    if (dir < 0) {
        move.SetFaceDir(move.GetWantFaceDir());
    } else {
        move.SetFaceDir(dir);
        move.SetWantFaceDir(dir);
    }
    return false;
}

bool NpcMoveCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, Vector3>& params, std::int64_t)
{
    const Vector3 target = params.Param2Value();
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    ISpatialSystem* spatial = npc->SpatialSystem();
    // An unreachable goal leaves the NPC doing what it did.
    if (spatial == nullptr || !spatial->CanPass(target, c_BodySize))
        return false;
    std::vector<Vector3> path = spatial->FindPath(npc->GetMovementStateInfo().GetPosition3D(), target, c_BodySize);
    path.push_back(target);
    StartMoveCommand(*npc, std::move(path));
    return false;
}

bool NpcMoveWithWaypointsCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, ObjectListPtr>& params,
                                              std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    const auto points = GroundPoints(params.Param2Value(), "npcmovewithwaypoints");
    if (!points)
        return false;
    std::vector<Vector3> path;
    path.reserve(points->size() + 1);
    path.push_back(npc->GetMovementStateInfo().GetPosition3D());
    path.insert(path.end(), points->begin(), points->end());
    StartMoveCommand(*npc, std::move(path));
    return false;
}

bool NpcPatrolCommand::ExecCommand(StoryInstance&, PatrolParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        StartPatrolCommand(*npc, params.Param2Value(), params.Param3Value(), "npcpatrol");
    return false;
}

bool NpcPatrolWithObjIdCommand::ExecCommand(StoryInstance&, PatrolParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByObjId(params.Param1Value()))
        StartPatrolCommand(*npc, params.Param2Value(), params.Param3Value(), "npcpatrolwithobjid");
    return false;
}

bool NpcStopCommand::ExecCommand(StoryInstance&, UnitParam& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    NpcAiStateInfo& ai = npc->GetAiStateInfo();
    const int state = ai.CurState();
    if (state == AiStateId::MoveCommand || state == AiStateId::PatrolCommand || state == AiStateId::PursuitCommand) {
        ai.SetTime(0);
        ai.SetTarget(0);
        ai.AiDatas().RemoveData<AiData_ForMoveCommand>();
        ai.AiDatas().RemoveData<AiData_ForPursuitCommand>();
        ai.AiDatas().RemoveData<AiData_ForPatrolCommand>();
    }
    // The AI's own states go Idle too; an empty state stack stays empty.
    if (AiStateId::IsValid(state))
        ai.ChangeToState(AiStateId::Idle);
    return false;
}

void NpcAttackCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_UnitId.Evaluate(iterator, args);
    if (m_ParamNum >= 2)
        m_TargetUnitId.Evaluate(iterator, args);
}

void NpcAttackCommand::UpdateVariables(StoryInstance& instance)
{
    m_UnitId.Evaluate(instance);
    if (m_ParamNum >= 2)
        m_TargetUnitId.Evaluate(instance);
}

void NpcAttackCommand::Load(const ScriptableData::CallData& callData)
{
    m_ParamNum = callData.GetParamNum();
    if (m_ParamNum >= 1)
        m_UnitId.InitFromDsl(*callData.GetParam(0));
    if (m_ParamNum >= 2)
        m_TargetUnitId.InitFromDsl(*callData.GetParam(1));
}

bool NpcAttackCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(m_UnitId.Value());
    if (npc == nullptr)
        return false;
    CharacterInfo* target = m_ParamNum < 2 ? static_cast<CharacterInfo*>(WorldSystem::Instance().GetPlayerSelf())
                                           : FindNpcByUnitId(m_TargetUnitId.Value());
    if (target == nullptr)
        return false;
    // The AI's own combat pursuit: no command data.
    npc->GetAiStateInfo().SetTarget(target->GetId());
    npc->GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
    return false;
}

bool NpcPursuitCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    TakeAiData<AiData_ForPursuitCommand>(*npc);
    npc->GetAiStateInfo().SetTarget(params.Param2Value());
    npc->GetAiStateInfo().ChangeToState(AiStateId::PursuitCommand);
    return false;
}

bool NpcAddImpactCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    const MovementStateInfo& move = npc->GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(npc, params.Param2Value(), npc->GetId(), -1, -1,
                                                   move.GetPosition3D(), move.GetFaceDir());
    return false;
}

bool NpcRemoveImpactCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        ImpactSystem::Instance().StopImpactById(npc, params.Param2Value());
    return false;
}

bool NpcCastSkillCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    if (ISkillController* controller = npc->SkillController())
        controller->ForceStartSkill(params.Param2Value(), -1);
    return false;
}

bool NpcStopSkillCommand::ExecCommand(StoryInstance&, UnitParam& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    if (ISkillController* controller = npc->SkillController())
        controller->ForceInterruptCurSkill();
    return false;
}

bool NpcAddSkillCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr)
        return false;
    SkillStateInfo& skills = npc->GetSkillStateInfo();
    const int skillId = params.Param2Value();
    if (skills.GetSkillInfoById(skillId) == nullptr)
        skills.AddSkill(std::make_unique<SkillInfo>(skillId, 0));
    return false;
}

bool NpcRemoveSkillCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        npc->GetSkillStateInfo().RemoveSkill(params.Param2Value());
    return false;
}

bool NpcListenCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string, std::string>& params,
                                   std::int64_t)
{
    NpcInfo* npc = FindNpcByUnitId(params.Param1Value());
    if (npc == nullptr || params.Param2Value() != "damage")
        return false;
    if (params.Param3Value() == "true")
        npc->AddStoryFlag(c_DamageFlag);
    else
        npc->RemoveStoryFlag(c_DamageFlag);
    return false;
}

}  // namespace Merrowgate::Story::Commands

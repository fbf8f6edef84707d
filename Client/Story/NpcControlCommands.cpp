/*
 * Runs the story commands that steer an existing NPC. An ExecCommand looks the NPC up from the
 * evaluated parameters each time it runs, so no NPC pointer is kept between runs, and then passes
 * the work to CharacterControl, the impact system or the NPC's own state objects. Where a command
 * needs a path or a target, that data is put in place before the AI changes state. Returning false
 * ends a command in the same tick, whether or not it found its NPC.
 */
#include "Client/Story/NpcControlCommands.h"

#include <memory>
#include <utility>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/IAiStateLogic.h"
#include "Client/Story/CharacterControl.h"
#include "Client/Story/NpcCommandSupport.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "ImpactSystem/ImpactSystem.h"

namespace Merrowgate::Story::Commands {

namespace {

using NpcCommandSupport::FindNpcByObjId;
using NpcCommandSupport::FindNpcByUnitId;
using NpcCommandSupport::GroundPoints;
using ScriptRuntime::Vector3;

// Returns the AI's record of type Data, adding a default-built one when the collection has none
// yet. A record from an earlier command is handed back with its old contents, so the caller has to
// overwrite the fields it relies on.
template <class Data>
Data& TakeAiData(NpcInfo& npc)
{
    TypedDataCollection& datas = npc.GetAiStateInfo().AiDatas();
    if (Data* data = datas.GetData<Data>())
        return *data;
    return *datas.AddData(std::make_shared<Data>());
}

// Shared by both patrol commands, which differ only in how they find the NPC. The keyword serves
// the line that GroundPoints logs for a bad list.
void StartPatrolCommand(NpcInfo& npc, const ObjectListPtr& points, const std::string& loop, std::string_view keyword)
{
    // The list is checked before any AI data is touched, so a bad one leaves the NPC's current
    // state and an earlier patrol path as they were.
    const auto path = GroundPoints(points, keyword);
    if (!path)
        return;
    // Path and loop flag are both rewritten before the state change, because the record may still
    // hold those of the last patrol. The loop text is compared exactly: "isloop" loops, while
    // "IsLoop" gives a single pass.
    auto& data = TakeAiData<AiData_ForPatrolCommand>(npc);
    data.PatrolPath.SetPathPoints(npc.GetMovementStateInfo().GetPosition3D(), *path);
    data.IsLoopPatrol = loop == "isloop";
    npc.GetAiStateInfo().ChangeToState(AiStateId::PatrolCommand);
}

}  // namespace

bool NpcFaceCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, float>& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::Face(*npc, params.Param2Value());
    return false;
}

bool NpcMoveCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, Vector3>& params, std::int64_t)
{
    // An unreachable goal leaves the NPC doing what it did.
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::MoveTo(*npc, npc->GetAiStateInfo(), params.Param2Value());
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
    // The path begins where the NPC stands, followed by the script's points. With the NPC at (1,
    // 3, 2) and the list "5 6 7 8" it becomes (1, 3, 2), (5, 0, 6), (7, 0, 8), hence the room for
    // one more than the list holds.
    std::vector<Vector3> path;
    path.reserve(points->size() + 1);
    path.push_back(npc->GetMovementStateInfo().GetPosition3D());
    path.insert(path.end(), points->begin(), points->end());
    CharacterControl::StartMoveCommand(npc->GetAiStateInfo(), std::move(path));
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
    // The AI's own states go Idle too.
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::Stop(*npc, npc->GetAiStateInfo());
    return false;
}

// The target holder is evaluated only when the script gave a second parameter, the same test by
// which Load fills it. UpdateVariables follows the same rule.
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
    // The count is kept after loading because it decides later which holders are evaluated and
    // whom the NPC attacks.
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
    // The cast brings both arms to CharacterInfo*. A target unit id that matches no NPC gives null
    // and ends the command below; it does not fall back to the player.
    CharacterInfo* target = m_ParamNum < 2 ? static_cast<CharacterInfo*>(WorldSystem::Instance().Characters().GetPlayerSelf())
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
    // The second parameter goes in as the target's object id without a look-up here, whereas
    // "npcattack" first resolves a unit id to a character. The target is set before the pursuit
    // starts.
    npc->GetAiStateInfo().SetTarget(params.Param2Value());
    CharacterControl::StartPursuit(npc->GetAiStateInfo());
    return false;
}

bool NpcAddImpactCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::AddImpactToSelf(*npc, params.Param2Value());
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
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::CastSkill(*npc, params.Param2Value());
    return false;
}

bool NpcStopSkillCommand::ExecCommand(StoryInstance&, UnitParam& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::StopSkill(*npc);
    return false;
}

bool NpcAddSkillCommand::ExecCommand(StoryInstance&, UnitAndIdParams& params, std::int64_t)
{
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::AddSkill(*npc, params.Param2Value());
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
    if (NpcInfo* npc = FindNpcByUnitId(params.Param1Value()))
        CharacterControl::Listen(*npc, params.Param2Value(), params.Param3Value());
    return false;
}

}  // namespace Merrowgate::Story::Commands

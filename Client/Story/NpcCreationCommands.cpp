/*
 * Loads, evaluates and runs the story commands that create NPCs, play born effects, drop pick-ups
 * and remove NPCs. Load records which parameters the script gave, the two update passes evaluate
 * the matching holders, and ExecCommand turns their values into a call on the world. A statement
 * with an objid part goes through the plain call's Load first and then adds the variable name, so
 * both forms share one path. Destroying only sets a mark on the NPC.
 */
#include "Client/Story/NpcCreationCommands.h"

#include "Client/Story/NpcCommandSupport.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StorySystem/StoryInstance.h"

using NpcCommandSupport::IsCallPart;
using NpcCommandSupport::StoreObjId;

// --- createnpc ---------------------------------------------------------------------

template <class Pass>
void CreateNpcCommand::EvaluateHolders(Pass&& pass)
{
    // One walk over the holders serves both update passes, so the choice of holders stands in a
    // single place. It has to match Load: two parameters bring in m_Rnd, three or more bring in
    // m_Pos and m_Dir instead.
    pass(m_UnitId);
    if (m_ParamNum == 2)
        pass(m_Rnd);
    if (m_ParamNum > 2) {
        pass(m_Pos);
        pass(m_Dir);
    }
    if (m_HaveObjId)
        pass(m_ObjIdVarName);
}

void CreateNpcCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    // The lambda is generic because the holders are StoryValue types of different content:
    // integer, float, vector and string.
    EvaluateHolders([&](auto& holder) { holder.Evaluate(iterator, args); });
}

void CreateNpcCommand::UpdateVariables(StoryInstance& instance)
{
    EvaluateHolders([&](auto& holder) { holder.Evaluate(instance); });
}

void CreateNpcCommand::Load(const ScriptableData::CallData& callData)
{
    m_ParamNum = callData.GetParamNum();
    if (m_ParamNum < 1)
        return;
    m_UnitId.InitFromDsl(*callData.GetParam(0));
    // The second parameter changes meaning with the count: in createnpc(7, 0.5) it is m_Rnd, in
    // createnpc(7, vector3(...), 1.5) it is the position. Parameters after the third are not read.
    if (m_ParamNum > 2) {
        m_Pos.InitFromDsl(*callData.GetParam(1));
        m_Dir.InitFromDsl(*callData.GetParam(2));
    } else if (m_ParamNum == 2) {
        m_Rnd.InitFromDsl(*callData.GetParam(1));
    }
}

void CreateNpcCommand::Load(const ScriptableData::StatementData& statementData)
{
    const auto& parts = statementData.Functions();
    // Both parts must be plain calls before GetCall is dereferenced on them.
    if (parts.size() != 2 || !IsCallPart(*parts[0]) || !IsCallPart(*parts[1]))
        return;
    Load(*parts[0]->GetCall());
    LoadVarName(*parts[1]->GetCall());
}

void CreateNpcCommand::LoadVarName(const ScriptableData::CallData& callData)
{
    // Only objid with exactly one parameter counts. Otherwise m_HaveObjId stays false, and neither
    // evaluation nor ExecCommand touches the name holder.
    if (callData.GetId() != "objid" || callData.GetParamNum() != 1)
        return;
    m_ObjIdVarName.InitFromDsl(*callData.GetParam(0));
    m_HaveObjId = true;
}

bool CreateNpcCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    WorldSystem& world = WorldSystem::Instance();
    std::int32_t objId = 0;
    if (m_ParamNum == 2) {
        objId = world.Characters().CreateNpcEntity(m_UnitId.Value(), m_Rnd.Value());
    } else if (m_ParamNum == 1) {
        objId = world.Characters().CreateNpcEntity(m_UnitId.Value());
    } else {
        const ScriptRuntime::Vector3& pos = m_Pos.Value();
        objId = world.Characters().CreateNpcEntityWithPos(m_UnitId.Value(), pos.X, pos.Y, pos.Z, m_Dir.Value());
    }
    // Runs after all three ways of creating, so the variable receives whatever id the chosen call
    // returned.
    if (m_HaveObjId)
        StoreObjId(instance, m_ObjIdVarName.Value(), objId);
    return false;
}

// --- createnpcbyscore ----------------------------------------------------------------

template <class Pass>
void CreateNpcByScoreCommand::EvaluateHolders(Pass&& pass)
{
    // Position and direction have a flag each because a script may give the fifth parameter
    // without the sixth.
    pass(m_UnitId);
    pass(m_Score);
    pass(m_Type);
    pass(m_Level);
    if (m_HavePos)
        pass(m_Pos);
    if (m_HaveDir)
        pass(m_Dir);
    if (m_HaveObjId)
        pass(m_ObjIdVarName);
}

void CreateNpcByScoreCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    EvaluateHolders([&](auto& holder) { holder.Evaluate(iterator, args); });
}

void CreateNpcByScoreCommand::UpdateVariables(StoryInstance& instance)
{
    EvaluateHolders([&](auto& holder) { holder.Evaluate(instance); });
}

void CreateNpcByScoreCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // The table maps parameter positions to holders, and the loop stops at the shorter of the two.
    // With three parameters, unit, score and type are read and the level is not; with five, all
    // four are read and the position follows below.
    StoryValue<std::int32_t>* leading[] = {&m_UnitId, &m_Score, &m_Type, &m_Level};
    for (int i = 0; i < 4 && i < num; ++i)
        leading[i]->InitFromDsl(*callData.GetParam(i));
    if (num >= 5) {
        m_HavePos = true;
        m_Pos.InitFromDsl(*callData.GetParam(4));
    }
    if (num >= 6) {
        m_HaveDir = true;
        m_Dir.InitFromDsl(*callData.GetParam(5));
    }
}

void CreateNpcByScoreCommand::Load(const ScriptableData::StatementData& statementData)
{
    const auto& parts = statementData.Functions();
    if (parts.size() != 2 || !IsCallPart(*parts[0]) || !IsCallPart(*parts[1]))
        return;
    Load(*parts[0]->GetCall());
    LoadVarName(*parts[1]->GetCall());
}

void CreateNpcByScoreCommand::LoadVarName(const ScriptableData::CallData& callData)
{
    if (callData.GetId() != "objid" || callData.GetParamNum() != 1)
        return;
    m_ObjIdVarName.InitFromDsl(*callData.GetParam(0));
    m_HaveObjId = true;
}

bool CreateNpcByScoreCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    WorldSystem& world = WorldSystem::Instance();
    // Score and type are the story's bookkeeping; the level makes the NPC.
    const std::int32_t objId = world.Characters().CreateNpcAndAddAttr(m_UnitId.Value(), 0, m_Level.Value());
    // The creation call takes no position, so a given position and direction are set on the new
    // character afterwards. Object id 0 is refused even if the look-up finds a character for it.
    if (CharacterInfo* npc = world.Characters().GetCharacterById(objId); npc != nullptr && objId != 0) {
        if (m_HavePos)
            npc->GetMovementStateInfo().SetPosition(m_Pos.Value());
        if (m_HaveDir)
            npc->GetMovementStateInfo().SetFaceDir(m_Dir.Value());
    }
    // Stands outside the check above, so the variable is also written when no character was found;
    // an id of 0 is then passed on as it is.
    if (m_HaveObjId)
        StoreObjId(instance, m_ObjIdVarName.Value(), objId);
    return false;
}

// --- createnpcborneffect ----------------------------------------------------------------

void CreateNpcBornEffectCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_UnitId.Evaluate(iterator, args);
}

void CreateNpcBornEffectCommand::UpdateVariables(StoryInstance& instance) { m_UnitId.Evaluate(instance); }

void CreateNpcBornEffectCommand::Load(const ScriptableData::CallData& callData)
{
    m_ParamNum = callData.GetParamNum();
    // Exactly two parameters are needed. ExecCommand tests the same count, so with any other
    // number the command does nothing.
    if (m_ParamNum != 2)
        return;
    m_UnitId.InitFromDsl(*callData.GetParam(0));
    m_Effect.InitFromDsl(*callData.GetParam(1));
}

void CreateNpcBornEffectCommand::Load(const ScriptableData::StatementData& statementData)
{
    // The objid part is accepted and ignored: no NPC is created.
    const auto& parts = statementData.Functions();
    if (parts.size() != 2 || !IsCallPart(*parts[0]) || !IsCallPart(*parts[1]))
        return;
    Load(*parts[0]->GetCall());
}

bool CreateNpcBornEffectCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // The count is tested first, so m_Effect is read only after Load has filled it. An empty
    // effect name plays nothing.
    if (m_ParamNum == 2 && !m_Effect.Value().empty())
        WorldSystem::Instance().Characters().CreateNpcBornEffectEntity(m_UnitId.Value(), m_Effect.Value());
    return false;
}

// --- dropnpc, destroynpc, destroynpcwithobjid ----------------------------------------------

bool DropNpcCommand::ExecCommand(
    StoryInstance&,
    StoryValueParam<std::int32_t, std::int32_t, std::int32_t, std::string, std::string, std::int32_t>& params,
    std::int64_t)
{
    // The arguments change order: dropnpc(1, 25, 3, "m", "p", 10) calls DropNpc with type 3,
    // object id 25, "m", "p" and 10. The first parameter is not passed on.
    WorldSystem::Instance().Combat().DropNpc(static_cast<DropOutType>(params.Param3Value()), params.Param2Value(),
                                    params.Param4Value(), params.Param5Value(), params.Param6Value());
    return false;
}

bool DestroyNpcCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    // The cast gives null both for a missing character and for one that is no NPC, so this command
    // cannot mark a player's character for removal.
    if (auto* npc = dynamic_cast<NpcInfo*>(WorldSystem::Instance().Characters().GetCharacterByUnitId(params.Param1Value())))
        npc->SetNeedDelete(true);
    return false;
}

bool DestroyNpcWithObjIdCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    if (auto* npc = dynamic_cast<NpcInfo*>(WorldSystem::Instance().Characters().GetCharacterById(params.Param1Value())))
        npc->SetNeedDelete(true);
    return false;
}

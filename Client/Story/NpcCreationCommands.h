#pragma once
// Story commands that bring NPCs of the scene's unit table into the scene,
// play a unit's born effect, drop pick-ups from an NPC and mark NPCs for
// removal.  The world builds every NPC from its unit row; the commands only
// pass the unit id and the story's choices on.
//
//   createnpc(unit)                    at the unit's position
//   createnpc(unit, rnd)               on the line from Pos to Pos2
//   createnpc(unit, vector3(...), dir) exactly there
//   createnpc(unit)objid("@id");       and the new object id into @id
//
// Each finishes in the tick in which it runs.

#include <cstdint>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

class CreateNpcCommand final : public StoryCommandBase<CreateNpcCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::StatementData& statementData) override;

private:
    template <class Pass>
    void EvaluateHolders(Pass&& pass);
    void LoadVarName(const ScriptableData::CallData& callData);

    StoryValue<std::int32_t> m_UnitId;
    int m_ParamNum = 0;
    StoryValue<float> m_Rnd;
    StoryValue<ScriptRuntime::Vector3> m_Pos;
    StoryValue<float> m_Dir;
    bool m_HaveObjId = false;
    StoryValue<std::string> m_ObjIdVarName;
};

class CreateNpcByScoreCommand final : public StoryCommandBase<CreateNpcByScoreCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::StatementData& statementData) override;

private:
    template <class Pass>
    void EvaluateHolders(Pass&& pass);
    void LoadVarName(const ScriptableData::CallData& callData);

    StoryValue<std::int32_t> m_UnitId;
    StoryValue<std::int32_t> m_Score;
    StoryValue<std::int32_t> m_Type;
    StoryValue<std::int32_t> m_Level;
    bool m_HavePos = false;
    StoryValue<ScriptRuntime::Vector3> m_Pos;
    bool m_HaveDir = false;
    StoryValue<float> m_Dir;
    bool m_HaveObjId = false;
    StoryValue<std::string> m_ObjIdVarName;
};

class CreateNpcBornEffectCommand final : public StoryCommandBase<CreateNpcBornEffectCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::StatementData& statementData) override;

private:
    StoryValue<std::int32_t> m_UnitId;
    // Read at load only: a literal, or an expression known when the script loads.
    StoryValue<std::string> m_Effect;
    int m_ParamNum = 0;
};

// dropnpc(owner, fromObjId, dropType, model, particle, amount): the drop
// always belongs to the player self, whatever owner the story names.
class DropNpcCommand final
    : public SimpleStoryCommandBase<DropNpcCommand, StoryValueParam<std::int32_t, std::int32_t, std::int32_t,
                                                                    std::string, std::string, std::int32_t>> {
protected:
    bool ExecCommand(
        StoryInstance& instance,
        StoryValueParam<std::int32_t, std::int32_t, std::int32_t, std::string, std::string, std::int32_t>& params,
        std::int64_t delta) override;
};

// destroynpc(unit): marks the first NPC of that unit id; the world removes it.
class DestroyNpcCommand final : public SimpleStoryCommandBase<DestroyNpcCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t>& params, std::int64_t delta) override;
};

// destroynpcwithobjid(objId): the same for an NPC named by object id.
class DestroyNpcWithObjIdCommand final
    : public SimpleStoryCommandBase<DestroyNpcWithObjIdCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t>& params, std::int64_t delta) override;
};

#pragma once
// Story commands that take hold of one NPC of the scene, named by its unit
// id (the first NPC of that id, in the order they were added), or by object
// id for "npcpatrolwithobjid".  Moves, patrols and pursuits are handed to
// the NPC's AI as a state and its command data; the AI tells the stories
// how they ended ("npcarrived:<unit>", "objpatrolfinish", ...).  Each
// command finishes in the tick in which it runs; a missing NPC does nothing.
// The namespace keeps them apart from the AI's own NPC commands.

#include <cstdint>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

namespace Merrowgate::Story::Commands {

using UnitParam = StoryValueParam<std::int32_t>;
using UnitAndIdParams = StoryValueParam<std::int32_t, std::int32_t>;
using PatrolParams = StoryValueParam<std::int32_t, ObjectListPtr, std::string>;

// npcface(unit, dir): a negative dir snaps the NPC to the way it was turning.
class NpcFaceCommand final : public SimpleStoryCommandBase<NpcFaceCommand, StoryValueParam<std::int32_t, float>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t, float>& params,
                     std::int64_t delta) override;
};

// npcmove(unit, vector3(...)): a searched path to a passable point.
class NpcMoveCommand final
    : public SimpleStoryCommandBase<NpcMoveCommand, StoryValueParam<std::int32_t, ScriptRuntime::Vector3>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t, ScriptRuntime::Vector3>& params,
                     std::int64_t delta) override;
};

// npcmovewithwaypoints(unit, vector2list("x z x z ...")): the points as given.
class NpcMoveWithWaypointsCommand final
    : public SimpleStoryCommandBase<NpcMoveWithWaypointsCommand, StoryValueParam<std::int32_t, ObjectListPtr>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t, ObjectListPtr>& params,
                     std::int64_t delta) override;
};

// npcpatrol(unit, vector2list(...), "isloop"): any other loop text is one pass.
class NpcPatrolCommand final : public SimpleStoryCommandBase<NpcPatrolCommand, PatrolParams> {
protected:
    bool ExecCommand(StoryInstance& instance, PatrolParams& params, std::int64_t delta) override;
};

class NpcPatrolWithObjIdCommand final : public SimpleStoryCommandBase<NpcPatrolWithObjIdCommand, PatrolParams> {
protected:
    bool ExecCommand(StoryInstance& instance, PatrolParams& params, std::int64_t delta) override;
};

class NpcStopCommand final : public SimpleStoryCommandBase<NpcStopCommand, UnitParam> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitParam& params, std::int64_t delta) override;
};

// npcattack(unit) attacks the player self; npcattack(unit, targetUnit) the
// first NPC of that unit id.
class NpcAttackCommand final : public StoryCommandBase<NpcAttackCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_UnitId;
    StoryValue<std::int32_t> m_TargetUnitId;
    int m_ParamNum = 0;
};

// npcpursuit(unit, targetObjId): the target is an object id, not a unit id.
class NpcPursuitCommand final : public SimpleStoryCommandBase<NpcPursuitCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

class NpcAddImpactCommand final : public SimpleStoryCommandBase<NpcAddImpactCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

class NpcRemoveImpactCommand final : public SimpleStoryCommandBase<NpcRemoveImpactCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

class NpcCastSkillCommand final : public SimpleStoryCommandBase<NpcCastSkillCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

class NpcStopSkillCommand final : public SimpleStoryCommandBase<NpcStopSkillCommand, UnitParam> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitParam& params, std::int64_t delta) override;
};

class NpcAddSkillCommand final : public SimpleStoryCommandBase<NpcAddSkillCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

class NpcRemoveSkillCommand final : public SimpleStoryCommandBase<NpcRemoveSkillCommand, UnitAndIdParams> {
protected:
    bool ExecCommand(StoryInstance& instance, UnitAndIdParams& params, std::int64_t delta) override;
};

// npclisten(unit, "damage", "true"): damage reports to the stories on; any
// other enable text switches them off; any other event does nothing.
class NpcListenCommand final
    : public SimpleStoryCommandBase<NpcListenCommand, StoryValueParam<std::int32_t, std::string, std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t, std::string, std::string>& params,
                     std::int64_t delta) override;
};

}  // namespace Merrowgate::Story::Commands

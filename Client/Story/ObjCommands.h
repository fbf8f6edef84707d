/*
 * Declares the script commands whose first parameter is the object id of the character to act on.
 * Apart from objanimation, they derive from SimpleStoryCommandBase with a fixed parameter list,
 * and ExecCommand receives the values already gathered in a StoryValueParam. ObjAnimationCommand
 * has optional parameters, so it loads and evaluates its own values before it runs. No class here
 * refers to another, so the commands meet only in the character they address.
 */
#pragma once
// Story commands that address any character of the scene by its object id:
// an NPC, a mecha or an equipment actor.  Moves and pursuits only hand the
// character's AI a state and its data; the AI walks and reports back.
// The steps they share with the NPC and player-self commands are in
// CharacterControl.h.

#include <cstdint>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

namespace Merrowgate::Story::Commands {

// The parameter types are spelled twice, in the base's template argument and in the override.
// Change both together: override makes the compiler reject a mismatch.
class ObjFaceCommand final : public SimpleStoryCommandBase<ObjFaceCommand, StoryValueParam<std::int32_t, float>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, float>& params, std::int64_t) override;
};

// The destination is one Vector3 value, so a script passes a single vector after the id, not three
// numbers.
class ObjMoveCommand final
    : public SimpleStoryCommandBase<ObjMoveCommand, StoryValueParam<std::int32_t, ScriptRuntime::Vector3>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, ScriptRuntime::Vector3>& params,
                     std::int64_t) override;
};

// The points come as one list value, so the length of the path can differ from call to call while
// the command keeps two parameters.
class ObjMoveWithWaypointsCommand final
    : public SimpleStoryCommandBase<ObjMoveWithWaypointsCommand, StoryValueParam<std::int32_t, ObjectListPtr>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, ObjectListPtr>& params, std::int64_t) override;
};

class ObjStopCommand final : public SimpleStoryCommandBase<ObjStopCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t) override;
};

// objanimation(objId, actionType[, timeMs[, "isqueued"]]): a story animation
// on the object's view, 2000 ms unless a time is given.
class ObjAnimationCommand final : public StoryCommandBase<ObjAnimationCommand> {
public:
    // In milliseconds, so a call without a time lasts 2 seconds.
    static constexpr std::int32_t c_DefaultAnimTime = 2000;

protected:
    // The values are held here and not in a StoryValueParam, so a new StoryValue member needs its
    // own line in both update passes and in Load.
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    // A well-formed call has 2 to 4 parameters: objanimation(7, 3) has 2 and takes the default
    // time, objanimation(7, 3, 500) has 3 and lasts 500 ms.
    int m_ParamNum = 0;
    StoryValue<std::int32_t> m_ObjId;
    StoryValue<std::int32_t> m_AnimType;
    StoryValue<std::int32_t> m_AnimTime;
    // Parameters go by position, so a queued animation must write its time too, even the default
    // one: objanimation(7, 3, 2000, "isqueued").
    StoryValue<std::string> m_IsQueued;
};

// The pursuer's id comes first, then the target's. Both are int32, so the compiler can't catch a
// swapped pair.
class ObjPursuitCommand final
    : public SimpleStoryCommandBase<ObjPursuitCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

// The second parameter is text, not a bool as in PlayerselfSetPosition.
class ObjEnableAiCommand final
    : public SimpleStoryCommandBase<ObjEnableAiCommand, StoryValueParam<std::int32_t, std::string>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string>& params, std::int64_t) override;
};

// The list in third place lets the number of values passed along vary without another command.
class ObjSetAiCommand final
    : public SimpleStoryCommandBase<ObjSetAiCommand, StoryValueParam<std::int32_t, std::int32_t, ObjectListPtr>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t, ObjectListPtr>& params,
                     std::int64_t) override;
};

// Both parameters are int32 and only their order tells them apart: the object id stays first, as
// in the other commands.
class ObjAddImpactCommand final
    : public SimpleStoryCommandBase<ObjAddImpactCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

class ObjRemoveImpactCommand final
    : public SimpleStoryCommandBase<ObjRemoveImpactCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

class ObjCastSkillCommand final
    : public SimpleStoryCommandBase<ObjCastSkillCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

// Takes the object id alone, so a script can't pick out one skill to stop.
class ObjStopSkillCommand final : public SimpleStoryCommandBase<ObjStopSkillCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t) override;
};

class ObjAddSkillCommand final
    : public SimpleStoryCommandBase<ObjAddSkillCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

class ObjRemoveSkillCommand final
    : public SimpleStoryCommandBase<ObjRemoveSkillCommand, StoryValueParam<std::int32_t, std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t) override;
};

// After the id come the same two texts that PlayerselfListenCommand takes.
class ObjListenCommand final
    : public SimpleStoryCommandBase<ObjListenCommand, StoryValueParam<std::int32_t, std::string, std::string>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string, std::string>& params,
                     std::int64_t) override;
};

// objset(objId, name, value): the value under the name in the character's
// own variables, where "objget" reads it.
class ObjSetCommand final
    : public SimpleStoryCommandBase<ObjSetCommand, StoryValueParam<std::int32_t, std::string, StoryObject>> {
protected:
    // The value is a StoryObject and not a concrete type, so a number, a text, a vector or a list
    // can be passed through this one command.
    bool ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string, StoryObject>& params,
                     std::int64_t) override;
};

}  // namespace Merrowgate::Story::Commands

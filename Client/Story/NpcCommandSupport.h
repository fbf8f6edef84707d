#pragma once
// What the NPC story commands share: the two-part statement test, storing
// a new object id into a story variable, the NPC look-ups and the way-point
// lists that scripts write as lists of 2D ground points.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "ScriptableData/FunctionData.h"
#include "StorySystem/StoryObject.h"

class NpcInfo;
class StoryInstance;

namespace NpcCommandSupport {

// A part of a statement that is a plain call, without a body.
bool IsCallPart(const ScriptableData::FunctionData& part);

// A name with a single "@" is a local variable of the instance; any other
// name goes to the globals, when the instance has them.  An empty name
// stores nothing.
void StoreObjId(StoryInstance& instance, const std::string& name, std::int32_t objId);

// The first NPC of that unit id, in the order the NPCs were added; null
// when there is none.
NpcInfo* FindNpcByUnitId(std::int32_t unitId);
// The NPC of that object id; null when there is none or it is no NPC.
NpcInfo* FindNpcByObjId(std::int32_t objId);

// Each 2D point (x, z) of the list as (x, 0, z), in list order.  Nullopt,
// with one logged line naming the command, when the value is no list or
// holds anything else.
std::optional<std::vector<ScriptRuntime::Vector3>> GroundPoints(const ObjectListPtr& list, std::string_view keyword);

}  // namespace NpcCommandSupport

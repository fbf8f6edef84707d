/*
 * Helpers for NPC story commands that check the form of a script part, store an object id in a
 * story variable, look up NPCs and turn 2D way points into ground points.
 */
#include "Client/Story/NpcCommandSupport.h"

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StorySystem/StoryInstance.h"

namespace NpcCommandSupport {

bool IsCallPart(const ScriptableData::FunctionData& part) { return part.GetCall() != nullptr && !part.HaveStatement(); }

void StoreObjId(StoryInstance& instance, const std::string& name, std::int32_t objId)
{
    if (name.empty())
        return;
    // One leading '@' means local, so "@npc" is local while "@@npc" and "npc" are global; a lone
    // "@" counts as local.
    const bool isLocal = name[0] == '@' && (name.size() < 2 || name[1] != '@');
    if (isLocal) {
        instance.LocalVariables()[name] = StoryObject(objId);
        return;
    }
    if (StoryVariables* globals = instance.GlobalVariables())
        (*globals)[name] = StoryObject(objId);
}

NpcInfo* FindNpcByUnitId(std::int32_t unitId)
{
    return WorldSystem::Instance().NpcManager().GetNpcInfoByUnitId(unitId);
}

NpcInfo* FindNpcByObjId(std::int32_t objId)
{
    // The cast gives null both for an unknown id and for a character that is no NPC.
    return dynamic_cast<NpcInfo*>(WorldSystem::Instance().Characters().GetCharacterById(objId));
}

std::optional<std::vector<ScriptRuntime::Vector3>> GroundPoints(const ObjectListPtr& list, std::string_view keyword)
{
    if (!list) {
        LogSystem::Error("{0}: the way points are no list of 2D points", keyword);
        return std::nullopt;
    }
    std::vector<ScriptRuntime::Vector3> points;
    points.reserve(list->size());
    // One wrong item rejects the whole list, whereas an empty list succeeds with no points.
    for (const StoryObject& item : *list) {
        if (item.Kind() != StoryObjectKind::Vector2) {
            LogSystem::Error("{0}: a way point is no 2D point", keyword);
            return std::nullopt;
        }
        const ScriptRuntime::Vector2& p = item.AsVector2();
        // The 2D Y becomes Z at height 0: (3, 7) gives (3, 0, 7).
        points.emplace_back(p.X, 0.0f, p.Y);
    }
    return points;
}

}  // namespace NpcCommandSupport

#pragma once
// Shared steps of the room message handlers (handler sources only).

#include <string>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomWorld.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

namespace RoomHandlers {

// Sets x and z of the logical position; the height stays.
inline void SetGround(CharacterInfo& character, float x, float z)
{
    character.GetMovementStateInfo().SetPosition2D(x, z);
}

// Places the view's actor on the ground at (x, z) when the character has a view.
inline void MoveActor(IRoomWorld& world, int id, float x, float z)
{
    if (int actor = world.ActorIdOf(id))
        GfxSystem::Instance().Objects().UpdateGameObjectLocalPosition2D(actor, x, z);
}

// The graphics side's skills and hit reactions stop driving the view.
inline void ClearGfxControl(IRoomWorld& world, int id)
{
    if (auto info = world.SharedInfoOf(id)) {
        info->IsSkillGfxAnimation = false;
        info->IsSkillGfxMoveControl = false;
        info->IsImpactGfxAnimation = false;
        info->IsImpactGfxMoveControl = false;
    }
}

inline void SetMoving(CharacterInfo& character, bool moving)
{
    character.SetIsMoving(moving);
    character.GetMovementStateInfo().SetIsMoving(moving);
}

// The typed arguments of the generic handlers: 0 null, 1 integer, 2 float,
// anything else the text.  A number that does not parse raises ArgumentException.
template <class EventArg>
ObjectArray ConvertArgs(const std::vector<EventArg>& args);

std::string Vector3Text(const ScriptRuntime::Vector3& v);

}  // namespace RoomHandlers

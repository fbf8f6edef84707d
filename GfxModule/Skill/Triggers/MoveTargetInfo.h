#pragma once
// The target a skill run has chosen ("findmovetarget", "locktarget"), kept
// in the run's data bag: the movement, facing, grab and add-impact triggers
// steer to it or act on it.

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

class MoveTargetInfo {
public:
    MoveTargetInfo() = default;
    MoveTargetInfo(Engine::GameObject* target, float distanceRatio, float constDistance, bool isAdjustMove)
        : Target(target)
        , ToTargetDistanceRatio(distanceRatio)
        , ToTargetConstDistance(constDistance)
        , IsAdjustMove(isAdjustMove)
    { }

    // Reads as null once the target is destroyed.
    Engine::ObjectRef<Engine::GameObject> Target;
    // For a target at distance D the movement carries the caster
    // ToTargetConstDistance + D * (ToTargetDistanceRatio + 1).
    float ToTargetDistanceRatio = 0.0f;
    float ToTargetConstDistance = 0.0f;
    // Movement adapts to the target only when set.
    bool IsAdjustMove = false;
};

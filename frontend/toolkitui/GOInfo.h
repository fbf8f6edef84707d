#pragma once
// The record the guide manager keeps per guide target: the guide id, the
// target object and the guide object made as the target's child.  Both
// objects are held by reference, so a destroyed one reads as null.

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

struct GOInfo {
    GOInfo(int guideId, Engine::GameObject* target, Engine::GameObject* marker)
        : id(guideId)
        , myself(target)
        , son(marker)
    { }

    int id = 0;
    Engine::ObjectRef<Engine::GameObject> myself;
    Engine::ObjectRef<Engine::GameObject> son;
};

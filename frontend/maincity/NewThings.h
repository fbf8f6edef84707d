#pragma once
// One announcement of something new for the main city's announcement queue:
// a function (its button), a partner, an achievement or a skill.

#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/GetNewThings.h"

struct NewThings {
    // The button name of a function; "" for the other kinds.
    std::string name;
    // The lock row id, the partner's NPC id, the achievement id or the skill id.
    int id = 0;
    int num = 0;
    // The target button, or none.
    Engine::ObjectRef<Engine::Transform> tf;
    GetNewThingsType type = GetNewThingsType::T_Function;
};

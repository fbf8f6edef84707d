#pragma once
// The record of the scene logic that fires when users enter a polygon.

#include <cstdint>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class UserEnterAreaLogicInfo {
public:
    enum class TiggerTypeEnum : std::int32_t {
        Any = 0,  // one user inside is enough
        All = 1,  // every user must be inside
    };

    std::vector<ScriptRuntime::Vector3> m_Area;
    TiggerTypeEnum m_TriggerType = TiggerTypeEnum::Any;
    // Starts fired, so the logic stays idle until a story restarts it.
    bool m_IsTriggered = true;
};

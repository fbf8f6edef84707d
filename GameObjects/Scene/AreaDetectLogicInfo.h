#pragma once
// The record of an area-detection scene logic: counts the units of a kind
// inside a polygon and fires once a story has restarted it and its timeout
// has passed.

#include <cstdint>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AreaDetectLogicInfo {
public:
    enum class TiggerTypeEnum : std::int32_t {
        Npc = 0,
        User = 1,
        All = 2,
    };

    std::vector<ScriptRuntime::Vector3> m_Area;  // x, z pairs; y 0
    TiggerTypeEnum m_TriggerType = TiggerTypeEnum::Npc;
    // Starts fired, so the logic stays idle until a story restarts it.
    bool m_IsTriggered = true;
    std::int64_t m_Timeout = 0;
    std::int64_t m_CurTime = 0;
};

#pragma once
// The record of a revive-point scene logic: the circle in which it acts.

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class RevivePointLogicInfo {
public:
    ScriptRuntime::Vector3 m_Center{};
    float m_RadiusOfTrigger = 0.0f;
};

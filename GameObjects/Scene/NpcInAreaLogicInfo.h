#pragma once
// The record of the scene logic that watches NPCs inside a polygon.

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class NpcInAreaLogicInfo {
public:
    std::vector<ScriptRuntime::Vector3> m_Area;
};

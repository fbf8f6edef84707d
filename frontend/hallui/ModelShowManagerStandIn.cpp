/*
 * Adds one to a process-wide count, then logs that no picture was baked.
 */
#include "frontend/hallui/ModelShowManagerStandIn.h"

#include "GfxLogicBridge/LogicSystem.h"

void ModelShowManagerStandIn::BakeAllRobot()
{
    ++s_BakeCount;
    LogicSystem::LogicLog("ModelShowManager.BakeAllRobot: the robot showcase is not built yet, no picture baked");
}

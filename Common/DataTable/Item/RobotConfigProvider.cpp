/*
 * Creates the shared mecha table provider on the first Instance call.
 */
#include "Common/DataTable/Item/RobotConfigProvider.h"

RobotConfigProvider& RobotConfigProvider::Instance()
{
    static RobotConfigProvider s_Instance;
    return s_Instance;
}

/*
 * Holds the one shared mecha-offer provider, made on first use.
 */
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"

RobotShopConfigProvider& RobotShopConfigProvider::Instance()
{
    static RobotShopConfigProvider s_Instance;
    return s_Instance;
}

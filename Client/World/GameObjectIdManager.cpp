/*
 * Provides the single id manager, built at the first call.
 */
#include "Client/World/GameObjectIdManager.h"

GameObjectIdManager& GameObjectIdManager::Instance()
{
    static GameObjectIdManager s_Instance;
    return s_Instance;
}

/*
 * Forwards each start-up call to the singleton that does the work, so start-up can go through the
 * IEntityViews interface. Nothing is stored here, and the returned notification pointer refers to
 * a singleton that the caller must not delete.
 */
#include "Client/Views/EntityViews.h"

#include "Client/Views/AiViewManager.h"
#include "Client/Views/Control/GameLogicNotification.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/ImpactViewManager.h"
#include "Client/Views/SceneLogicViewManager.h"

EntityViews& EntityViews::Instance()
{
    static EntityViews s_Instance;
    return s_Instance;
}
void EntityViews::CreateEntityManager() { EntityManager::Instance().Init(); }
void EntityViews::InitAiViews() { AiViewManager::Instance().Init(); }
void EntityViews::InitSceneLogicViews() { SceneLogicViewManager::Instance().Init(); }
void EntityViews::InitImpactViews() { ImpactViewManager::Instance().Init(); }
IGameLogicNotification* EntityViews::LogicNotification() { return &GameLogicNotification::Instance(); }

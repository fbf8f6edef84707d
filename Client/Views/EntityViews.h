#pragma once
// What start-up calls of the entity views, over the entity manager and the
// three view managers.

#include "Client/Interfaces/IEntityViews.h"

class EntityViews final : public IEntityViews {
public:
    static EntityViews& Instance();

    void CreateEntityManager() override;
    void InitAiViews() override;
    void InitSceneLogicViews() override;
    void InitImpactViews() override;
    IGameLogicNotification* LogicNotification() override;
};

#pragma once
// What start-up calls of the entity views: the logic entity manager, the
// three logic-side view managers and the sink of graphics notifications.

class IGameLogicNotification;

class IEntityViews {
public:
    virtual ~IEntityViews() = default;
    // EntityManager.Instance: makes the logic entity manager.
    virtual void CreateEntityManager() = 0;
    virtual void InitAiViews() = 0;          // AiViewManager.Init
    virtual void InitSceneLogicViews() = 0;  // SceneLogicViewManager.Init
    virtual void InitImpactViews() = 0;      // ImpactViewManager.Init
    // GameLogicNotification.Instance, which the logic facade hands to the
    // bridge; none leaves the bridge without one, so it drops notifications.
    virtual IGameLogicNotification* LogicNotification() = 0;

    static IEntityViews& Null();
};

class NullEntityViews : public IEntityViews {
public:
    void CreateEntityManager() override { }
    void InitAiViews() override { }
    void InitSceneLogicViews() override { }
    void InitImpactViews() override { }
    IGameLogicNotification* LogicNotification() override { return nullptr; }
};

inline IEntityViews& IEntityViews::Null()
{
    static NullEntityViews s_Null;
    return s_Null;
}

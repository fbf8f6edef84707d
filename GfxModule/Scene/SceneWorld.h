#pragma once
// What the scene components ask of the layers above this library: the kind,
// id and cell map of the current scene (the client world), and the launch
// progress (the front end).  Reached through the environment's entries
// (Environment::Instance().SceneWorld, .LaunchProgress), which the
// composition root wires; unwired, there is no current scene and the launch
// never completes.

#include <cstdint>

#include "Common/Foundation/Delegate.h"

class CellManager;

class ISceneWorld {
public:
    virtual ~ISceneWorld() = default;
    // True also when there is no current scene.
    virtual bool IsPureClientScene() const = 0;
    virtual bool IsFieldScene() const = 0;
    virtual std::int32_t NowSceneId() const = 0;
    // The current scene's cell map; none without a scene.
    virtual const CellManager* CellMap() const { return nullptr; }

    static ISceneWorld& Null();
};

class NullSceneWorld : public ISceneWorld {
public:
    bool IsPureClientScene() const override { return true; }
    bool IsFieldScene() const override { return false; }
    std::int32_t NowSceneId() const override { return 0; }
};

inline ISceneWorld& ISceneWorld::Null()
{
    static NullSceneWorld s_Null;
    return s_Null;
}

class ILaunchProgress {
public:
    virtual ~ILaunchProgress() = default;
    virtual bool Launched() const = 0;
    // Adds a listener of the launch percent (0 to 100); false when there is no launch to listen to.
    virtual bool ListenPercent(const MyAction<std::int32_t>& listener) = 0;

    static ILaunchProgress& Null();
};

class NullLaunchProgress : public ILaunchProgress {
public:
    bool Launched() const override { return false; }
    bool ListenPercent(const MyAction<std::int32_t>&) override { return false; }
};

inline ILaunchProgress& ILaunchProgress::Null()
{
    static NullLaunchProgress s_Null;
    return s_Null;
}

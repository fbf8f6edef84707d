#pragma once
// The component on "GfxGameRoot" that hosts the resource updater's stepped
// tasks, and runs a callback after some seconds of game time for the
// windows.  Instance is none while no object of that name exists.

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Routine.h"

class CoroutineInsManager : public Engine::Component {
public:
    static constexpr const char* c_HostObjectName = "GfxGameRoot";

    static CoroutineInsManager* Instance();
    // A stopped wait never calls back.
    Engine::RoutineHandle Wait(MyAction<> callBack, float timeSecconds);

    void OnDestroy() override;

private:
    static Engine::Routine WaitRoutine(MyAction<> callBack, float seconds);
    static inline CoroutineInsManager* s_Instance = nullptr;
};

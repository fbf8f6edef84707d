#pragma once
// What the scene components ask of the front end above this library: the
// launch progress.  Reached through the environment's entry
// (Environment::Instance().LaunchProgress), which the composition root
// wires; unwired, the launch never completes.  (What they ask of the
// current scene they read from the client world below.)

#include <cstdint>

#include "Common/Foundation/Delegate.h"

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

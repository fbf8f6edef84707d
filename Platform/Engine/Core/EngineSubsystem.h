#pragma once
// A part of the engine with work of its own in the frame loop (animation,
// audio, physics, a display back end).  Subsystems are called in the order
// they were added.

namespace Engine {

class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
    // After the fixed-step hooks of each fixed step.
    virtual void OnFixedStep() { }
    // After the frame's update hooks, before delayed calls and late updates.
    virtual void OnAfterUpdate() { }
    // First thing at the end of the frame, after all hooks have run.
    virtual void OnEndOfFrame() { }
    // The engine is being reset; drop every reference to scene objects.
    virtual void OnReset() { }
};

}

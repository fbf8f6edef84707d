#pragma once
// What the touch manager asks of an input provider: how many finger slots
// there are, and for each slot whether it is down this frame and where on
// the screen (pixels, origin at the bottom left).  The touch provider serves
// phones, the mouse provider (two buttons, two slots) everything else; the
// layers above them do not know which one runs.  Both read Engine::Input
// only, so injected input takes the path a device would.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"

class InputProvider : public Engine::Component {
public:
    virtual int MaxSimultaneousFingers() const = 0;
    virtual void GetInputState(int fingerIndex, bool& down, Engine::Vector2& position) = 0;
    // Brings the provider's own per-frame state up to this frame; called by
    // the manager before it reads the slots and by the provider's update,
    // whichever comes first.
    virtual void RefreshForFrame() { }

protected:
    InputProvider() = default;
    InputProvider(const InputProvider&) = default;
};

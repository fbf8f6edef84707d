#pragma once
// What the toolkit's object pools (GameObjectManager) need of a pooled
// floating number: its recycle deadline, whether it is still showing, and
// its stop.  The HUD's floating number (BloodAnimationScript) implements it.

#include "frontend/windows/WindowBase.h"

class PooledFloatingText : public WindowBase {
public:
    // The deadline at which the number resets itself: seconds from now, or
    // one second for 0 or less.
    virtual void SetTimeRecycle(float timeRecycle) = 0;
    // Played and not reset yet.
    virtual bool IsActive() const = 0;
    // Stops and hides the number.
    virtual void StopAnimation() = 0;

protected:
    PooledFloatingText()
        : WindowBase(WindowFamily::Hud)
    { }
    PooledFloatingText(const PooledFloatingText& other) = default;
};

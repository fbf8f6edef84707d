#pragma once
// A small, short-lived adjuster that changes a character a little every
// logic tick until it is done (a smooth turn toward a new facing and the
// like).  Its id says what it controls (ControllerIdCalculator), so a
// character has at most one controller of each kind.

class IController {
public:
    virtual ~IController() = default;
    virtual int Id() const = 0;
    virtual bool IsTerminated() const = 0;
    // One tick's step; sets the terminated flag when done.
    virtual void Adjust() = 0;
    // Back to the pool that made it, ready for reuse.
    virtual void Recycle() = 0;
};

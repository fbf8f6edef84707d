#pragma once
// What the root object calls of the hall window framework (UIController).
// Main thread.

class IHallFrontend {
public:
    virtual ~IHallFrontend() = default;
    // Keeps the hall front-end's window root alive across scene loads.
    virtual void SetUIRootDontDestory() = 0;

    static IHallFrontend& Null();
};

class NullHallFrontend : public IHallFrontend {
public:
    void SetUIRootDontDestory() override { }
};

inline IHallFrontend& IHallFrontend::Null()
{
    static NullHallFrontend s_Null;
    return s_Null;
}

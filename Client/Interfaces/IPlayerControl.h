#pragma once
// What start-up and the logic thread call of the local player's control
// (PlayerControl).

class IPlayerControl {
public:
    virtual ~IPlayerControl() = default;
    virtual void Init() = 0;
    // One tick, on the logic thread.
    virtual void Tick() = 0;

    static IPlayerControl& Null();
};

class NullPlayerControl : public IPlayerControl {
public:
    void Init() override { }
    void Tick() override { }
};

inline IPlayerControl& IPlayerControl::Null()
{
    static NullPlayerControl s_Null;
    return s_Null;
}

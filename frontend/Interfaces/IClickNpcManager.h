#pragma once
// What the touch layer and the toolkit window root ask of the click-NPC
// manager (ClickNpcManager): act on a tapped character's actor id (its
// action within reach, else a walk towards it), reload the click table on
// entering a main-city scene, and finish a walk once the player has arrived
// (each frame in the main city).  Until the manager is wired the null
// implementation does nothing.  Main thread.

#include <cstdint>

class IClickNpcManager {
public:
    virtual ~IClickNpcManager() = default;
    virtual void Execute(std::int32_t actorId) = 0;
    virtual void Init() = 0;
    virtual void Tick() = 0;

    static IClickNpcManager& Null();
};

class NullClickNpcManager : public IClickNpcManager {
public:
    void Execute(std::int32_t actorId) override { (void)actorId; }
    void Init() override { }
    void Tick() override { }
};

inline IClickNpcManager& IClickNpcManager::Null()
{
    static NullClickNpcManager s_Null;
    return s_Null;
}

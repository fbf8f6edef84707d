#pragma once
// What a tap on a character in the main city or a field asks of the
// click-NPC manager (ClickNpcManager): act on the character's actor id, for
// example open its dialog.  Until the manager is wired the null
// implementation does nothing.  Main thread.

#include <cstdint>

class IClickNpcManager {
public:
    virtual ~IClickNpcManager() = default;
    virtual void Execute(std::int32_t actorId) = 0;

    static IClickNpcManager& Null();
};

class NullClickNpcManager : public IClickNpcManager {
public:
    void Execute(std::int32_t actorId) override { (void)actorId; }
};

inline IClickNpcManager& IClickNpcManager::Null()
{
    static NullClickNpcManager s_Null;
    return s_Null;
}

#pragma once
// The wrecks of destroyed mechas: a frozen copy of the mecha's pose and
// weapons that physics knocks over, that shrinks its capsule while it
// settles, and that then freezes in place.  Main thread only.

#include <cstdint>
#include <vector>

#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

class GfxMechaDeath {
public:
    // One settling wreck of a dead mecha.
    struct DeadObject {
        float deadTime = 0.0f;
        Engine::ObjectRef<Engine::GameObject> deadObj;
        bool realDead = false;
        float initRadius = 0.0f;
    };

    // Puts a wreck in place of the mecha (which is deactivated) with copies
    // of the weapons; null, and nothing changed, when the mecha has no
    // skinned mesh or no capsule.
    Engine::GameObject* Show(Engine::GameObject& mecha, const std::vector<Engine::GameObject*>& weapons);
    // Advances every wreck by one frame and drops those that froze.
    void UpdateDeadObject();
    // The wrecks still settling, in creation order.
    const std::vector<DeadObject>& DeadObjects() const { return deadObjects; }

    // No wrecks, and the tipping direction's sequence starts again.  The
    // wreck objects stay with the engine.
    void Reset() { *this = {}; }

private:
    std::vector<DeadObject> deadObjects;
    std::uint32_t m_PushSeed = 1;
};

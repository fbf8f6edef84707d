#pragma once
// The death of a mecha on screen: the command that puts its wreck in its
// place with a hit effect above it, and the wrecks that settle each frame.
// The command posts its main-thread twin (suffix Imp) and returns at once
// (any thread); the rest runs on the main thread.

#include <memory>
#include <vector>

#include "GfxLogicBridge/GfxMechaDeath.h"

class GfxActionQueue;
class GfxObjectRegistry;
class GfxSceneObjects;

class GfxMechaDeathDisplay {
public:
    using DeadObject = GfxMechaDeath::DeadObject;

    GfxMechaDeathDisplay(GfxActionQueue& actions, const GfxObjectRegistry& objects, GfxSceneObjects& scene)
        : m_Actions(actions)
        , m_Objects(objects)
        , m_Scene(scene)
    { }
    GfxMechaDeathDisplay(const GfxMechaDeathDisplay&) = delete;
    GfxMechaDeathDisplay& operator=(const GfxMechaDeathDisplay&) = delete;

    void ShowMechaDead(int ActorID, std::shared_ptr<const std::vector<int>> equips);
    // Advances the wrecks of dead mechas by one frame.
    void UpdateDeadObject() { m_Wrecks.UpdateDeadObject(); }
    // The wrecks still settling, in creation order.
    const std::vector<DeadObject>& DeadObjects() const { return m_Wrecks.DeadObjects(); }
    void Reset() { m_Wrecks.Reset(); }

private:
    void ShowMechaDeadImp(int actorID, std::shared_ptr<const std::vector<int>> equips);

    GfxActionQueue& m_Actions;
    const GfxObjectRegistry& m_Objects;
    GfxSceneObjects& m_Scene;
    GfxMechaDeath m_Wrecks;
};

// The death display command: the mecha's wreck takes its place, with a hit
// effect above it.

#include "GfxLogicBridge/GfxMechaDeathDisplay.h"

#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxActionQueue.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/GfxSceneObjects.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

namespace {
// Added to the wreck's y: a wreck at height 10 gets its effect at 12.
constexpr float c_EffectHeight = 2.0f;
}

// Only ids travel with the post. They are turned into scene objects when the call runs, because
// the registry belongs to the main thread.
void GfxMechaDeathDisplay::ShowMechaDead(int ActorID, std::shared_ptr<const std::vector<int>> equips)
{
    GfxPostedCall::Post<&GfxMechaDeathDisplay::ShowMechaDeadImp>(m_Actions, this, "ShowMechaDeadImp", ActorID,
                                                                 std::move(equips));
}

// A mecha that is no longer registered, or whose object is gone, ends the command without a log
// line.
void GfxMechaDeathDisplay::ShowMechaDeadImp(int actorID, std::shared_ptr<const std::vector<int>> equips)
{
    Engine::GameObject* mecha = m_Objects.GetGameObject(actorID);
    if (!mecha)
        return;
    std::vector<Engine::GameObject*> weapons;
    // A null list means no weapons, and an id without a live object is skipped, so the wreck may
    // carry fewer weapons than were listed.
    if (equips) {
        for (int equipId : *equips)
            if (Engine::GameObject* weapon = m_Objects.GetGameObject(equipId))
                weapons.push_back(weapon);
    }
    Engine::GameObject* wreck = m_Wrecks.Show(*mecha, weapons);
    // In this case Show has left the mecha active and unchanged, so its name can still be read for
    // the message.
    if (!wreck) {
        GfxLogRouter::ToErrorConsole(
            StringFormat("ShowMechaDead {0} {1} has no skinned mesh or no capsule", actorID, mecha->Name()));
        return;
    }
    // Show has placed the root at the mecha's position, so the effect appears above the spot where
    // the mecha died.
    const Engine::Vector3 fx = wreck->GetTransform().Position();
    m_Scene.CreateAndAttachParticleByPosition("Effects/Fx_Cannon_Hit_P", 1.0f, fx.x, fx.y + c_EffectHeight, fx.z, 4.0f);
}

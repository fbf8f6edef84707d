// The death display command: the mecha's wreck takes its place, with a hit
// effect above it.

#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

namespace {
constexpr float c_EffectHeight = 2.0f;
}

void GfxSystem::ShowMechaDead(int ActorID, std::shared_ptr<const std::vector<int>> equips)
{
    Post<&GfxSystem::ShowMechaDeadImp>("ShowMechaDeadImp", ActorID, std::move(equips));
}

void GfxSystem::ShowMechaDeadImp(int actorID, std::shared_ptr<const std::vector<int>> equips)
{
    Engine::GameObject* mecha = GetGameObject(actorID);
    if (!mecha)
        return;
    std::vector<Engine::GameObject*> weapons;
    if (equips) {
        for (int equipId : *equips)
            if (Engine::GameObject* weapon = GetGameObject(equipId))
                weapons.push_back(weapon);
    }
    Engine::GameObject* wreck = m_MechaDeath.Show(*mecha, weapons);
    if (!wreck) {
        CallGfxErrorLog("ShowMechaDead {0} {1} has no skinned mesh or no capsule", actorID, mecha->Name());
        return;
    }
    const Engine::Vector3 fx = wreck->GetTransform().Position();
    CreateAndAttachParticleByPosition("Effects/Fx_Cannon_Hit_P", 1.0f, fx.x, fx.y + c_EffectHeight, fx.z, 4.0f);
}

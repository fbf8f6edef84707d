/*
 * Replaces a destroyed mecha with a loose physics copy and runs that copy until it comes to rest.
 * Show bakes the current pose and copies the weapons under a new root, hides the mecha, gives the
 * root a capsule and a rigidbody, and pushes it over. It then adds a record to deadObjects, which
 * UpdateDeadObject ages by the frame time, shrinks, freezes and finally drops. The wreck object
 * itself outlives its record.
 */
#include "GfxLogicBridge/GfxMechaDeath.h"

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

namespace {
// Applied as a velocity change, so the mass of the wreck does not alter the result.
constexpr float c_PushStrength = 2.0f;
// Measured from the root's position. Pushing this far up gives the body a turning force as well as
// a shove.
constexpr float c_PushHeight = 1.8f;
constexpr float c_SettleStart = 2.0f;
// Must stay one second after c_SettleStart: the shrink formula uses the seconds since then
// directly as its 0 to 1 fraction. With 4.0 here the factor would reach 1 - 0.7 * 2 = -0.4, a
// negative radius.
constexpr float c_FreezeTime = 3.0f;
constexpr float c_FinalRadiusScale = 0.3f;

// Placement is applied in world space before parenting, and SetParent is told to keep it, so the
// copy stays where the source stood. Mesh and material may be null; the object is created all the
// same.
Engine::GameObject* MakeStaticMesh(std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                   std::shared_ptr<Engine::Material> material, const Engine::Transform& placement,
                                   Engine::Transform& parent)
{
    Engine::GameObject* copy = Engine::CreateGameObject(std::move(name));
    copy->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    copy->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    copy->GetTransform().SetPositionAndRotation(placement.Position(), placement.Rotation());
    copy->GetTransform().SetParent(&parent, true);
    return copy;
}
}

Engine::GameObject* GfxMechaDeath::Show(Engine::GameObject& mecha, const std::vector<Engine::GameObject*>& weapons)
{
    // The wreck needs the mecha's pose and its capsule: without either there is nothing to settle.
    auto* skinned = mecha.GetComponentInChildren<Engine::SkinnedMeshRenderer>(false);
    auto* mechaCapsule = mecha.GetComponent<Engine::CapsuleCollider>();
    if (!skinned || !mechaCapsule)
        return nullptr;
    const Engine::Transform& mechaT = mecha.GetTransform();
    Engine::GameObject* root = Engine::CreateGameObject(mecha.Name() + "_dead");
    Engine::Transform& rootT = root->GetTransform();
    rootT.SetPositionAndRotation(mechaT.Position(), mechaT.Rotation());

    // A baked mesh holds the pose as plain geometry, so the wreck no longer depends on the mecha's
    // bones or animation.
    auto baked = std::make_shared<Engine::Mesh>("robot");
    skinned->BakeMesh(*baked);
    MakeStaticMesh("robot", std::move(baked), skinned->SharedMaterial(), skinned->GetTransform(), rootT);

    for (Engine::GameObject* weapon : weapons) {
        auto* renderer = weapon->GetComponentInChildren<Engine::MeshRenderer>(false);
        auto* filter = weapon->GetComponentInChildren<Engine::MeshFilter>(false);
        // A weapon without a renderer still gets an object, under its own name and with nothing to
        // draw.
        MakeStaticMesh(renderer ? renderer->Name() : weapon->Name(), filter ? filter->SharedMesh() : nullptr,
                       renderer ? renderer->SharedMaterial() : nullptr, weapon->GetTransform(), rootT);
    }
    // Hidden only once pose, materials and weapons have been read from it.
    mecha.SetActive(false);

    auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(mechaCapsule->Radius());
    capsule->SetHeight(mechaCapsule->Height());
    capsule->SetCenter(mechaCapsule->Center());
    capsule->SetDirection(mechaCapsule->Direction());
    auto* body = root->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->SetFreezeRotation(false);
    body->SetAngularDrag(6.0f);

    // The wreck tips over to its left or to its back, chosen at random.
    m_PushSeed = m_PushSeed * 1103515245u + 12345u;
    // Bit 16 of the sequence decides. From the starting seed 1 the next value is 1103527590, whose
    // bit 16 is 0, so the first wreck falls to its left.
    const bool toBack = ((m_PushSeed >> 16) & 1u) != 0;
    const Engine::Vector3 away = toBack ? rootT.Forward() * -1.0f : rootT.Right() * -1.0f;
    const Engine::Vector3 push = away.Normalized() * c_PushStrength;
    body->AddForceAtPosition(push, rootT.Position() + Engine::Vector3(0.0f, c_PushHeight, 0.0f),
                             Engine::ForceMode::VelocityChange);
    // The starting radius is kept because each shrink step is worked out from it, not from the
    // radius of the frame before.
    deadObjects.push_back(DeadObject{0.0f, root, false, capsule->Radius()});
    return root;
}

void GfxMechaDeath::UpdateDeadObject()
{
    const float dt = Engine::Time::DeltaTime();
    for (DeadObject& dead : deadObjects) {
        dead.deadTime += dt;
        // Null once the engine has destroyed the wreck; its record still ages and is dropped on
        // time.
        Engine::GameObject* wreck = dead.deadObj.Get();
        if (dead.deadTime > c_FreezeTime) {
            if (wreck) {
                // The body stops before its capsule is switched off, otherwise gravity would pull
                // the wreck through the ground.
                if (auto* body = wreck->GetComponent<Engine::Rigidbody>())
                    body->SetKinematic(true);
                if (auto* capsule = wreck->GetComponent<Engine::CapsuleCollider>())
                    capsule->SetEnabled(false);
            }
            dead.realDead = true;
        } else if (dead.deadTime > c_SettleStart && wreck) {
            // Goes linearly from the full radius to 0.3 of it: at 2.5 seconds the factor is 1 -
            // 0.7 * 0.5 = 0.65.
            if (auto* capsule = wreck->GetComponent<Engine::CapsuleCollider>())
                capsule->SetRadius(dead.initRadius *
                                   (1.0f + (c_FinalRadiusScale - 1.0f) * (dead.deadTime - c_SettleStart)));
        }
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(deadObjects, [](const DeadObject& dead) { return dead.realDead; });
}

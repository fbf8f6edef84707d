/*
 * Prepares a model copy for display in three separate steps that keep no state between calls:
 * choosing the clip, pruning and relayering the children, and resetting the local transform. Each
 * step changes only the copy it is given and reports nothing back, so a missing animation or child
 * passes silently.
 */
#include "frontend/bag/AvatarModel.h"

#include <string>
#include <vector>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"

namespace AvatarModel {

void SetStand(Engine::GameObject& copy, const char* stand)
{
    if (auto* animation = copy.GetComponent<Engine::Animation>()) {
        // A null name skips the lookup. Either way SetClip still runs, so a clip set earlier does
        // not survive a failed lookup.
        Engine::AnimationState* state = stand ? ResourceSystem::PrepareAnimation(&copy, stand) : nullptr;
        animation->SetClip(state ? state->Clip() : nullptr);
    }
}

void StripToLayer(Engine::GameObject& copy, int layer)
{
    // Every direct child once, from a list taken first, so a destroyed child skips none.
    std::vector<Engine::ObjectRef<Engine::GameObject>> children;
    for (Engine::Transform* child : copy.GetTransform().Children())
        children.emplace_back(&child->GetGameObject());
    for (const auto& ref : children) {
        Engine::GameObject* child = ref.Get();
        if (!child)
            continue;
        // Names are compared exactly and on direct children only; a deeper "Quad" goes only when
        // its parent does.
        const std::string& name = child->Name();
        if (name == "Quad" || name == "Camera" || name == "shadowSimple")
            Engine::DestroyNow(child);
        else if (layer >= 0)
            child->SetLayer(layer);
    }
    if (layer >= 0)
        copy.SetLayer(layer);
}

void Place(Engine::GameObject& copy, float scale)
{
    Engine::Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(Engine::Vector3());
    // One factor on all three axes keeps the proportions: 1.5 gives (1.5, 1.5, 1.5).
    transform.SetLocalScale(Engine::Vector3(scale, scale, scale));
    transform.SetLocalRotation(Engine::Quaternion::Identity());
}

}

#include "Platform/Engine/Core/ComponentRegistry.h"

#include <map>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Projector.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

namespace Engine {

namespace {

std::map<std::string, ComponentType*, std::less<>>& Types()
{
    static std::map<std::string, ComponentType*, std::less<>> s_Types = [] {
        std::map<std::string, ComponentType*, std::less<>> types;
        ComponentType& transform = ComponentType::Of<Transform>();
        transform.Name = "Transform";
        types.emplace("Transform", &transform);
        // The engine's own components, so that templates can name them.
        auto add = [&]<class T>(const char* name) {
            ComponentType& type = ComponentType::Of<T>();
            type.Name = name;
            types.emplace(name, &type);
        };
        add.operator()<Animation>("Animation");
        add.operator()<Animator>("Animator");
        add.operator()<ParticleSystem>("ParticleSystem");
        add.operator()<AudioSource>("AudioSource");
        add.operator()<AudioListener>("AudioListener");
        add.operator()<MeshFilter>("MeshFilter");
        add.operator()<MeshRenderer>("MeshRenderer");
        add.operator()<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        add.operator()<SpriteRenderer>("SpriteRenderer");
        add.operator()<Projector>("Projector");
        add.operator()<Camera>("Camera");
        add.operator()<BoxCollider>("BoxCollider");
        add.operator()<SphereCollider>("SphereCollider");
        add.operator()<CapsuleCollider>("CapsuleCollider");
        add.operator()<MeshCollider>("MeshCollider");
        add.operator()<CharacterController>("CharacterController");
        add.operator()<Rigidbody>("Rigidbody");
        return types;
    }();
    return s_Types;
}

}

bool ComponentRegistry::Add(std::string name, ComponentType& type)
{
    if (name.empty()) {
        Console::LogError("ComponentRegistry: a component type needs a name");
        return false;
    }
    auto& types = Types();
    auto it = types.find(name);
    if (it != types.end()) {
        if (it->second == &type)
            return true;
        Console::LogError("ComponentRegistry: the name " + name + " is taken by another component type");
        return false;
    }
    // The first name a type is registered under is the one it reports.
    if (type.Name == Detail::DemangledName(*type.Info))
        type.Name = name;
    types.emplace(std::move(name), &type);
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name)
{
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& entry : Types())
        names.push_back(entry.first);
    return names;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name)
{
    const ComponentType* type = Find(name);
    if (!type || !type->Create || type->Info == &typeid(Transform))
        return nullptr;
    std::unique_ptr<Component> component = type->Create();
    Detail::AttachType(*component, *type);
    return component;
}

}

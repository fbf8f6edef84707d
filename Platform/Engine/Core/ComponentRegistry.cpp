/*
 * Keeps one map, shared by the whole program, from names to component type descriptors: Add fills
 * it, and Find, Names and Create read it. The map points at the descriptors that ComponentType::Of
 * makes and owns none of them. Create goes through Find, so lookup and creation agree on what a
 * name means.
 */
#include "Platform/Engine/Core/ComponentRegistry.h"

#include <map>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Transform.h"

namespace Engine {

namespace {

std::map<std::string, ComponentType*, std::less<>>& Types()
{
    // Transform is entered before any other type can claim its name, so a later Add of another
    // type as "Transform" is refused.
    static std::map<std::string, ComponentType*, std::less<>> s_Types = [] {
        std::map<std::string, ComponentType*, std::less<>> types;
        ComponentType& transform = ComponentType::Of<Transform>();
        transform.Name = "Transform";
        types.emplace("Transform", &transform);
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
    // The move comes last because type.Name may still need its copy of the name above.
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
    // The transform can be found by name but not made by it; a type without a default constructor
    // has no Create.
    if (!type || !type->Create || type->Info == &typeid(Transform))
        return nullptr;
    std::unique_ptr<Component> component = type->Create();
    Detail::AttachType(*component, *type);
    return component;
}

}

#pragma once
// What the engine knows of a component class: its type name, which per-frame
// hooks it overrides (only those put it on the frame lists), how to make and
// copy one, and its methods reachable by name.  One descriptor per class,
// made on first use.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Platform/Engine/Core/MethodTable.h"

namespace Engine {

class Component;

enum ComponentHook : std::uint8_t {
    HookUpdate = 1 << 0,
    HookLateUpdate = 1 << 1,
    HookFixedUpdate = 1 << 2,
    HookStart = 1 << 3,
    HookGUI = 1 << 4,
};

struct ComponentType {
    std::string Name;
    std::uint8_t Hooks = 0;
    const std::type_info* Info = nullptr;
    std::unique_ptr<Component> (*Create)() = nullptr;
    // A copy of the authored state, for instantiation; null for types that
    // cannot be added by hand (the transform).
    std::unique_ptr<Component> (*Clone)(const Component&) = nullptr;
    MethodTable Methods;

    bool Has(ComponentHook hook) const { return (Hooks & hook) != 0; }

    template <class T>
    static ComponentType& Of();
};

namespace Detail {

// A hook counts as overridden when the class (or a base below Component)
// declares it; a hook redeclared out of reach counts as overridden too.
template <class T>
constexpr bool OverridesUpdate()
{
    if constexpr (requires { &T::OnUpdate; })
        return !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
    else
        return true;
}

template <class T>
constexpr bool OverridesLateUpdate()
{
    if constexpr (requires { &T::OnLateUpdate; })
        return !std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>;
    else
        return true;
}

template <class T>
constexpr bool OverridesFixedUpdate()
{
    if constexpr (requires { &T::OnFixedUpdate; })
        return !std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>;
    else
        return true;
}

template <class T>
constexpr bool OverridesGUI()
{
    if constexpr (requires { &T::OnGUI; })
        return !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    else
        return true;
}

template <class T>
constexpr bool OverridesStart()
{
    if constexpr (requires { &T::OnStart; })
        return !std::is_same_v<decltype(&T::OnStart), void (Component::*)()>;
    else
        return true;
}

void AttachType(Component& component, const ComponentType& type);

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& source)
{
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        auto copy = std::make_unique<T>();
        copy->CopyFieldsFrom(source);
        return copy;
    }
}

}

template <class T>
ComponentType& ComponentType::Of()
{
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Engine::Component");
    static ComponentType s_Type = [] {
        ComponentType type;
        type.Name = Detail::DemangledName(typeid(T));
        type.Info = &typeid(T);
        if constexpr (Detail::OverridesUpdate<T>())
            type.Hooks |= HookUpdate;
        if constexpr (Detail::OverridesLateUpdate<T>())
            type.Hooks |= HookLateUpdate;
        if constexpr (Detail::OverridesFixedUpdate<T>())
            type.Hooks |= HookFixedUpdate;
        if constexpr (Detail::OverridesStart<T>())
            type.Hooks |= HookStart;
        if constexpr (Detail::OverridesGUI<T>())
            type.Hooks |= HookGUI;
        if constexpr (std::is_default_constructible_v<T>) {
            type.Create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            type.Clone = &Detail::CloneComponent<T>;
        }
        if constexpr (requires(MethodTable & table) { T::DeclareMethods(table); })
            T::DeclareMethods(type.Methods);
        return type;
    }();
    return s_Type;
}

}

#pragma once
// Component types by name, so that templates and scenes can name the
// components they carry.  Any library registers its own types, once, before
// it loads a file that names them:
//
//     Engine::ComponentRegistry::Register<SceneLoader>("SceneLoader");
//
// (A static registration object in a library's own source file may be left
// out by the linker when nothing else in that file is used; registering
// from the library's start-up function is the dependable way.)

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/ComponentType.h"

namespace Engine {

class Component;

class ComponentRegistry {
public:
    // Registering the same type again under its name does nothing; a name
    // taken by another type is refused with an error line.
    template <class T>
    static bool Register(std::string name)
    {
        return Add(std::move(name), ComponentType::Of<T>());
    }

    static const ComponentType* Find(std::string_view name);
    static bool IsRegistered(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
    // A new component of the named type, not yet on any object; null for an
    // unknown name or a type that cannot be made by name.
    static std::unique_ptr<Component> Create(std::string_view name);

private:
    static bool Add(std::string name, ComponentType& type);
};

}

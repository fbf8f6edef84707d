#pragma once
// A component's reference to a widget of its own object tree, authored in a
// template as a path of child names from the owner's object ("Tip",
// "Background/Panel/Icon"; "" or "." is the owner's object itself).
//
// The path is resolved on first use, on the object the owner is on, so an
// instantiated copy finds the widget in its own tree rather than in the
// template's.  A copy keeps the path and forgets what it resolved to.  A
// reference that code sets to a given component has no path, and copies
// keep pointing at that component.

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"

namespace Ui {

template <class T>
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(const WidgetRef& other)
        : m_Path(other.m_Path)
        , m_Target(other.m_Path ? nullptr : other.m_Target.Get())
    { }
    WidgetRef& operator=(const WidgetRef& other)
    {
        if (this != &other) {
            m_Path = other.m_Path;
            m_Target = other.m_Path ? nullptr : other.m_Target.Get();
        }
        return *this;
    }

    void SetPath(std::string path)
    {
        m_Path = std::move(path);
        m_Target = nullptr;
    }
    void Set(T* target)
    {
        m_Path.reset();
        m_Target = target;
    }
    void Clear()
    {
        m_Path.reset();
        m_Target = nullptr;
    }
    // A path was authored or a component was set (it may still not resolve).
    bool IsSet() const { return m_Path.has_value() || m_Target.InstanceId() != 0; }
    const std::optional<std::string>& Path() const { return m_Path; }

    // The widget, or null when nothing is set, the path leads nowhere or the
    // object there carries no T.
    T* Resolve(const Engine::Component& owner)
    {
        if (T* target = m_Target.Get())
            return target;
        if (!m_Path || owner.IsDestroyed())
            return nullptr;
        Engine::Transform* node = (*m_Path == ".") ? &owner.GetTransform() : owner.GetTransform().Find(*m_Path);
        T* found = node ? node->GetGameObject().template GetComponent<T>() : nullptr;
        m_Target = found;
        return found;
    }

    // Reads the field as a path string; false when it is absent or of the
    // wrong kind (the reader records that error).
    bool Read(Engine::FieldReader& fields, std::string_view name)
    {
        std::string path;
        if (!fields.Read(name, path))
            return false;
        SetPath(std::move(path));
        return true;
    }

private:
    std::optional<std::string> m_Path;
    Engine::ObjectRef<T> m_Target;
};

}

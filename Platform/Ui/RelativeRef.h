#pragma once
// A component's reference to a widget near it in its object tree, authored
// in a template as a path from the owner's object in which each leading
// "../" steps up to the parent: "Tip" (a child), "../ScrollView" (a
// sibling), "../../Grid/Cell" ("" or "." is the owner's object itself).
// For the widgets of a control that sit beside the control's own object,
// where WidgetRef reaches only down.
//
// Like WidgetRef it is resolved on first use, on the object the owner is
// on, so an instantiated copy finds the widget in its own tree; a copy
// keeps the path and forgets what it resolved to, and a reference that code
// sets to a given component has no path.  A path that steps above the
// top of the tree leads nowhere.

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
class RelativeRef {
public:
    RelativeRef() = default;
    RelativeRef(const RelativeRef& other)
        : m_Path(other.m_Path)
        , m_Target(other.m_Path ? nullptr : other.m_Target.Get())
    { }
    RelativeRef& operator=(const RelativeRef& other)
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
    bool IsSet() const { return m_Path.has_value() || m_Target.InstanceId() != 0; }
    const std::optional<std::string>& Path() const { return m_Path; }

    // The object the path leads to from the owner's object, or null.
    static Engine::Transform* NodeAt(Engine::Transform& from, std::string_view path)
    {
        Engine::Transform* node = &from;
        while (path.starts_with("../") || path == "..") {
            node = node->Parent();
            if (!node)
                return nullptr;
            path.remove_prefix(path.size() >= 3 ? 3 : 2);
        }
        if (path.empty() || path == ".")
            return node;
        return node->Find(path);
    }

    // The widget, or null when nothing is set, the path leads nowhere or the
    // object there carries no T.
    T* Resolve(const Engine::Component& owner)
    {
        if (T* target = m_Target.Get())
            return target;
        if (!m_Path || owner.IsDestroyed())
            return nullptr;
        Engine::Transform* node = NodeAt(owner.GetTransform(), *m_Path);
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

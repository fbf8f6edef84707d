#pragma once
// A UI element's reference to a component on another object of its tree
// (a button's target image, a drop-down's caption): set by code, or
// authored in a template as a path from the element's own object
// ("Label", "Viewport/Content"; "" for the object itself).  A copy of the
// element keeps only the path, so a copy made from a template finds the
// copy's own child, never the template's.

#include <string>
#include <utility>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"

namespace Ui {

template <class T>
class ChildRef {
public:
    ChildRef() = default;
    ChildRef(const ChildRef& other)
        : m_Path(other.m_Path)
        , m_HasPath(other.m_HasPath)
    { }
    ChildRef& operator=(const ChildRef& other)
    {
        if (this == &other)
            return *this;
        m_Path = other.m_Path;
        m_HasPath = other.m_HasPath;
        m_Target = {};
        return *this;
    }

    void Set(T* target)
    {
        m_Target = target;
        m_HasPath = false;
    }
    void SetPath(std::string path)
    {
        m_Path = std::move(path);
        m_HasPath = true;
        m_Target = {};
    }
    const std::string& Path() const { return m_Path; }

    // The target, found by path from `owner` on first use; null when it is
    // gone or the path names nothing.
    T* Get(const Engine::Component& owner) const
    {
        if (T* target = m_Target.Get())
            return target;
        if (!m_HasPath)
            return nullptr;
        Engine::Transform* found = m_Path.empty() ? &owner.GetTransform() : owner.GetTransform().Find(m_Path);
        T* target = found ? found->GetGameObject().GetComponent<T>() : nullptr;
        m_Target = target;
        return target;
    }

private:
    std::string m_Path;
    bool m_HasPath = false;
    mutable Engine::ObjectRef<T> m_Target;
};

}

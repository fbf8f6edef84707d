#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and
// its components.  Objects are made by Engine::CreateGameObject or by
// instantiating a template, and owned by the engine; code keeps a pointer
// for as long as the object lives, or an ObjectRef across frames.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"

namespace Engine {

class ObjectTemplate;
class GameObject;
void KeepAcrossSceneLoads(GameObject& object);

namespace Detail {
Component* AddComponentToObject(GameObject& object, std::unique_ptr<Component> component);
}

class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    // 0 to 31; other values are refused with an error line.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // False for the objects of a template, which take no part in frames.
    bool IsInScene() const { return m_InScene; }
    // Destruction has been asked for, to take effect at the end of the frame.
    bool IsDestroyPending() const { return m_PendingDestroy; }
    bool IsKeptAcrossSceneLoads() const;

    Transform& GetTransform() { return *m_Transform; }
    const Transform& GetTransform() const { return *m_Transform; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Through the component registry; null, with an error line, for an
    // unknown type name.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into a list the caller keeps (cleared first), so that a
    // caller asking every frame allocates nothing once the list has grown.
    template <class T>
    void GetComponents(std::vector<T*>& found) const;
    // This object first, then its descendants depth first, each in
    // component order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into a list the caller keeps (cleared first).
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Every live component, the transform first.
    std::vector<Component*> Components() const;
    // Calls visit(Component&) on each live component, in the order of
    // Components(), while it returns true, without making the list: the
    // components that a visit adds are not visited, and one destroyed before
    // its turn is skipped (a frame closes the slots of destroyed components
    // only at its end).  A visit that may destroy this object returns false
    // once it has.
    template <class Visit>
    void VisitComponents(Visit&& visit) const;
    std::size_t ComponentCount() const;

    // Calls the named method on every component that has one, with one
    // argument.  True when some component has it; without one, an error
    // line is written unless the options say a receiver is not needed.
    bool SendMessage(std::string_view method, const std::any& argument = {},
                     MessageOptions options = MessageOptions::RequireReceiver);
    // This object and every descendant active in the hierarchy.
    bool BroadcastMessage(std::string_view method, const std::any& argument = {},
                          MessageOptions options = MessageOptions::RequireReceiver);
    // This object and each of its ancestors.
    bool SendMessageUpwards(std::string_view method, const std::any& argument = {},
                            MessageOptions options = MessageOptions::RequireReceiver);

    // The first object active in the hierarchy with that name, searching
    // root by root, depth first.  A name with "/" is a path from a root
    // ("Root/Panel/Button", a leading "/" allowed).
    static GameObject* FindActive(std::string_view nameOrPath);
    // The first active object with the tag, and all of them, in the same
    // order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

private:
    friend class Detail::World;
    friend class Transform;
    friend class ObjectTemplate;
    friend void KeepAcrossSceneLoads(GameObject& object);
    friend Component* Detail::AddComponentToObject(GameObject& object, std::unique_ptr<Component> component);

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    bool SkippedInChildSearch(bool includeInactive) const
    {
        if (includeInactive)
            return false;
        return m_InScene ? !m_ActiveInHierarchy : !m_ActiveSelf;
    }
    bool DeliverMessage(std::string_view method, const std::any& argument);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_InScene = false;
    bool m_Kept = false;
    bool m_Destroying = false;
    bool m_PendingDestroy = false;
    bool m_Visible = false;
    // Component slots emptied by destruction, closed up at the end of the frame.
    bool m_HasHoles = false;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::size_t m_StorageSlot = 0;
};

namespace Detail {

// The component as a T, or null: an exact type match needs no dynamic cast,
// and for a final T nothing else can match.
template <class T>
T* ComponentAs(Component* component)
{
    if (&component->Type() == &ComponentType::Of<T>())
        return static_cast<T*>(component);
    if constexpr (std::is_final_v<T>)
        return nullptr;
    else
        return dynamic_cast<T*>(component);
}

}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args)
{
    static_assert(!std::is_same_v<T, Transform>, "every object has its transform already");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Detail::AttachType(*component, ComponentType::Of<T>());
    return Detail::AddComponentToObject(*this, std::move(component)) ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const
{
    if constexpr (std::is_same_v<T, Transform>) {
        return m_Transform;
    } else {
        for (const auto& component : m_Components) {
            if (!component || component->IsDestroyed())
                continue;
            if (T* typed = Detail::ComponentAs<T>(component.get()))
                return typed;
        }
        return nullptr;
    }
}

template <class T>
T* GameObject::GetOrAddComponent()
{
    if (T* existing = GetComponent<T>())
        return existing;
    return AddComponent<T>();
}

template <class Visit>
void GameObject::VisitComponents(Visit&& visit) const
{
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count && i < m_Components.size(); ++i) {
        Component* component = m_Components[i].get();
        if (component && !component->IsDestroyed() && !visit(*component))
            return;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const
{
    found.clear();
    for (const auto& component : m_Components) {
        if (!component || component->IsDestroyed())
            continue;
        if (T* typed = Detail::ComponentAs<T>(component.get()))
            found.push_back(typed);
    }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const
{
    if (SkippedInChildSearch(includeInactive))
        return;
    for (const auto& component : m_Components) {
        if (!component || component->IsDestroyed())
            continue;
        if (T* typed = Detail::ComponentAs<T>(component.get()))
            found.push_back(typed);
    }
    for (int i = 0; i < m_Transform->ChildCount(); ++i)
        m_Transform->GetChild(i)->GetGameObject().CollectInChildren(found, includeInactive);
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const
{
    if (SkippedInChildSearch(includeInactive))
        return nullptr;
    for (const auto& component : m_Components) {
        if (!component || component->IsDestroyed())
            continue;
        if (T* typed = Detail::ComponentAs<T>(component.get()))
            return typed;
    }
    for (int i = 0; i < m_Transform->ChildCount(); ++i) {
        if (T* typed = m_Transform->GetChild(i)->GetGameObject().template FindInChildren<T>(includeInactive))
            return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    return FindInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const
{
    found.clear();
    CollectInChildren(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* node = m_Transform; node; node = node->Parent())
        if (T* found = node->GetGameObject().template GetComponent<T>())
            return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
    return m_GameObject->GetComponent<T>();
}

}

/*
 * Implements the non-template part of a scene object: adding components by type name, changing its
 * layer and active flag, sending messages by method name, and finding active objects by name, path
 * or tag. Component look-ups skip empty slots and destroyed components, since both can remain in
 * m_Components for a while. Changes that concern the scene go on to Detail::World, whose list of
 * roots is also where the searches start. Broadcast and upward messages first gather instance ids
 * and then look each object up again before delivery, because a receiver may change the hierarchy
 * on the way.
 */
#include "Platform/Engine/Core/GameObject.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/LayerChange.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

namespace Detail {

namespace {
// One listener for the whole program; it stays null until set, so SetLayer tests it before the
// call.
LayerChangeListener g_LayerChangeListener = nullptr;
}

void SetLayerChangeListener(LayerChangeListener listener) { g_LayerChangeListener = listener; }

Component* AddComponentToObject(GameObject& object, std::unique_ptr<Component> component)
{
    // An object outside a scene, such as one of a template, just stores the component. One in a
    // scene, or already destroyed, is left to the world.
    if (!object.IsInScene() && !object.IsDestroyed())
        return object.Attach(std::move(component));
    return World::Instance().AddComponent(object, std::move(component));
}

}

GameObject::GameObject(std::string name)
    : m_Name(std::move(name))
{ }

GameObject::~GameObject() = default;

// Takes ownership; the component must not be null. The returned pointer stays valid when
// m_Components grows, since the vector moves the owning pointers and not the components.
Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    component->m_GameObject = this;
    m_Components.push_back(std::move(component));
    return m_Components.back().get();
}

// Clearing the tag gives "Untagged", so CompareTag("Untagged") also matches an object whose tag
// was cleared.
void GameObject::SetTag(std::string tag) { m_Tag = tag.empty() ? std::string("Untagged") : std::move(tag); }

void GameObject::SetLayer(int layer)
{
    // LayerMask::GetMask turns a layer into the bit 1u << layer, so 31 is the highest that fits in
    // 32 bits. A refused value leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        Console::LogError("SetLayer '" + m_Name + "': a layer is 0 to 31, got " + std::to_string(layer));
        return;
    }
    if (layer == m_Layer)
        return;
    // Stored before the listener is called, so that it reads the new layer from the object.
    // Setting the same layer again returns above and tells nobody.
    m_Layer = layer;
    if (Detail::g_LayerChangeListener)
        Detail::g_LayerChangeListener(*this);
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active || IsDestroyed())
        return;
    // The flag changes first, so that the world refreshes the hierarchy from the new value.
    m_ActiveSelf = active;
    Detail::World::Instance().RefreshHierarchy(*this);
}

// Only the flag of the root counts: a child under a kept root is kept whatever its own m_Kept
// says.
bool GameObject::IsKeptAcrossSceneLoads() const { return m_Transform->Root().GetGameObject().m_Kept; }

Component* GameObject::AddComponent(std::string_view typeName)
{
    if (typeName == "Transform") {
        Console::LogError("AddComponent Transform to '" + m_Name + "': every object has its transform already");
        return nullptr;
    }
    std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
    if (!component) {
        Console::LogError("AddComponent to '" + m_Name + "': unknown component type " + std::string(typeName));
        return nullptr;
    }
    return Detail::AddComponentToObject(*this, std::move(component));
}

// Compares the exact type name, so a base type's name does not find a derived component, unlike
// GetComponent<T>.
Component* GameObject::GetComponent(std::string_view typeName) const
{
    for (const auto& component : m_Components)
        if (component && !component->IsDestroyed() && component->TypeName() == typeName)
            return component.get();
    return nullptr;
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> all;
    all.reserve(m_Components.size());
    for (const auto& component : m_Components)
        if (component && !component->IsDestroyed())
            all.push_back(component.get());
    return all;
}

std::size_t GameObject::ComponentCount() const
{
    std::size_t count = 0;
    for (const auto& component : m_Components)
        if (component && !component->IsDestroyed())
            ++count;
    return count;
}

bool GameObject::DeliverMessage(std::string_view method, const std::any& argument)
{
    bool received = false;
    // Indexing: a receiver may add components to the object.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        // Fetched afresh on each pass, because an added component may reallocate the vector. The
        // size is read again too, so components added by a receiver get this message as well,
        // unlike in VisitComponents.
        Component* component = m_Components[i].get();
        if (!component || component->IsDestroyed())
            continue;
        std::string error;
        MethodCallResult result = component->CallMethod(method, argument, &error);
        if (result == MethodCallResult::NoSuchMethod || result == MethodCallResult::Destroyed)
            continue;
        // A method that refuses the argument still counts as a receiver, so the caller writes no
        // "has no receiver" line on top of the error below.
        received = true;
        if (result == MethodCallResult::WrongArgument)
            Console::LogError("SendMessage to " + component->TypeName() + " of '" + m_Name + "': " + error);
    }
    return received;
}

namespace {

void ReportNoReceiver(std::string_view method, const std::string& name, MessageOptions options)
{
    if (options == MessageOptions::RequireReceiver)
        Console::LogError("SendMessage " + std::string(method) + " to '" + name + "' has no receiver");
}

}

bool GameObject::SendMessage(std::string_view method, const std::any& argument, MessageOptions options)
{
    if (IsDestroyed())
        return false;
    bool received = DeliverMessage(method, argument);
    if (!received)
        ReportNoReceiver(method, m_Name, options);
    return received;
}

bool GameObject::BroadcastMessage(std::string_view method, const std::any& argument, MessageOptions options)
{
    if (IsDestroyed())
        return false;
    std::vector<int> targets;
    // The lambda takes itself as a parameter in order to recurse. The top object is exempt from
    // the active test, so a broadcast reaches it even when inactive; an inactive descendant cuts
    // off its whole subtree.
    auto collect = [&](auto& self, GameObject& object, bool isTop) -> void {
        if (!isTop && !object.ActiveInHierarchy())
            return;
        targets.push_back(object.InstanceId());
        for (Transform* child : object.m_Transform->Children())
            self(self, child->GetGameObject(), false);
    };
    collect(collect, *this, true);
    bool received = false;
    // An id that no longer leads to a game object is skipped, where a kept pointer could dangle.
    // DeliverMessage stands left of the || so that it runs for each target, even after one has
    // received the message.
    for (int id : targets)
        if (auto* object = dynamic_cast<GameObject*>(Object::FindByInstanceId(id)))
            received = object->DeliverMessage(method, argument) || received;
    if (!received)
        ReportNoReceiver(method, m_Name, options);
    return received;
}

bool GameObject::SendMessageUpwards(std::string_view method, const std::any& argument, MessageOptions options)
{
    if (IsDestroyed())
        return false;
    std::vector<int> targets;
    // Starts at this object and ends after the root, whose parent is null. Active state is not
    // tested here.
    for (Transform* node = m_Transform; node; node = node->Parent())
        targets.push_back(node->GetGameObject().InstanceId());
    bool received = false;
    for (int id : targets)
        if (auto* object = dynamic_cast<GameObject*>(Object::FindByInstanceId(id)))
            received = object->DeliverMessage(method, argument) || received;
    if (!received)
        ReportNoReceiver(method, m_Name, options);
    return received;
}

namespace {

// Tests a parent before its children; an inactive object hides everything below it.
GameObject* FindActiveIn(GameObject& object, std::string_view name)
{
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (Transform* child : object.GetTransform().Children())
        if (GameObject* found = FindActiveIn(child->GetGameObject(), name))
            return found;
    return nullptr;
}

// The result says whether to go on: an inactive object gives true, so its siblings are still
// visited, while a false from visit ends the whole walk.
template <class Visit>
bool VisitActive(GameObject& object, Visit& visit)
{
    if (!object.ActiveInHierarchy())
        return true;
    if (!visit(object))
        return false;
    for (Transform* child : object.GetTransform().Children())
        if (!VisitActive(child->GetGameObject(), visit))
            return false;
    return true;
}

}

GameObject* GameObject::FindActive(std::string_view nameOrPath)
{
    const auto& roots = Detail::World::Instance().Roots();
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* root : roots)
            if (GameObject* found = FindActiveIn(*root, nameOrPath))
                return found;
        return nullptr;
    }
    std::string_view path = nameOrPath;
    // front() is valid because a "/" was found, so the path is not empty.
    if (path.front() == '/')
        path.remove_prefix(1);
    // "/Root/Panel/Button" has become "Root/Panel/Button": slash is 4, rootName "Root" and rest
    // "Panel/Button". For "/Root" no slash is left, so rootName is the whole path and rest is
    // empty.
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Roots may share a name, so a root without a matching active object below it does not end the
    // search.
    for (GameObject* root : roots) {
        if (root->Name() != rootName || !root->ActiveInHierarchy())
            continue;
        Transform* found = root->GetTransform().Find(rest);
        if (found && found->GetGameObject().ActiveInHierarchy())
            return &found->GetGameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    GameObject* found = nullptr;
    // Returning false stops VisitActive, which in turn breaks the loop over the roots at the first
    // match.
    auto visit = [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
            return false;
        }
        return true;
    };
    for (GameObject* root : Detail::World::Instance().Roots())
        if (!VisitActive(*root, visit))
            break;
    return found;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    // Returns true even on a match, so the walk covers all active objects.
    auto visit = [&](GameObject& object) {
        if (object.CompareTag(tag))
            found.push_back(&object);
        return true;
    };
    for (GameObject* root : Detail::World::Instance().Roots())
        VisitActive(*root, visit);
    return found;
}

}

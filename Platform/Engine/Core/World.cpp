/*
 * Owns the scene's objects, runs their components' hooks and drives the frame. Activation,
 * creation and destruction all meet in SyncLifecycle, which compares the state a component should
 * have with the one it has, calls the hooks between them and keeps the per-hook frame lists in
 * step. RunFrame goes from the clock and pending starts through fixed steps, updates, timed calls,
 * late updates and GUI to the end of the frame. Hooks may change the world while it is being
 * walked, so removals leave holes, queued work is held by instance id, and destroyed objects wait
 * in a graveyard until CompactAll.
 */
#include "Platform/Engine/Core/World.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/EngineSubsystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"

namespace Engine::Detail {

namespace {

// Waits and due times within this much of a frame's time count as reached,
// so that summed float deltas do not push them a frame late.
constexpr double kTimeTolerance = 1e-6;
// Bound on the hook calls one lifecycle change may cause on one component.
constexpr int kLifecycleSettleLimit = 8;

template <class T>
T* LiveById(int id)
{
    // Null when the lookup finds nothing or finds an object of another type, so callers need only
    // one test.
    return dynamic_cast<T*>(Object::FindByInstanceId(id));
}

// The standard heap functions keep the largest element in front; ordering by "later" puts the
// earliest call there. Among equal due times the lower sequence number wins, so calls due together
// run in the order they were made.
bool TimedLater(const auto& a, const auto& b)
{
    if (a.Due != b.Due)
        return a.Due > b.Due;
    return a.Sequence > b.Sequence;
}

}

void LogHookException(const Component& component, const char* hookName, const char* what)
{
    Console::LogError(std::string("Exception in ") + component.TypeName() + "." + hookName + " of '" +
                      component.Name() + "': " + what);
}

void FrameList::Add(Component* component, std::int32_t& slot)
{
    // A slot of zero or more means the component is already listed, so adding twice does no harm.
    // RunStarts relies on this when OnStart has switched its own component off and on again.
    if (slot >= 0)
        return;
    slot = static_cast<std::int32_t>(m_Items.size());
    m_Items.push_back(component);
}

void FrameList::Remove(std::int32_t& slot)
{
    if (slot < 0)
        return;
    // Leaves a hole instead of erasing, so the slots remembered by the other components stay right
    // and a hook can remove entries while the list is being run.
    m_Items[static_cast<std::size_t>(slot)] = nullptr;
    ++m_Holes;
    slot = -1;
}

template <class SlotOf>
void FrameList::Compact(SlotOf slotOf)
{
    if (m_Holes == 0)
        return;
    // Moves the entries down in their order and tells each component its new slot: [A, hole, B]
    // becomes [A, B], and B's slot goes from 2 to 1.
    std::size_t kept = 0;
    for (Component* component : m_Items) {
        if (!component)
            continue;
        slotOf(*component) = static_cast<std::int32_t>(kept);
        m_Items[kept++] = component;
    }
    m_Items.resize(kept);
    m_Holes = 0;
}

// Never destroyed: at exit, objects still in the scene are left to the
// operating system rather than torn down after the statics they use.
World& World::Instance()
{
    // A function-local static, so the setup runs once, at the first call.
    static World* s_World = [] {
        // The registry names the built-in transform type.
        ComponentRegistry::IsRegistered("Transform");
        return new World();
    }();
    return *s_World;
}

// ---- objects -------------------------------------------------------------

std::unique_ptr<GameObject> World::NewDetachedObject(std::string name)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    auto transform = std::make_unique<Transform>();
    AttachType(*transform, ComponentType::Of<Transform>());
    // The plain pointer stays valid after the move below, since only the ownership of the
    // transform changes hands.
    object->m_Transform = transform.get();
    object->Attach(std::move(transform));
    return object;
}

void World::MarkDetachedDestroyed(GameObject& object)
{
    // Marks without calling hooks. SyncLifecycle ignores objects outside the scene, so it has
    // created and enabled nothing here that would need an OnDisable or OnDestroy.
    for (auto& component : object.m_Components)
        if (component)
            component->MarkDestroyed();
    object.MarkDestroyed();
}

GameObject* World::CreateSceneObject(std::string name)
{
    std::vector<std::unique_ptr<GameObject>> tree;
    tree.push_back(NewDetachedObject(std::move(name)));
    return AdoptTree(std::move(tree), nullptr);
}

GameObject* World::AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, Transform* parent)
{
    if (objects.empty())
        return nullptr;
    // The first object must be the top of the tree, with the others already linked below it; only
    // this one is attached to the parent or the roots.
    GameObject* root = objects.front().get();
    for (auto& object : objects) {
        object->m_InScene = true;
        // Each object knows its index in m_Objects, which lets TakeFromStorage remove it without a
        // search.
        object->m_StorageSlot = m_Objects.size();
        m_Objects.push_back(std::move(object));
    }
    if (parent) {
        root->m_Transform->m_Parent = parent;
        parent->m_Children.push_back(root->m_Transform);
        // Counts in whatever the subtree already carries, so it needs the parent link set above.
        root->m_Transform->JoinParentsCount();
    } else {
        AddRoot(*root, false);
    }
    // Hooks first run here, after the whole tree is stored and linked, so they can already reach
    // the objects of the tree.
    RefreshHierarchy(*root);
    return root;
}

Component* World::AddComponent(GameObject& object, std::unique_ptr<Component> component)
{
    // On refusal the component is freed with the parameter that owns it, and the caller gets null.
    if (object.IsDestroyed() || object.m_Destroying) {
        Console::LogError("AddComponent " + component->TypeName() + " to '" + object.Name() +
                          "': the object is destroyed");
        return nullptr;
    }
    Component* added = object.Attach(std::move(component));
    // On an active scene object OnCreate and, if the component is enabled, OnEnable run before the
    // caller gets the pointer. In a template nothing runs yet.
    SyncLifecycle(*added);
    return added;
}

void World::AddRoot(GameObject& object, bool kept)
{
    object.m_Kept = kept;
    m_Roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object)
{
    // Recent roots are the likeliest to go: search from the back.
    for (std::size_t i = m_Roots.size(); i-- > 0;) {
        if (m_Roots[i] == &object) {
            m_Roots.erase(m_Roots.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void World::MarkHoles(GameObject& object)
{
    // The flag keeps the object from being queued twice before CompactAll. The id is stored, not
    // the pointer, because the object itself may be gone by then.
    if (!object.m_HasHoles) {
        object.m_HasHoles = true;
        m_ObjectsWithHoles.push_back(object.InstanceId());
    }
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out)
{
    // Parents come before their children, and DestroyNow runs its hooks in this order.
    out.push_back(&object);
    for (Transform* child : object.m_Transform->m_Children)
        CollectSubtree(child->GetGameObject(), out);
}

// ---- lifecycle -----------------------------------------------------------

void World::SyncLifecycle(Component& component)
{
    GameObject& object = *component.m_GameObject;
    if (!object.m_InScene)
        return;
    // Each round makes at most one hook call and then looks at the state afresh, since the hook
    // may have changed it. A new enabled component on an active object gets OnCreate in round 0
    // and OnEnable in round 1, and round 2 finds nothing left to do. The limit stops a component
    // whose hooks keep switching it on and off.
    for (int step = 0; step < kLifecycleSettleLimit; ++step) {
        bool objectActive = object.m_ActiveInHierarchy && !object.m_Destroying;
        // Creation asks only for an active object, so a disabled component gets OnCreate too, but
        // no OnEnable until it is enabled. The flag is set before the call so that a nested
        // SyncLifecycle does not create it again.
        if (objectActive && !component.m_Created && !component.m_Destroying) {
            component.m_Created = true;
            CallHook(component, "OnCreate", [&] { component.OnCreate(); });
            continue;
        }
        bool shouldLive = objectActive && component.m_Enabled && component.m_Created && !component.m_Destroying;
        if (shouldLive == component.m_Live)
            return;
        if (shouldLive) {
            // The state and the lists change before the hook runs, so a hook that switches the
            // component off again finds everything in step.
            component.m_Live = true;
            Register(component);
            CallHook(component, "OnEnable", [&] { component.OnEnable(); });
        } else {
            component.m_Live = false;
            Unregister(component);
            CallHook(component, "OnDisable", [&] { component.OnDisable(); });
        }
    }
}

void World::Register(Component& component)
{
    // OnStart comes once in a component's life; when it is enabled again later it goes straight
    // back to the frame lists.
    if (component.m_Started) {
        AddToFrameLists(component);
        return;
    }
    // Without an OnStart there is nothing to wait for, so the component can take part in the frame
    // at once.
    if (!component.Type().Has(HookStart)) {
        component.m_Started = true;
        AddToFrameLists(component);
        return;
    }
    // Stays out of the frame lists until RunStarts has called OnStart. The flag keeps a component
    // that is switched off and on before then from being queued twice.
    if (!component.m_StartPending) {
        component.m_StartPending = true;
        m_StartPending.push_back(component.InstanceId());
    }
}

void World::AddToFrameLists(Component& component)
{
    const ComponentType& type = component.Type();
    if (type.Has(HookUpdate))
        m_UpdateList.Add(&component, component.m_UpdateSlot);
    if (type.Has(HookLateUpdate))
        m_LateUpdateList.Add(&component, component.m_LateUpdateSlot);
    if (type.Has(HookFixedUpdate))
        m_FixedUpdateList.Add(&component, component.m_FixedUpdateSlot);
    if (type.Has(HookGUI))
        m_GuiList.Add(&component, component.m_GuiSlot);
}

void World::Unregister(Component& component)
{
    // Removing from a list the component is not in does nothing, so its hooks need not be checked.
    // A pending start stays queued, and RunStarts passes over it if the component is not live by
    // then.
    m_UpdateList.Remove(component.m_UpdateSlot);
    m_LateUpdateList.Remove(component.m_LateUpdateSlot);
    m_FixedUpdateList.Remove(component.m_FixedUpdateSlot);
    m_GuiList.Remove(component.m_GuiSlot);
}

void World::RefreshHierarchy(GameObject& top)
{
    if (!top.m_InScene)
        return;
    // The kept list, taken for this call: a hook below that changes the
    // hierarchy again finds it taken and lists into one of its own.
    std::vector<GameObject*> changed = std::move(m_Changed);
    changed.clear();
    auto visit = [&](auto& self, GameObject& object, bool parentActive) -> void {
        bool active = parentActive && object.m_ActiveSelf && !object.m_Destroying;
        // Where the result does not change, nothing below can change either, so the walk stops
        // there. Under an inactive parent, switching a child's own flag on changes nothing yet.
        if (active == object.m_ActiveInHierarchy)
            return;
        object.m_ActiveInHierarchy = active;
        changed.push_back(&object);
        for (Transform* child : object.m_Transform->m_Children)
            self(self, child->GetGameObject(), active);
    };
    Transform* parent = top.m_Transform->m_Parent;
    visit(visit, top, parent ? parent->GetGameObject().m_ActiveInHierarchy : true);

    // Hooks run only after all the flags are set, so none of them sees a half-updated tree. An
    // object destroyed by an earlier hook is still in the graveyard, so its pointer can be asked.
    for (GameObject* object : changed) {
        if (object->IsDestroyed())
            continue;
        // Indexing, not iterating: hooks may add components to the object.
        for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
            Component* component = object->m_Components[i].get();
            if (!component || component->IsDestroyed())
                continue;
            // Reads the flag again instead of using the value from the walk, because an earlier
            // hook may have switched the object back on.
            if (!object->m_ActiveInHierarchy)
                m_Routines.StopAllOf(*component);
            SyncLifecycle(*component);
        }
    }
    changed.clear();
    // Hands the memory back so that the next refresh need not allocate.
    m_Changed = std::move(changed);
}

// ---- destruction ---------------------------------------------------------

void World::Bury(std::unique_ptr<Object> object) { m_Graveyard.push_back(std::move(object)); }

std::unique_ptr<GameObject> World::TakeFromStorage(GameObject& object)
{
    std::size_t slot = object.m_StorageSlot;
    std::unique_ptr<GameObject> taken = std::move(m_Objects[slot]);
    // The last object fills the gap and learns its new slot: taking slot 1 of 4 moves the object
    // from slot 3 to 1. The test avoids moving the last object onto itself. The order of m_Objects
    // therefore means nothing.
    if (slot + 1 != m_Objects.size()) {
        m_Objects[slot] = std::move(m_Objects.back());
        m_Objects[slot]->m_StorageSlot = slot;
    }
    m_Objects.pop_back();
    return taken;
}

void World::DestroyNow(GameObject& object)
{
    if (object.IsDestroyed() || object.m_Destroying)
        return;
    if (!object.m_InScene) {
        Console::LogError("Destroy '" + object.Name() + "': an object of a template is destroyed with its template");
        return;
    }
    std::vector<GameObject*> doomed;
    std::size_t handled = 0;
    CollectSubtree(object, doomed);
    // Hooks may hang new children under doomed objects; those go too.
    while (handled < doomed.size()) {
        std::size_t end = doomed.size();
        // The whole round is marked before any hook runs. SetParent and AddComponent then refuse
        // these objects, and a nested DestroyNow on one of them returns at once.
        for (std::size_t i = handled; i < end; ++i) {
            doomed[i]->m_Destroying = true;
            doomed[i]->m_ActiveInHierarchy = false;
        }
        // With the objects now inactive, SyncLifecycle takes each live component out of the frame
        // lists and calls OnDisable. This is done for the whole round before the first OnDestroy.
        for (std::size_t i = handled; i < end; ++i) {
            GameObject* victim = doomed[i];
            for (std::size_t c = 0; c < victim->m_Components.size(); ++c) {
                Component* component = victim->m_Components[c].get();
                if (!component || component->IsDestroyed())
                    continue;
                m_Routines.StopAllOf(*component);
                SyncLifecycle(*component);
            }
        }
        for (std::size_t i = handled; i < end; ++i) {
            GameObject* victim = doomed[i];
            for (std::size_t c = 0; c < victim->m_Components.size(); ++c) {
                Component* component = victim->m_Components[c].get();
                if (!component || component->IsDestroyed() || component->m_Destroying)
                    continue;
                component->m_Destroying = true;
                // A component that never got OnCreate gets no OnDestroy either.
                if (component->m_Created)
                    CallHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
                // Stopped once more, as the hooks may have started new routines.
                m_Routines.StopAllOf(*component);
            }
        }
        handled = end;
        // Collects the tree again and takes only what is not yet marked, so the next round handles
        // just the newcomers. The loop ends when a round brings none.
        std::vector<GameObject*> again;
        CollectSubtree(object, again);
        for (GameObject* candidate : again)
            if (!candidate->m_Destroying)
                doomed.push_back(candidate);
    }

    Transform& transform = *object.m_Transform;
    // Needs the parent link, so it comes before the unlinking below. Only the top leaves the
    // counts, for it carries the total of everything under it.
    transform.LeaveParentsCount();
    if (transform.m_Parent)
        transform.m_Parent->RemoveChild(&transform);
    else
        RemoveRoot(object);
    transform.m_Parent = nullptr;

    // No hook has been missed by now, so the objects can leave storage. They are marked destroyed
    // but keep their memory in the graveyard, because callers further up may still hold pointers
    // to them.
    for (GameObject* victim : doomed) {
        for (auto& component : victim->m_Components)
            if (component && !component->IsDestroyed())
                component->MarkDestroyed();
        victim->MarkDestroyed();
        Bury(TakeFromStorage(*victim));
    }
}

void World::DestroyNow(Component& component)
{
    if (component.IsDestroyed() || component.m_Destroying)
        return;
    GameObject& object = *component.m_GameObject;
    // An object cannot do without its transform: m_Transform is used throughout without a null
    // test.
    if (&component == object.m_Transform) {
        Console::LogError("Destroy: the transform of '" + object.Name() + "' goes only with its object");
        return;
    }
    if (!object.m_InScene) {
        Console::LogError("Destroy: a component of template object '" + object.Name() +
                          "' goes only with its template");
        return;
    }
    // Set before the sync, so that SyncLifecycle cannot create the component at this point and
    // brings a live one to OnDisable.
    component.m_Destroying = true;
    m_Routines.StopAllOf(component);
    SyncLifecycle(component);
    if (component.m_Created)
        CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    m_Routines.StopAllOf(component);
    component.MarkDestroyed();
    for (auto& slot : object.m_Components) {
        if (slot.get() == &component) {
            // Moving the component out leaves a null slot, so loops that index m_Components keep
            // their place. CompactAll closes the gap later.
            Bury(std::move(slot));
            MarkHoles(object);
            break;
        }
    }
}

void World::DestroyLater(GameObject& object, float delay)
{
    if (object.IsDestroyed() || object.m_Destroying)
        return;
    if (!object.m_InScene) {
        Console::LogError("Destroy '" + object.Name() + "': an object of a template is destroyed with its template");
        return;
    }
    // A positive delay runs on game time. Zero, negative and NaN delays fail this test and lead to
    // destruction at the end of the frame.
    if (delay > 0.0f) {
        PushTimed(MakeTimed(delay, object.InstanceId(), TimedCall::Kind::DestroyObject, {}));
        return;
    }
    // Asking several times in a frame queues the object once.
    if (!object.m_PendingDestroy) {
        object.m_PendingDestroy = true;
        m_PendingDestroys.push_back(object.InstanceId());
    }
}

void World::DestroyLater(Component& component, float delay)
{
    if (component.IsDestroyed() || component.m_Destroying)
        return;
    if (delay > 0.0f) {
        PushTimed(MakeTimed(delay, component.InstanceId(), TimedCall::Kind::DestroyComponent, {}));
        return;
    }
    if (!component.m_PendingDestroy) {
        component.m_PendingDestroy = true;
        m_PendingDestroys.push_back(component.InstanceId());
    }
}

void World::ProcessPendingDestroys()
{
    // Destruction hooks may ask for more; those go in the same pass.
    for (std::size_t i = 0; i < m_PendingDestroys.size(); ++i) {
        Object* target = Object::FindByInstanceId(m_PendingDestroys[i]);
        if (auto* object = dynamic_cast<GameObject*>(target))
            DestroyNow(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            DestroyNow(*component);
    }
    m_PendingDestroys.clear();
}

// ---- delayed calls -------------------------------------------------------

World::TimedCall World::MakeTimed(double delay, int target, TimedCall::Kind what, std::string method)
{
    TimedCall call;
    // Due times are in game time, so they stretch and shrink with the time scale: at game time 10,
    // a delay of 1.5 is due at 11.5.
    call.Due = Time::GameTimeAsDouble() + delay;
    call.Target = target;
    call.What = what;
    call.Method = std::move(method);
    return call;
}

void World::PushTimed(TimedCall call)
{
    // The number settles ties between equal due times and also tells RunTimedCalls which calls
    // were made during its own run.
    call.Sequence = m_NextSequence++;
    m_Timed.push_back(std::move(call));
    std::push_heap(m_Timed.begin(), m_Timed.end(),
                   [](const TimedCall& a, const TimedCall& b) { return TimedLater(a, b); });
}

bool World::InvokeLater(Component& component, std::string_view method, float seconds)
{
    if (component.IsDestroyed())
        return false;
    // Checked now, so that a wrong name is reported to the caller who gave it and not later in
    // some frame.
    if (!component.Type().Methods.Find(method)) {
        Console::LogError("InvokeLater: " + component.TypeName() + " of '" + component.Name() + "' has no method " +
                          std::string(method));
        return false;
    }
    // A negative or non-finite time means no delay. Such a call made in OnUpdate still runs in the
    // same frame, as timed calls come after the updates; one made in OnLateUpdate waits for the
    // next.
    double delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    PushTimed(MakeTimed(delay, component.InstanceId(), TimedCall::Kind::Invoke, std::string(method)));
    return true;
}

void World::CancelInvoke(const Component& component, std::string_view method, bool all)
{
    // Only marks the calls, since erasing from the middle would break the heap order.
    // RunTimedCalls drops them when they come due.
    for (TimedCall& call : m_Timed)
        if (call.What == TimedCall::Kind::Invoke && call.Target == component.InstanceId() &&
            (all || call.Method == method))
            call.Cancelled = true;
}

bool World::IsInvokePending(const Component& component, std::string_view method, bool any) const
{
    for (const TimedCall& call : m_Timed)
        if (!call.Cancelled && call.What == TimedCall::Kind::Invoke && call.Target == component.InstanceId() &&
            (any || call.Method == method))
            return true;
    return false;
}

void World::RunTimedCalls()
{
    auto later = [](const TimedCall& a, const TimedCall& b) { return TimedLater(a, b); };
    // Calls made while this runs wait for the next frame, even when due.
    std::uint64_t limit = m_NextSequence;
    double now = Time::GameTimeAsDouble() + kTimeTolerance;
    // Calls numbered at or above the limit are set aside until the loop is over. Put back at once,
    // a due call would return to the front, and a method that invokes itself without delay would
    // never let the loop end.
    std::vector<TimedCall> deferred;
    while (!m_Timed.empty() && m_Timed.front().Due <= now) {
        std::pop_heap(m_Timed.begin(), m_Timed.end(), later);
        // Taken out of the heap before it runs, because the method may push new calls and move the
        // vector's memory.
        TimedCall call = std::move(m_Timed.back());
        m_Timed.pop_back();
        if (call.Cancelled)
            continue;
        if (call.Sequence >= limit) {
            deferred.push_back(std::move(call));
            continue;
        }
        switch (call.What) {
        case TimedCall::Kind::Invoke:
            if (Component* component = LiveById<Component>(call.Target)) {
                std::string error;
                CallHook(*component, call.Method.c_str(), [&] {
                    if (component->CallMethod(call.Method, {}, &error) == MethodCallResult::WrongArgument)
                        Console::LogError("InvokeLater " + call.Method + " on '" + component->Name() + "': " + error);
                });
            }
            break;
        // A due destruction joins the pending list and happens at the end of this frame, so later
        // hooks of the frame still find the object.
        case TimedCall::Kind::DestroyObject:
            if (auto* object = LiveById<GameObject>(call.Target))
                DestroyLater(*object, 0.0f);
            break;
        case TimedCall::Kind::DestroyComponent:
            if (auto* component = LiveById<Component>(call.Target))
                DestroyLater(*component, 0.0f);
            break;
        }
    }
    for (TimedCall& call : deferred) {
        m_Timed.push_back(std::move(call));
        // Keeps its old sequence number, so it goes before calls made after it with the same due
        // time.
        std::push_heap(m_Timed.begin(), m_Timed.end(), later);
    }
}

// ---- operations and subsystems -------------------------------------------

void World::AddOperation(std::shared_ptr<AsyncOperation> operation)
{
    // An operation that is already done is not taken in, so its callbacks are not run from here.
    if (operation && !operation->IsDone())
        m_Operations.push_back(std::move(operation));
}

void World::StepOperations()
{
    // The count is fixed beforehand, so operations added by a step or a callback wait for the next
    // frame.
    std::size_t count = m_Operations.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the shared pointer, because a callback may add operations and move the vector,
        // and the operation must outlive its own step.
        std::shared_ptr<AsyncOperation> operation = m_Operations[i];
        if (!operation->IsDone()) {
            try {
                operation->Step();
            } catch (const std::exception& e) {
                operation->Fail(std::string("exception while loading: ") + e.what());
            }
        }
        // Asked again after the step, so that an operation finishing now runs its callbacks in the
        // same frame.
        if (operation->IsDone())
            operation->RunCallbacks();
    }
    std::erase_if(m_Operations, [](const auto& operation) { return operation->IsDone(); });
}

void World::AddSubsystem(EngineSubsystem& subsystem)
{
    if (std::find(m_Subsystems.begin(), m_Subsystems.end(), &subsystem) == m_Subsystems.end())
        m_Subsystems.push_back(&subsystem);
}

void World::RemoveSubsystem(EngineSubsystem& subsystem) { std::erase(m_Subsystems, &subsystem); }

void World::ResetSubsystems()
{
    // The loop walks a list of its own, so a subsystem can register itself again from OnReset
    // without disturbing it. The clear makes the moved-from vector empty for certain.
    auto subsystems = std::move(m_Subsystems);
    m_Subsystems.clear();
    for (EngineSubsystem* subsystem : subsystems)
        subsystem->OnReset();
}

// ---- the frame -----------------------------------------------------------

void World::RunFrame(float deltaSeconds, const FrameSteps& steps)
{
    // A hook that asks for another frame would run the lists and the clock inside themselves.
    if (m_InFrame) {
        Console::LogError("RunFrame called from inside a frame; ignored");
        return;
    }
    m_InFrame = true;
    AdvanceTime(deltaSeconds);
    if (steps.BeginInput)
        steps.BeginInput();
    // Starts come before the fixed steps and updates, so a component that starts now takes part in
    // both in this same frame.
    RunStarts();
    RunFixedSteps(steps);
    StepOperations();
    m_Routines.ResumeFrameWaits(Time::FrameCount(), Clock().GameTime, Time::RealtimeAsDouble());
    m_UpdateList.Run([this](Component& c) { CallHook(c, "OnUpdate", [&] { c.OnUpdate(); }); });
    // By index, as a subsystem may add another and make the vector move.
    for (std::size_t i = 0; i < m_Subsystems.size(); ++i)
        m_Subsystems[i]->OnAfterUpdate();
    RunTimedCalls();
    m_LateUpdateList.Run([this](Component& c) { CallHook(c, "OnLateUpdate", [&] { c.OnLateUpdate(); }); });
    RunGuiPass();
    EndFrame();
    m_InFrame = false;
}

void World::AdvanceTime(float deltaSeconds)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is caught along
    // with negative values. The frame still runs, with no time passing.
    if (!(deltaSeconds >= 0.0f) || !std::isfinite(deltaSeconds)) {
        Console::LogError("RunFrame: frame delta must be a finite, non-negative number of seconds, got " +
                          std::to_string(deltaSeconds));
        deltaSeconds = 0.0f;
    }
    TimeState& clock = Clock();
    clock.FrameCount.fetch_add(1, std::memory_order_relaxed);
    clock.UnscaledDeltaTime = deltaSeconds;
    clock.UnscaledTime += deltaSeconds;
    // The cap applies before the scale. With a maximum of 0.1 and a scale of 2, a frame of 0.5
    // seconds moves game time by 0.2 and unscaled time by the full 0.5.
    clock.DeltaTime = std::min(deltaSeconds, clock.MaximumDeltaTime) * clock.TimeScale;
    clock.GameTime += clock.DeltaTime;
    clock.FixedAccumulator += clock.DeltaTime;
}

void World::RunStarts()
{
    std::vector<int> pending;
    // Takes the list away first: a component enabled by one of these OnStart calls is queued in
    // the fresh list and starts next frame.
    pending.swap(m_StartPending);
    for (int id : pending) {
        auto* component = LiveById<Component>(id);
        if (!component)
            continue;
        // Cleared even when the component is not live, so that enabling it later can queue it
        // again.
        component->m_StartPending = false;
        if (!component->m_Live || component->m_Started)
            continue;
        component->m_Started = true;
        CallHook(*component, "OnStart", [&] { component->OnStart(); });
        // OnStart may have switched the component off or destroyed it.
        if (component->m_Live)
            AddToFrameLists(*component);
    }
}

void World::RunFixedSteps(const FrameSteps& steps)
{
    TimeState& clock = Clock();
    // Read once, so a hook that changes the fixed step affects the next frame and not this loop.
    double step = clock.FixedDeltaTime;
    // The small allowance lets a step run when rounding leaves the sum a hair short. With a step
    // of 0.02 and 0.05 gathered, two steps run and 0.01 stays for later frames.
    while (clock.FixedAccumulator + step * 1e-6 >= step) {
        clock.FixedAccumulator -= step;
        clock.FixedTime += step;
        clock.InFixedStep = true;
        ++m_FixedStepCount;
        // Within one step the components go first, then the host's own step, then the subsystems,
        // and last the routines that wait for it.
        m_FixedUpdateList.Run([this](Component& c) { CallHook(c, "OnFixedUpdate", [&] { c.OnFixedUpdate(); }); });
        if (steps.FixedStep)
            steps.FixedStep();
        for (std::size_t i = 0; i < m_Subsystems.size(); ++i)
            m_Subsystems[i]->OnFixedStep();
        m_Routines.ResumeFixedStep(m_FixedStepCount);
        clock.InFixedStep = false;
    }
    // A step let through by the allowance can leave a tiny negative rest, which is dropped.
    if (clock.FixedAccumulator < 0.0)
        clock.FixedAccumulator = 0.0;
}

void World::RunGuiPass()
{
    ++m_GuiPass;
    m_InGuiPass = true;
    m_GuiList.Run([this](Component& c) { CallHook(c, "OnGUI", [&] { c.OnGUI(); }); });
    m_InGuiPass = false;
}

void World::EndFrame()
{
    for (std::size_t i = 0; i < m_Subsystems.size(); ++i)
        m_Subsystems[i]->OnEndOfFrame();
    m_Routines.ResumeEndOfFrame();
    // Comes after the subsystems and routines, so they still meet the objects whose destruction
    // was asked for during the frame.
    ProcessPendingDestroys();
    // The text of the error only when there is one: most frames leave none open.
    if (Profiler::OpenDepth() > 0)
        Profiler::CloseLeftOpen("the end of frame " + std::to_string(Time::FrameCount()));
    // Must stay last: it closes the holes and frees the graveyard, after which pointers and slots
    // held from earlier in the frame no longer count.
    CompactAll();
}

void World::CompactAll()
{
    // Each list is given the slot member that belongs to it; a wrong pairing would leave
    // components removing someone else's entry.
    m_UpdateList.Compact([](Component& c) -> std::int32_t& { return c.m_UpdateSlot; });
    m_LateUpdateList.Compact([](Component& c) -> std::int32_t& { return c.m_LateUpdateSlot; });
    m_FixedUpdateList.Compact([](Component& c) -> std::int32_t& { return c.m_FixedUpdateSlot; });
    m_GuiList.Compact([](Component& c) -> std::int32_t& { return c.m_GuiSlot; });
    m_Routines.Compact();
    for (int id : m_ObjectsWithHoles) {
        if (auto* object = LiveById<GameObject>(id)) {
            // Erasing shifts the later components, which is possible here because no loop over
            // them is running.
            std::erase_if(object->m_Components, [](const auto& component) { return component == nullptr; });
            object->m_HasHoles = false;
        }
    }
    m_ObjectsWithHoles.clear();
    m_Graveyard.clear();
}

// ---- application events --------------------------------------------------

namespace {

template <class Visit>
void ForEachLiveComponent(const std::vector<GameObject*>& roots, Visit visit)
{
    // Ids are gathered before any hook runs, because a hook may change the hierarchy or destroy
    // components still to come. Each one is looked up again just before its visit.
    std::vector<int> ids;
    auto collect = [&](auto& self, GameObject& object) -> void {
        if (!object.ActiveInHierarchy())
            return;
        for (Component* component : object.Components())
            if (component->IsActiveAndEnabled())
                ids.push_back(component->InstanceId());
        for (Transform* child : object.GetTransform().Children())
            self(self, child->GetGameObject());
    };
    for (GameObject* root : roots)
        collect(collect, *root);
    for (int id : ids)
        if (auto* component = LiveById<Component>(id))
            visit(*component);
}

}

void World::DispatchApplicationQuit()
{
    ForEachLiveComponent(m_Roots,
                         [this](Component& c) { CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void World::DispatchApplicationPause(bool paused)
{
    ForEachLiveComponent(
        m_Roots, [&](Component& c) { CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::ReportVisibility(GameObject& object, bool visible)
{
    // Only a change is reported. The flag is set before the hooks, so a nested report of the same
    // state ends here.
    if (object.IsDestroyed() || object.m_Visible == visible)
        return;
    object.m_Visible = visible;
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component* component = object.m_Components[i].get();
        if (!component || !component->IsActiveAndEnabled())
            continue;
        if (visible)
            CallHook(*component, "OnBecameVisible", [&] { component->OnBecameVisible(); });
        else
            CallHook(*component, "OnBecameInvisible", [&] { component->OnBecameInvisible(); });
    }
}

void World::Clear()
{
    // Destruction hooks may make new objects; those go too, in later rounds.
    while (!m_Objects.empty()) {
        std::size_t before = m_Objects.size();
        if (!m_Roots.empty())
            DestroyNow(*m_Roots.back());
        else
            DestroyNow(*m_Objects.back());
        if (m_Objects.size() == before)
            break;
    }
    // The queues are emptied after the objects, since destruction hooks may have added to them.
    // The graveyard goes last, when the lists no longer point into it.
    m_Routines.Clear();
    m_Timed.clear();
    m_Operations.clear();
    m_PendingDestroys.clear();
    m_StartPending.clear();
    m_UpdateList.Clear();
    m_LateUpdateList.Clear();
    m_FixedUpdateList.Clear();
    m_GuiList.Clear();
    m_ObjectsWithHoles.clear();
    m_Graveyard.clear();
    // The fixed-step count stays: routines compare against it.
}

}

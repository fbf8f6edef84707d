#pragma once
// The engine's scene and frame loop (internal to the engine).  It owns every
// scene object, keeps the frame lists of components with per-frame hooks,
// runs the lifecycle hooks, the routines, the delayed calls and the
// asynchronous operations, and releases destroyed objects at the end of the
// frame, so that a pointer held during a frame stays valid until it ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/AsyncOperation.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/RoutineScheduler.h"

namespace Engine {

class EngineSubsystem;
class GameObject;
class Transform;

namespace Detail {

// Components with one per-frame hook, in the order they were enabled.  Safe
// to change while it is being run: removal leaves a hole, closed up at the
// end of the frame, and components added meanwhile wait for the next frame.
class FrameList {
public:
    void Add(Component* component, std::int32_t& slot);
    void Remove(std::int32_t& slot);
    template <class Hook>
    void Run(Hook hook)
    {
        std::size_t count = m_Items.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The list is walked in order but its components lie wherever
            // the heap put them: ask for one a few places on while this one
            // runs, so that its first cache miss overlaps the hooks before.
            if (i + PrefetchDistance < count)
                __builtin_prefetch(m_Items[i + PrefetchDistance]);
            if (Component* component = m_Items[i])
                hook(*component);
        }
    }
    template <class SlotOf>
    void Compact(SlotOf slotOf);
    std::size_t Count() const { return m_Items.size() - m_Holes; }
    void Clear()
    {
        m_Items.clear();
        m_Holes = 0;
    }

private:
    static constexpr std::size_t PrefetchDistance = 8;
    std::vector<Component*> m_Items;
    std::size_t m_Holes = 0;
};

class World {
public:
    static World& Instance();

    // Objects.
    GameObject* CreateSceneObject(std::string name);
    // An object outside the scene (a template's), with its transform.
    std::unique_ptr<GameObject> NewDetachedObject(std::string name);
    // Moves detached objects into the scene; the first is the root of their
    // tree, placed under `parent` (or among the roots).  Hooks run once the
    // whole tree is in place.
    // Marks a detached object and its components destroyed (their owner
    // frees them).
    void MarkDetachedDestroyed(GameObject& object);
    GameObject* AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, Transform* parent);
    Component* AddComponent(GameObject& object, std::unique_ptr<Component> component);

    void SyncLifecycle(Component& component);
    // After a change of an active flag or of a parent.
    void RefreshHierarchy(GameObject& top);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DestroyLater(GameObject& object, float delay);
    void DestroyLater(Component& component, float delay);

    std::vector<GameObject*>& Roots() { return m_Roots; }
    void AddRoot(GameObject& object, bool kept);
    void RemoveRoot(GameObject& object);
    void MarkHoles(GameObject& object);

    // The frame loop.
    // The steps of the facilities above this one that a frame runs at their
    // place in it; the engine's facade passes them.
    struct FrameSteps {
        void (*BeginInput)() = nullptr;  // the frame's queued input
        void (*FixedStep)() = nullptr;   // physics, in each fixed step
    };
    void RunFrame(float deltaSeconds, const FrameSteps& steps);
    bool InFrame() const { return m_InFrame; }
    bool InGuiPass() const { return m_InGuiPass; }
    std::uint64_t GuiPassNumber() const { return m_GuiPass; }
    // A reset starts a new pass number, so nothing drawn before it reads as
    // drawn in the latest pass.
    void StartNewGuiEpoch() { ++m_GuiPass; }
    RoutineScheduler& Routines() { return m_Routines; }

    bool InvokeLater(Component& component, std::string_view method, float seconds);
    void CancelInvoke(const Component& component, std::string_view method, bool all);
    bool IsInvokePending(const Component& component, std::string_view method, bool any) const;

    void AddOperation(std::shared_ptr<AsyncOperation> operation);
    std::size_t PendingOperationCount() const { return m_Operations.size(); }
    void AddSubsystem(EngineSubsystem& subsystem);
    void RemoveSubsystem(EngineSubsystem& subsystem);
    // Tells every subsystem that the engine is reset, then forgets them.
    void ResetSubsystems();

    void DispatchApplicationQuit();
    void DispatchApplicationPause(bool paused);
    void ReportVisibility(GameObject& object, bool visible);

    std::size_t SceneObjectCount() const { return m_Objects.size(); }
    std::size_t UpdateListCount() const { return m_UpdateList.Count(); }

    // Destroys every scene object (running their hooks), ends routines and
    // operations and drops delayed calls.
    void Clear();

    template <class Hook>
    void CallHook(Component& component, const char* hookName, Hook hook);

private:
    struct TimedCall {
        enum class Kind : std::uint8_t { Invoke, DestroyObject, DestroyComponent };
        double Due = 0.0;
        std::uint64_t Sequence = 0;
        int Target = 0;
        Kind What = Kind::Invoke;
        std::string Method;
        bool Cancelled = false;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void AddToFrameLists(Component& component);
    void AdvanceTime(float deltaSeconds);
    void RunStarts();
    void RunFixedSteps(const FrameSteps& steps);
    void StepOperations();
    void RunTimedCalls();
    void RunGuiPass();
    void EndFrame();
    void ProcessPendingDestroys();
    void CompactAll();
    static TimedCall MakeTimed(double delay, int target, TimedCall::Kind what, std::string method);
    void PushTimed(TimedCall call);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Bury(std::unique_ptr<Object> object);
    std::unique_ptr<GameObject> TakeFromStorage(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<GameObject*> m_Roots;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
    std::vector<int> m_ObjectsWithHoles;
    std::vector<int> m_PendingDestroys;
    // The objects whose activity RefreshHierarchy changed, kept between calls.
    std::vector<GameObject*> m_Changed;

    FrameList m_UpdateList;
    FrameList m_LateUpdateList;
    FrameList m_FixedUpdateList;
    FrameList m_GuiList;
    std::vector<int> m_StartPending;

    RoutineScheduler m_Routines;
    std::vector<TimedCall> m_Timed;
    std::uint64_t m_NextSequence = 1;
    std::vector<std::shared_ptr<AsyncOperation>> m_Operations;
    std::vector<EngineSubsystem*> m_Subsystems;
    std::uint64_t m_FixedStepCount = 0;
    bool m_InFrame = false;
    bool m_InGuiPass = false;
    // Counts up for the life of the process, like the fixed steps.
    std::uint64_t m_GuiPass = 0;
};

void LogHookException(const Component& component, const char* hookName, const char* what);

template <class Hook>
void World::CallHook(Component& component, const char* hookName, Hook hook)
{
    try {
        hook();
    } catch (const std::exception& e) {
        LogHookException(component, hookName, e.what());
    } catch (...) {
        LogHookException(component, hookName, "an exception of unknown type");
    }
}

}

}

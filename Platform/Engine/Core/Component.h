#pragma once
// The base of every component.  A component belongs to one scene object for
// its whole life and gets the engine's hooks:
//
//   OnCreate          once, when its object is first active in the scene
//   OnEnable          each time it becomes enabled on an active object
//   OnStart           once, at the start of the first frame it is enabled in
//   OnFixedUpdate     every fixed step while enabled
//   OnUpdate          every frame while enabled
//   OnLateUpdate      every frame, after all updates and delayed calls
//   OnGUI             every frame, after the late updates: the engine's
//                     immediate-mode interface pass (see Engine::InGuiPass)
//   OnDisable         each time it stops being enabled and active
//   OnDestroy         once, when it or its object is destroyed (if created)
//   OnBecameVisible / OnBecameInvisible, when a display back end says so
//   OnApplicationQuit, OnApplicationPause
//   OnTriggerEnter / OnTriggerExit, on the fixed step, when a trigger
//                     volume of this object or another starts or stops
//                     overlapping (see Physics.h)
//
// Only the per-frame hooks a class overrides put it on the frame lists, so
// components without them cost nothing per frame.  Hooks are public so that
// the engine can tell which ones a class overrides.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"

namespace Engine {

class Component;
class FieldReader;
class GameObject;
class Collider;
class Transform;
struct ComponentType;

namespace Detail {
class World;
void AttachType(Component& component, const ComponentType& type);
}

enum class MessageOptions : std::uint8_t { RequireReceiver, DontRequireReceiver };

enum class MethodCallResult : std::uint8_t { Called, NoSuchMethod, WrongArgument, Destroyed };

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    // The owning object's name.
    const std::string& Name() const;
    const ComponentType& Type() const { return *m_Type; }
    const std::string& TypeName() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in the scene, with OnEnable run.
    bool IsActiveAndEnabled() const { return m_Live; }

    virtual void OnCreate() { }
    virtual void OnEnable() { }
    virtual void OnStart() { }
    virtual void OnFixedUpdate() { }
    virtual void OnUpdate() { }
    virtual void OnLateUpdate() { }
    virtual void OnGUI() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnBecameVisible() { }
    virtual void OnBecameInvisible() { }
    virtual void OnApplicationQuit() { }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    // Fields authored in a template or scene file.  Fields the component does
    // not read are reported as warnings by the loader.
    virtual void ReadFields(FieldReader& fields);
    // Copies the authored state of another component of the same type.  Only
    // called for component classes that cannot be copy-constructed;
    // instantiation copy-constructs the others.
    virtual void CopyFieldsFrom(const Component& source);

    template <class T>
    T* GetComponent() const;

    // Routines run once per frame until they end, are stopped, or their
    // component is destroyed or its object deactivated.  The first step runs
    // at once, up to the routine's first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls a named method after `seconds` of game time (scaled); false, with
    // an error line, when the component has no such method.
    bool InvokeLater(std::string_view method, float seconds);
    void CancelInvoke(std::string_view method);
    void CancelAllInvokes();
    bool IsInvokePending(std::string_view method) const;
    bool IsAnyInvokePending() const;

    // Calls one of this component's named methods at once.
    MethodCallResult CallMethod(std::string_view method, const std::any& argument, std::string* error = nullptr);
    bool HasMethod(std::string_view method) const;

    bool SendMessage(std::string_view method, const std::any& argument = {},
                     MessageOptions options = MessageOptions::RequireReceiver) const;

protected:
    Component();
    // Copies only the enabled flag: a copy is a new component, not yet on any
    // object, with no routines or calls of its own.
    Component(const Component& other);

private:
    friend class Detail::World;
    friend class GameObject;
    friend void Detail::AttachType(Component&, const ComponentType&);

    GameObject* m_GameObject = nullptr;
    const ComponentType* m_Type = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_StartPending = false;
    bool m_Destroying = false;
    bool m_PendingDestroy = false;
    std::int32_t m_UpdateSlot = -1;
    std::int32_t m_LateUpdateSlot = -1;
    std::int32_t m_FixedUpdateSlot = -1;
    std::int32_t m_GuiSlot = -1;
};

}

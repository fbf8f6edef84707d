/*
 * Connects a component to its object, its type and the world. Lifecycle changes, routines and
 * delayed calls are forwarded to the single World, with the component passed along as the owner,
 * while named methods are looked up in the method table of its type. The object and type pointers
 * are null after construction and must be set before the methods that follow them are used;
 * AttachType sets the type.
 */
#include "Platform/Engine/Core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

namespace Detail {

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free. If demangling fails,
    // the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Only the address is kept, so the type must outlive the component.
void AttachType(Component& component, const ComponentType& type) { component.m_Type = &type; }

}

Component::Component() = default;

// The owner, type, frame-list slots and lifecycle flags keep their defaults, so the copy does not
// pass for one already created or listed.
Component::Component(const Component& other)
    : Object(other)
    , m_Enabled(other.m_Enabled)
{ }

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

const std::string& Component::Name() const { return m_GameObject->Name(); }

const std::string& Component::TypeName() const { return m_Type->Name; }

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // A component not yet on an object has no lifecycle to bring up to date, so only the flag
    // changes.
    if (m_GameObject)
        Detail::World::Instance().SyncLifecycle(*this);
}

void Component::ReadFields(FieldReader&) { }

void Component::CopyFieldsFrom(const Component&) { }

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Detail::World::Instance().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (handle.IsValid())
        Detail::World::Instance().Routines().Stop(handle.Id);
}

void Component::StopAllRoutines() { Detail::World::Instance().Routines().StopAllOf(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const
{
    return handle.IsValid() && Detail::World::Instance().Routines().IsRunning(handle.Id);
}

bool Component::InvokeLater(std::string_view method, float seconds)
{
    return Detail::World::Instance().InvokeLater(*this, method, seconds);
}

void Component::CancelInvoke(std::string_view method) { Detail::World::Instance().CancelInvoke(*this, method, false); }

// The final true makes the call cover all method names, so the name is left empty;
// IsAnyInvokePending does the same.
void Component::CancelAllInvokes() { Detail::World::Instance().CancelInvoke(*this, {}, true); }

bool Component::IsInvokePending(std::string_view method) const
{
    return Detail::World::Instance().IsInvokePending(*this, method, false);
}

bool Component::IsAnyInvokePending() const { return Detail::World::Instance().IsInvokePending(*this, {}, true); }

bool Component::HasMethod(std::string_view method) const { return m_Type->Methods.Find(method) != nullptr; }

MethodCallResult Component::CallMethod(std::string_view method, const std::any& argument, std::string* error)
{
    // Tested before the lookup, so a destroyed component reports Destroyed even for a name it does
    // not have.
    if (IsDestroyed())
        return MethodCallResult::Destroyed;
    const MethodTable::Entry* entry = m_Type->Methods.Find(method);
    if (!entry)
        return MethodCallResult::NoSuchMethod;
    std::string reason;
    // The table entry checks the argument and, on a mismatch, fills in the reason. For a method
    // SetCount with parameter type "int" the text begins "SetCount takes int, got". A caller that
    // passes no error string still gets WrongArgument.
    if (!entry->Call(*this, argument, reason)) {
        if (error)
            *error = std::string(method) + " takes " + entry->ParameterType + ", got " + reason;
        return MethodCallResult::WrongArgument;
    }
    return MethodCallResult::Called;
}

// Goes to the owning object, whereas CallMethod stays on this component.
bool Component::SendMessage(std::string_view method, const std::any& argument, MessageOptions options) const
{
    return m_GameObject->SendMessage(method, argument, options);
}

}

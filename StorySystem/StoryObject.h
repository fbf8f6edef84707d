#pragma once
// The dynamically typed value of the story language: what a variable, a
// message argument or a value's result holds.
//
// Scalars and vectors are held inline; texts are immutable and shared;
// lists are shared by reference, so that a variable, an element or a holder
// that holds a list holds that one list object and sees its changes.
// Object handles carry any host object (the world, an entity) opaquely.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Quaternion.h"
#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Foundation/ScriptRuntime/Vector4.h"

class StoryObject;

using ObjectList = std::vector<StoryObject>;
using ObjectListPtr = std::shared_ptr<ObjectList>;
// Message arguments travel as one shared, unchanging array.
using StoryArgsPtr = std::shared_ptr<const ObjectList>;

enum class StoryObjectKind : std::uint8_t {
    Null,
    Bool,
    Int,    // 32-bit signed
    UInt,   // 32-bit unsigned (hexadecimal literals)
    Long,   // 64-bit signed
    ULong,  // 64-bit unsigned
    Float,  // 32-bit
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    List,
    Handle,
};

class StoryObject {
public:
    StoryObject() = default;
    StoryObject(std::nullptr_t) { }
    StoryObject(bool v)
        : m_Data(v)
    { }
    StoryObject(std::int32_t v)
        : m_Data(v)
    { }
    StoryObject(std::uint32_t v)
        : m_Data(v)
    { }
    StoryObject(std::int64_t v)
        : m_Data(v)
    { }
    StoryObject(std::uint64_t v)
        : m_Data(v)
    { }
    StoryObject(float v)
        : m_Data(v)
    { }
    StoryObject(double v)
        : m_Data(v)
    { }
    StoryObject(const ScriptRuntime::Vector2& v)
        : m_Data(v)
    { }
    StoryObject(const ScriptRuntime::Vector3& v)
        : m_Data(v)
    { }
    StoryObject(const ScriptRuntime::Vector4& v)
        : m_Data(v)
    { }
    StoryObject(const ScriptRuntime::Quaternion& v)
        : m_Data(v)
    { }
    StoryObject(std::string_view text)
        : m_Data(std::make_shared<const std::string>(text))
    { }
    StoryObject(const char* text)
        : StoryObject(std::string_view(text))
    { }
    StoryObject(const std::string& text)
        : StoryObject(std::string_view(text))
    { }
    StoryObject(std::shared_ptr<const std::string> text);
    StoryObject(ObjectListPtr list);

    // A host object; a null handle is the null value.
    static StoryObject FromHandle(std::shared_ptr<std::any> handle);
    static StoryObject NewList() { return StoryObject(std::make_shared<ObjectList>()); }

    StoryObjectKind Kind() const { return static_cast<StoryObjectKind>(m_Data.index()); }
    bool IsNull() const { return Kind() == StoryObjectKind::Null; }
    bool IsInt() const { return Kind() == StoryObjectKind::Int; }
    bool IsFloat() const { return Kind() == StoryObjectKind::Float; }
    bool IsString() const { return Kind() == StoryObjectKind::String; }
    bool IsList() const { return Kind() == StoryObjectKind::List; }

    // The held value; the caller checks the kind first.
    bool AsBool() const { return std::get<bool>(m_Data); }
    std::int32_t AsInt() const { return std::get<std::int32_t>(m_Data); }
    std::uint32_t AsUInt() const { return std::get<std::uint32_t>(m_Data); }
    std::int64_t AsLong() const { return std::get<std::int64_t>(m_Data); }
    std::uint64_t AsULong() const { return std::get<std::uint64_t>(m_Data); }
    float AsFloat() const { return std::get<float>(m_Data); }
    double AsDouble() const { return std::get<double>(m_Data); }
    const std::string& AsString() const { return *std::get<StringPtr>(m_Data); }
    const ScriptRuntime::Vector2& AsVector2() const { return std::get<ScriptRuntime::Vector2>(m_Data); }
    const ScriptRuntime::Vector3& AsVector3() const { return std::get<ScriptRuntime::Vector3>(m_Data); }
    const ScriptRuntime::Vector4& AsVector4() const { return std::get<ScriptRuntime::Vector4>(m_Data); }
    const ScriptRuntime::Quaternion& AsQuaternion() const { return std::get<ScriptRuntime::Quaternion>(m_Data); }
    const ObjectListPtr& AsList() const { return std::get<ObjectListPtr>(m_Data); }
    const std::shared_ptr<std::any>& AsHandle() const { return std::get<HandlePtr>(m_Data); }

    // The same object: equal scalars and vectors, or the very same text,
    // list or handle object.
    bool IsSameObject(const StoryObject& other) const;

    // The kind's name for log lines ("null", "int", "list"...).
    std::string_view KindName() const;

private:
    using StringPtr = std::shared_ptr<const std::string>;
    using HandlePtr = std::shared_ptr<std::any>;
    // The order follows StoryObjectKind.
    std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                 StringPtr, ScriptRuntime::Vector2, ScriptRuntime::Vector3, ScriptRuntime::Vector4,
                 ScriptRuntime::Quaternion, ObjectListPtr, HandlePtr>
        m_Data;
};

// The text of a value as the composite formatter writes it: numbers by the
// format part of the placeholder, bools "True"/"False", null empty, vectors
// as their components, a list or a host object by its kind.
void AppendFormatted(std::string& out, const StoryObject& value, std::string_view spec);

// The shared empty argument array.
const StoryArgsPtr& EmptyStoryArgs();
StoryArgsPtr MakeStoryArgs(ObjectList args);

// A copy in which every list, nested lists included, is a new list object.
StoryObject DeepCopyLists(const StoryObject& value);

/*
 * Implements the parts of the story value that depend on its kind: comparison, naming, text output
 * and list copying. The kind is the index of the variant's active member, so each switch and table
 * here relies on the enum and the variant having the same order. Pointer kinds are built so that a
 * null pointer becomes the null value, which lets the rest of the code dereference texts, lists
 * and handles without a check.
 */
#include "StorySystem/StoryObject.h"

#include "Common/Foundation/Format.h"

StoryObject::StoryObject(std::shared_ptr<const std::string> text)
{
    // A null pointer leaves the variant at its first member, so the object reports Null and not
    // String.
    if (text)
        m_Data = std::move(text);
}

StoryObject::StoryObject(ObjectListPtr list)
{
    if (list)
        m_Data = std::move(list);
}

StoryObject StoryObject::FromHandle(std::shared_ptr<std::any> handle)
{
    StoryObject result;
    if (handle)
        result.m_Data = std::move(handle);
    return result;
}

// Kinds must match first, so int 1 and long 1 are not the same. Texts compare by pointer: two
// values built separately from "a" differ, while a copy of one value matches it. Floats use ==, so
// a NaN does not match even itself.
bool StoryObject::IsSameObject(const StoryObject& other) const
{
    if (m_Data.index() != other.m_Data.index())
        return false;
    switch (Kind()) {
    case StoryObjectKind::String:
        return std::get<StringPtr>(m_Data) == std::get<StringPtr>(other.m_Data);
    case StoryObjectKind::List:
        return AsList() == other.AsList();
    case StoryObjectKind::Handle:
        return AsHandle() == other.AsHandle();
    case StoryObjectKind::Null:
        return true;
    case StoryObjectKind::Bool:
        return AsBool() == other.AsBool();
    case StoryObjectKind::Int:
        return AsInt() == other.AsInt();
    case StoryObjectKind::UInt:
        return AsUInt() == other.AsUInt();
    case StoryObjectKind::Long:
        return AsLong() == other.AsLong();
    case StoryObjectKind::ULong:
        return AsULong() == other.AsULong();
    case StoryObjectKind::Float:
        return AsFloat() == other.AsFloat();
    case StoryObjectKind::Double:
        return AsDouble() == other.AsDouble();
    case StoryObjectKind::Vector2:
        return AsVector2().Equals(other.AsVector2());
    case StoryObjectKind::Vector3:
        return AsVector3().Equals(other.AsVector3());
    case StoryObjectKind::Vector4:
        return AsVector4().Equals(other.AsVector4());
    case StoryObjectKind::Quaternion:
        return AsQuaternion().Equals(other.AsQuaternion());
    }
    return false;
}

std::string_view StoryObject::KindName() const
{
    // Indexed by kind, so a new kind needs its name at the same position; index 13 is "list" and
    // 14 is "object".
    static constexpr std::string_view names[] = {"null",    "bool",    "int",        "uint",   "long",
                                                 "ulong",   "float",   "double",     "string", "vector2",
                                                 "vector3", "vector4", "quaternion", "list",   "object"};
    return names[m_Data.index()];
}

// The spec reaches numbers and handles only; bools, texts, vectors and lists ignore it.
void AppendFormatted(std::string& out, const StoryObject& value, std::string_view spec)
{
    switch (value.Kind()) {
    case StoryObjectKind::Null:
        return;
    case StoryObjectKind::Bool:
        return TextFormat::AppendBool(out, value.AsBool());
    case StoryObjectKind::Int:
        return TextFormat::AppendInteger(out, value.AsInt(), spec, 32);
    case StoryObjectKind::UInt:
        return TextFormat::AppendUnsigned(out, value.AsUInt(), spec, 32);
    case StoryObjectKind::Long:
        return TextFormat::AppendInteger(out, value.AsLong(), spec, 64);
    case StoryObjectKind::ULong:
        return TextFormat::AppendUnsigned(out, value.AsULong(), spec, 64);
    case StoryObjectKind::Float:
        return TextFormat::AppendFloat(out, value.AsFloat(), spec, true);
    case StoryObjectKind::Double:
        return TextFormat::AppendFloat(out, value.AsDouble(), spec, false);
    case StoryObjectKind::String:
        out += value.AsString();
        return;
    case StoryObjectKind::Vector2:
        out += value.AsVector2().ToString();
        return;
    case StoryObjectKind::Vector3:
        out += value.AsVector3().ToString();
        return;
    case StoryObjectKind::Vector4:
        out += value.AsVector4().ToString();
        return;
    case StoryObjectKind::Quaternion:
        out += value.AsQuaternion().ToString();
        return;
    case StoryObjectKind::List:
        // Elements are not written, so a list that contains itself cannot cause endless recursion
        // here.
        out += "list";
        return;
    case StoryObjectKind::Handle:
        return TextFormat::AppendAny(out, *value.AsHandle(), spec);
    }
}

const StoryArgsPtr& EmptyStoryArgs()
{
    // One array serves all callers; sharing it works because its elements are const.
    static const StoryArgsPtr s_Empty = std::make_shared<const ObjectList>();
    return s_Empty;
}

StoryArgsPtr MakeStoryArgs(ObjectList args)
{
    if (args.empty())
        return EmptyStoryArgs();
    return std::make_shared<const ObjectList>(std::move(args));
}

namespace {

// Each list is rebuilt and its elements are visited one level deeper, so [1, [2, 3]] yields two
// new lists. Other values are returned as they are, which leaves texts and handles shared with the
// source.
StoryObject DeepCopyLists(const StoryObject& value, int depth)
{
    // Load-time constants cannot form cycles; the bound only guards against
    // a list that a host put into itself.
    constexpr int c_MaxDepth = 64;
    // The outer list has depth 0, so lists down to depth 64 are copied and a deeper one is shared
    // with the source. That ends the recursion for a list holding itself.
    if (!value.IsList() || depth > c_MaxDepth)
        return value;
    auto copy = std::make_shared<ObjectList>();
    copy->reserve(value.AsList()->size());
    for (const StoryObject& element : *value.AsList())
        copy->push_back(DeepCopyLists(element, depth + 1));
    return StoryObject(std::move(copy));
}

}  // namespace

StoryObject DeepCopyLists(const StoryObject& value) { return DeepCopyLists(value, 0); }

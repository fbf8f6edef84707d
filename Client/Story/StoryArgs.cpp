/*
 * Converts values between std::any boxes and story values, one at a time or as whole argument
 * lists. Going in, ToStoryObject tests the box against a row of known types and wraps whatever is
 * left in a handle. Coming out, ToAny switches on the kind and opens the handle again, so a
 * wrapped object returns as its own type. ToAny and ToObjectArray call each other, which carries
 * nested lists through.
 */
#include "Client/Story/StoryArgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

template <class T>
bool Holds(const std::any& value)
{
    // typeid matches the exact type, with no numeric conversion: a boxed short is not an int32 and
    // ends up in a handle.
    return value.type() == typeid(T);
}

}  // namespace

StoryObject ToStoryObject(const std::any& value)
{
    if (!value.has_value())
        return {};
    if (Holds<bool>(value))
        return std::any_cast<bool>(value);
    if (Holds<std::int32_t>(value))
        return std::any_cast<std::int32_t>(value);
    if (Holds<std::uint32_t>(value))
        return std::any_cast<std::uint32_t>(value);
    if (Holds<std::int64_t>(value))
        return std::any_cast<std::int64_t>(value);
    if (Holds<std::uint64_t>(value))
        return std::any_cast<std::uint64_t>(value);
    // std::int64_t is long on some platforms and long long on others, and the two have different
    // typeids. This test and the next catch the 64-bit type that the fixed-width tests miss.
    if (Holds<long long>(value))
        return static_cast<std::int64_t>(std::any_cast<long long>(value));
    if (Holds<unsigned long long>(value))
        return static_cast<std::uint64_t>(std::any_cast<unsigned long long>(value));
    if (Holds<float>(value))
        return std::any_cast<float>(value);
    if (Holds<double>(value))
        return std::any_cast<double>(value);
    if (Holds<std::string>(value))
        return std::any_cast<const std::string&>(value);
    if (Holds<const char*>(value))
        return std::any_cast<const char*>(value);
    if (Holds<ScriptRuntime::Vector2>(value))
        return std::any_cast<const ScriptRuntime::Vector2&>(value);
    if (Holds<ScriptRuntime::Vector3>(value))
        return std::any_cast<const ScriptRuntime::Vector3&>(value);
    // The handle holds its own copy of the box, so it stays valid after the caller's argument is
    // gone.
    return StoryObject::FromHandle(std::make_shared<std::any>(value));
}

StoryArgsPtr ToStoryArgs(const ObjectArray& args)
{
    if (args.empty())
        return EmptyStoryArgs();
    ObjectList list;
    list.reserve(args.size());
    // Order and count are kept, an empty box included, so argument positions mean the same on both
    // sides.
    for (const std::any& arg : args)
        list.push_back(ToStoryObject(arg));
    return MakeStoryArgs(std::move(list));
}

std::any ToAny(const StoryObject& value)
{
    switch (value.Kind()) {
    case StoryObjectKind::Null:
        return {};
    case StoryObjectKind::Bool:
        return value.AsBool();
    case StoryObjectKind::Int:
        return value.AsInt();
    case StoryObjectKind::UInt:
        return value.AsUInt();
    case StoryObjectKind::Long:
        return value.AsLong();
    case StoryObjectKind::ULong:
        return value.AsULong();
    case StoryObjectKind::Float:
        return value.AsFloat();
    case StoryObjectKind::Double:
        return value.AsDouble();
    case StoryObjectKind::String:
        return value.AsString();
    case StoryObjectKind::Vector2:
        return value.AsVector2();
    case StoryObjectKind::Vector3:
        return value.AsVector3();
    case StoryObjectKind::Vector4:
        return value.AsVector4();
    case StoryObjectKind::Quaternion:
        return value.AsQuaternion();
    case StoryObjectKind::List:
        // A null list still gives a box with an empty ObjectArray in it, unlike the Null kind,
        // whose box holds nothing.
        return value.AsList() ? ToObjectArray(*value.AsList()) : ObjectArray{};
    case StoryObjectKind::Handle:
        // Returns a copy of the held box itself, not a box within a box, so the receiver can cast
        // straight to the original type.
        return value.AsHandle() ? *value.AsHandle() : std::any{};
    }
    return {};
}

ObjectArray ToObjectArray(const ObjectList& values)
{
    ObjectArray out;
    out.reserve(values.size());
    // A list item goes back through ToAny: the list (1, (2, 3)) becomes two items, the second an
    // ObjectArray of two.
    for (const StoryObject& v : values)
        out.push_back(ToAny(v));
    return out;
}

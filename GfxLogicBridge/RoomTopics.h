#pragma once
// The graphics topics that a room may publish by name with its publish-event
// message: the battle interface's topics that a window or HUD piece
// subscribes, marked FromRoom in the catalogue (GfxTopics.h).  The build
// makes the table from those marks (cmake/room_topics.py); a GM, lobby or
// world command is never in it.
//
// A room's event carries only nulls, 32-bit integers, floats and texts, so
// each entry also carries the room's values over into the types the topic
// declares, which its typed subscribers take: an integer 0 or 1 (or the text
// "true" or "false") for a bool, an integer for an enumeration, an integer or
// a float for a float, a null for an absent optional value.  A value slot the
// topic leaves boxed (std::any) passes unchanged, for its handler checks it.
// Marking a topic whose values a room cannot send (a list, a record) does
// not compile.

#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/EventTopic.h"

struct RoomTopicName {
    std::string_view Name;
    std::string_view Group;
    // The room's values as the topic's declared types; throws
    // ArgumentException naming the value that does not fit, or the count.
    ObjectArray (*Carry)(const ObjectArray& values) = nullptr;
};

namespace RoomTopics {

// Every topic marked FromRoom, in catalogue order.
std::span<const RoomTopicName> Publishable();
// The marked topic of that name and group, or null.
const RoomTopicName* Find(std::string_view name, std::string_view group);
// The topic of that name and group is marked FromRoom.
bool MayPublish(std::string_view name, std::string_view group);

namespace detail {

template <class T>
struct Optional : std::false_type { };
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct List : std::false_type { };
template <class T, class A>
struct List<std::vector<T, A>> : std::true_type { };
template <class>
inline constexpr bool c_NotCarried = false;

[[noreturn]] void Refuse(std::size_t index, const std::any& value, std::string_view wanted);
[[noreturn]] void RefuseCount(std::size_t wanted, std::size_t sent);
std::optional<bool> BoolFrom(const std::any& value);

template <class A>
std::any CarrySlot(std::size_t index, const std::any& value)
{
    if constexpr (std::is_same_v<A, std::any>) {
        return value;
    } else if constexpr (std::is_same_v<A, std::int32_t>) {
        if (const auto* integer = std::any_cast<std::int32_t>(&value))
            return *integer;
        Refuse(index, value, "an integer");
    } else if constexpr (std::is_enum_v<A>) {
        static_assert(std::is_same_v<std::underlying_type_t<A>, std::int32_t>, "a room sends 32-bit integers");
        if (const auto* integer = std::any_cast<std::int32_t>(&value))
            return static_cast<A>(*integer);
        Refuse(index, value, "an integer");
    } else if constexpr (std::is_same_v<A, float>) {
        if (const auto* number = std::any_cast<float>(&value))
            return *number;
        if (const auto* integer = std::any_cast<std::int32_t>(&value))
            return static_cast<float>(*integer);
        Refuse(index, value, "a number");
    } else if constexpr (std::is_same_v<A, bool>) {
        if (std::optional<bool> flag = BoolFrom(value))
            return *flag;
        Refuse(index, value, "0, 1, \"true\" or \"false\"");
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (const auto* text = std::any_cast<std::string>(&value))
            return *text;
        Refuse(index, value, "a text");
    } else if constexpr (Optional<A>::value) {
        using Inner = typename Optional<A>::Inner;
        if (!value.has_value())
            return A{};
        if constexpr (List<Inner>::value)
            Refuse(index, value, "a null (a room cannot send a list)");
        else
            return A(std::any_cast<Inner>(CarrySlot<Inner>(index, value)));
    } else {
        static_assert(c_NotCarried<A>, "a room cannot send a value of this type: leave the topic unmarked");
    }
}

template <class... A, std::size_t... I>
ObjectArray CarryEach(const ObjectArray& values, std::index_sequence<I...>)
{
    return ObjectArray{CarrySlot<A>(I, values[I])...};
}

template <class... A>
ObjectArray Carry(const GfxTopic<A...>&, const ObjectArray& values)
{
    if (values.size() != sizeof...(A))
        RefuseCount(sizeof...(A), values.size());
    return CarryEach<A...>(values, std::index_sequence_for<A...>{});
}

}

// The table's carrier of one marked topic.
template <auto& Topic>
ObjectArray CarryAs(const ObjectArray& values)
{
    return detail::Carry(Topic, values);
}

}

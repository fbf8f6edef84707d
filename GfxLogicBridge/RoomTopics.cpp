/*
 * Looks up the topics a room may publish and backs the value conversion in CarrySlot. Find scans
 * the table from Publishable, while the detail functions turn a value into a bool or throw an
 * ArgumentException saying what was sent and what the topic takes.
 */
#include "GfxLogicBridge/RoomTopics.h"

#include <algorithm>

#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"

namespace RoomTopics {

// Name and group must both match exactly; the result points into the table itself, not to a copy.
const RoomTopicName* Find(std::string_view name, std::string_view group)
{
    const std::span<const RoomTopicName> topics = Publishable();
    auto it = std::find_if(topics.begin(), topics.end(),
                           [&](const RoomTopicName& topic) { return topic.Name == name && topic.Group == group; });
    return it == topics.end() ? nullptr : &*it;
}

bool MayPublish(std::string_view name, std::string_view group) { return Find(name, group) != nullptr; }

namespace detail {

namespace {

std::string Described(const std::any& value)
{
    if (!value.has_value())
        return "a null";
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the kinds
    // can be tried in turn.
    if (const auto* integer = std::any_cast<std::int32_t>(&value))
        return "the integer " + std::to_string(*integer);
    if (const auto* number = std::any_cast<float>(&value))
        return "the number " + std::to_string(*number);
    if (const auto* text = std::any_cast<std::string>(&value))
        return "the text \"" + *text + "\"";
    return "a value of another kind";
}

}

void Refuse(std::size_t index, const std::any& value, std::string_view wanted)
{
    throw ArgumentException("value " + std::to_string(index) + " is " + Described(value) + ", the topic takes " +
                            std::string(wanted));
}

void RefuseCount(std::size_t wanted, std::size_t sent)
{
    throw ArgumentException("the topic takes " + std::to_string(wanted) + " value(s), the room sent " +
                            std::to_string(sent));
}

// An empty result means "not a bool", which CarrySlot turns into a refusal: integer 1 gives true,
// but integer 2 and float 1.0 give nothing.
std::optional<bool> BoolFrom(const std::any& value)
{
    if (const auto* integer = std::any_cast<std::int32_t>(&value)) {
        if (*integer == 0 || *integer == 1)
            return *integer == 1;
        return std::nullopt;
    }
    if (const auto* text = std::any_cast<std::string>(&value)) {
        if (AsciiCase::Equals(*text, "true"))
            return true;
        if (AsciiCase::Equals(*text, "false"))
            return false;
    }
    return std::nullopt;
}

}

}

#pragma once
// The frames of the room protocol: a two-byte big-endian message id, then
// the message's protobuf body.  The id table is fixed and filled once.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "ClientProtoBuf/IExtensible.h"

class Serialize {
public:
    // Fills the id table once; later calls return at once.
    static bool Init();
    static void RegisterIDName(std::int32_t id, const std::type_info& type);
    // The id of a message class, or -1.
    static std::int32_t IdOf(const std::type_info& type);
    // The class of an id, or null.
    static const std::type_info* TypeOf(std::int32_t id);
    // Every id in the table, ascending.
    static std::vector<std::int32_t> Ids();

    // The frame, or nothing when the message's class has no id.
    static std::optional<std::vector<std::uint8_t>> Encode(const IExtensible& msg);
    // The decoded message, or null for an id outside the table.  A frame
    // shorter than two bytes or a body the codec rejects raises
    // ProtoException or ArgumentException (after logging the body).
    static std::unique_ptr<IExtensible> Decode(std::span<const std::uint8_t> frame);
};

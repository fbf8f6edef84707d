#pragma once
// The protobuf part of lobby frames: a message body by the codec's key of
// its class, with no header.

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "ClientProtoBuf/IExtensible.h"

class ProtoNetEncoding {
public:
    // Whether a body that fails to decode may be shown in the log: never
    // for the frames of login and roles, which carry accounts and devices.
    enum class BodyLog { Withhold, CappedDump };

    // The body's bytes; a class outside the protocol raises, as the codec does.
    static std::vector<std::uint8_t> Encode(const IExtensible& message);
    // A new message of the type read from the bytes.  Null (logged) for a type
    // outside the protocol; malformed bytes are logged (type, length and, when
    // allowed, the first bytes in hex) and raise.
    static std::unique_ptr<IExtensible> Decode(const std::type_info& type, std::span<const std::uint8_t> bytes,
                                               BodyLog bodyLog = BodyLog::Withhold);
};

#pragma once
// One lobby message: its id, its JSON part and the optional protobuf body.

#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Client/Lobby/JsonMessageID.h"
#include "ClientProtoBuf/IExtensible.h"

class JsonMessage {
public:
    JsonMessage() = default;
    // An id and an empty JSON object, ready for its keys.
    explicit JsonMessage(JsonMessageID id)
        : JsonMessage(static_cast<std::int32_t>(id))
    { }
    explicit JsonMessage(std::int32_t id)
        : m_ID(id)
        , m_JsonData(nlohmann::json::object())
    { }

    std::int32_t m_ID = -1;
    // An object, or null when there is none (or it did not parse).
    nlohmann::json m_JsonData;
    std::unique_ptr<IExtensible> m_ProtoData;
    // A received frame had a body that did not decode (m_ProtoData is then
    // empty), as against no body at all.
    bool m_BodyUndecoded = false;
};

class JsonDataExtensions {
public:
    // Sets the key to a 64-bit unsigned integer, replacing an earlier value;
    // a null JSON part becomes an object first.
    static void Set(nlohmann::json& data, std::string_view key, std::uint64_t value) { data[std::string(key)] = value; }
};

/*
 * Turns authored JSON values into engine types and keeps track of which fields were asked for.
 * FieldReader::Read gets a value through Take, which notes the name, and passes it to the
 * DecodeField overload for the wanted type. A decoder that refuses a value returns false and
 * leaves in `error` a phrase that completes Read's "should be ..." message. UnreadFields compares
 * the noted names with the authored ones, so it is meaningful only after the component has read
 * its fields.
 */
#include "Platform/Engine/Core/FieldReader.h"

#include <cmath>

#include "Platform/Text/Hex.h"

namespace Engine {

namespace Detail {

namespace {

// `out` needs room for `high` floats. A failure can leave it partly written and `count` unset, so
// callers use both only on true.
bool Numbers(const nlohmann::json& value, std::size_t low, std::size_t high, float* out, std::size_t& count)
{
    if (!value.is_array() || value.size() < low || value.size() > high)
        return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number())
            return false;
        out[i] = value[i].get<float>();
    }
    count = value.size();
    return true;
}

}

bool DecodeField(const nlohmann::json& value, bool& out, std::string& error)
{
    if (!value.is_boolean()) {
        error = "true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool DecodeField(const nlohmann::json& value, float& out, std::string& error)
{
    if (!value.is_number()) {
        error = "a number";
        return false;
    }
    out = value.get<float>();
    return true;
}

bool DecodeField(const nlohmann::json& value, double& out, std::string& error)
{
    if (!value.is_number()) {
        error = "a number";
        return false;
    }
    out = value.get<double>();
    return true;
}

bool DecodeField(const nlohmann::json& value, std::string& out, std::string& error)
{
    if (!value.is_string()) {
        error = "a string";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// The phrase in `error` is set before any check and stays there on success, so it counts only when
// the result is false.
bool DecodeInteger(const nlohmann::json& value, long long low, unsigned long long high, long long& signedOut,
                   unsigned long long& unsignedOut, bool wantUnsigned, std::string& error)
{
    error = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    // Tested first because is_number_integer() is also true for unsigned values, and one above the
    // signed range would not survive the signed path.
    if (value.is_number_unsigned()) {
        unsigned long long v = value.get<unsigned long long>();
        if (v > high)
            return false;
        unsignedOut = v;
        signedOut = static_cast<long long>(v);
        return true;
    }
    if (value.is_number_integer()) {
        long long v = value.get<long long>();
        // The sign is tested before the cast, since -5 cast to unsigned would become huge and fail
        // against `high`. For a signed 8-bit field, -5 passes and 200 was already refused above.
        if (v < low || (v >= 0 && static_cast<unsigned long long>(v) > high))
            return false;
        signedOut = v;
        unsignedOut = static_cast<unsigned long long>(v);
        return !wantUnsigned || v >= 0;
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        // Whole floats count as integers: 3.0 equals its floor and passes, 3.5 has floor 3 and is
        // refused.
        if (!std::isfinite(v) || std::floor(v) != v || v < static_cast<double>(low) || v > static_cast<double>(high))
            return false;
        signedOut = static_cast<long long>(v);
        unsignedOut = v < 0 ? 0 : static_cast<unsigned long long>(v);
        return true;
    }
    return false;
}

bool DecodeField(const nlohmann::json& value, Vector2& out, std::string& error)
{
    float v[2];
    std::size_t count = 0;
    if (!Numbers(value, 2, 2, v, count)) {
        error = "an array of 2 numbers";
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool DecodeField(const nlohmann::json& value, Vector3& out, std::string& error)
{
    float v[3];
    std::size_t count = 0;
    if (!Numbers(value, 3, 3, v, count)) {
        error = "an array of 3 numbers";
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool DecodeField(const nlohmann::json& value, Vector4& out, std::string& error)
{
    float v[4];
    std::size_t count = 0;
    if (!Numbers(value, 4, 4, v, count)) {
        error = "an array of 4 numbers";
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool DecodeField(const nlohmann::json& value, Quaternion& out, std::string& error)
{
    float v[4];
    std::size_t count = 0;
    if (!Numbers(value, 3, 4, v, count)) {
        error = "3 Euler degrees or 4 quaternion numbers";
        return false;
    }
    // The item count picks the meaning: three are Euler degrees, four are quaternion components.
    // The four need not have unit length, as 0, 0, 0, 2 becomes 0, 0, 0, 1.
    out = count == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion(v[0], v[1], v[2], v[3]).Normalized();
    return true;
}

bool DecodeField(const nlohmann::json& value, Color& out, std::string& error)
{
    // Set once for all the refusals below, whether the value is a bad string or a bad array.
    error = "3 or 4 numbers or \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || text[0] != '#')
            return false;
        const auto channels = Hex::ParseRgba(std::string_view(text).substr(1));
        if (!channels)
            return false;
        out = {(*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]};
        return true;
    }
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::size_t count = 0;
    if (!Numbers(value, 3, 4, v, count))
        return false;
    // Three numbers give an opaque colour: [1, 0.5, 0] becomes 1, 0.5, 0 with alpha 1.
    out = {v[0], v[1], v[2], count == 4 ? v[3] : 1.0f};
    return true;
}

}

// Does not mark the field as read, so a component that only calls Has() still gets it listed as
// unread. The pointer leads into the caller's JSON, which must outlive its use.
const nlohmann::json* FieldReader::Lookup(std::string_view name) const
{
    if (!m_Fields || !m_Fields->is_object())
        return nullptr;
    auto it = m_Fields->find(name);
    return it == m_Fields->end() ? nullptr : &*it;
}

const nlohmann::json* FieldReader::Take(std::string_view name)
{
    const nlohmann::json* value = Lookup(name);
    // Noted before decoding, so a field of the wrong kind is reported as an error and not as
    // unread too.
    if (value)
        m_Read.emplace(name);
    return value;
}

std::vector<std::string> FieldReader::UnreadFields() const
{
    std::vector<std::string> unread;
    if (!m_Fields || !m_Fields->is_object())
        return unread;
    // Only the top-level names are compared; unknown keys inside a structure fetched with Raw()
    // are not listed.
    for (auto it = m_Fields->begin(); it != m_Fields->end(); ++it)
        if (!m_Read.contains(it.key()))
            unread.push_back(it.key());
    return unread;
}

}

#pragma once
// Standard base64 (RFC 4648, "+/" and "=" padding) for lobby frame bodies.
// Decoding is strict so that every accepted text is the one encoding of its
// bytes: no white space, padding only at the end, no stray low bits.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes, or nothing when the text is not canonical base64.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Whether the character belongs to the alphabet or is the padding.
    static bool IsBase64Char(char c);
    // Whether every character of the text is (IsBase64Char), in one call.
    static bool IsBase64Text(std::string_view text);
};

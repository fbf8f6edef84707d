#pragma once
// Hexadecimal digits of colour texts ("ff8000", "#RRGGBBAA"), in either
// case.  Header-only and below every library: the engine's field reader and
// both text markups of the toolkit read colours with it.

#include <array>
#include <optional>
#include <string_view>

namespace Hex {

// The value of one digit, or -1 for a character that is none.
constexpr int Digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte two digits spell, or -1 when either is no digit.
constexpr int Byte(char high, char low)
{
    const int h = Digit(high);
    const int l = Digit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

// "RRGGBB" or "RRGGBBAA" (no "#") as red, green, blue and alpha from 0 to
// 1, alpha 1 when absent; nothing for another length or a bad digit.
constexpr std::optional<std::array<float, 4>> ParseRgba(std::string_view digits)
{
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int byte = Byte(digits[i], digits[i + 1]);
        if (byte < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<float>(byte) / 255.0f;
    }
    return channels;
}

}

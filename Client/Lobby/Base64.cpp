/*
 * Turns bytes into base64 text and back through two constant tables, the alphabet and the reverse
 * built from it at compile time. Encode and Decode match groups of three bytes with four
 * characters, and only the final group may be padded. The character tests share Decode's reverse
 * lookup.
 */
#include "Client/Lobby/Base64.h"

#include <array>

namespace {

constexpr char s_Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t Invalid = -1;

constexpr std::array<std::int8_t, 256> MakeReverse()
{
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a negative mark.
    table.fill(Invalid);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(s_Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr std::array<std::int8_t, 256> s_Reverse = MakeReverse();

// The cast keeps a negative char from indexing before the table; '=' gives Invalid.
int Value(char c) { return s_Reverse[static_cast<unsigned char>(c)]; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(s_Alphabet[(v >> 18) & 63]);
        text.push_back(s_Alphabet[(v >> 12) & 63]);
        text.push_back(s_Alphabet[(v >> 6) & 63]);
        text.push_back(s_Alphabet[v & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The second character's low four bits stay zero: 0x4D gives "TQ==".
        std::uint32_t v = bytes[i] << 16;
        text.push_back(s_Alphabet[(v >> 18) & 63]);
        text.push_back(s_Alphabet[(v >> 12) & 63]);
        text.append("==");
    } else if (rest == 2) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text.push_back(s_Alphabet[(v >> 18) & 63]);
        text.push_back(s_Alphabet[(v >> 12) & 63]);
        text.push_back(s_Alphabet[(v >> 6) & 63]);
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // Sized once and written in place; the padding's bytes are cut at the end.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::uint8_t* out = bytes.data();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // In an earlier group '=' reaches Value and is refused.
        const bool last = i + 4 == text.size();
        int a = Value(text[i]);
        int b = Value(text[i + 1]);
        if (a < 0 || b < 0)
            return std::nullopt;
        if (last && text[i + 2] == '=' && text[i + 3] == '=') {
            // Bits below the byte must be zero: "TQ==" passes (Q is 16), "TR==" (R is 17) does
            // not.
            if (b & 0x0F)
                return std::nullopt;
            *out++ = static_cast<std::uint8_t>((a << 2) | (b >> 4));
            break;
        }
        int c = Value(text[i + 2]);
        if (c < 0)
            return std::nullopt;
        if (last && text[i + 3] == '=') {
            // Two bits are left over here: "TWE=" passes (E is 4), "TWF=" (F is 5) does not.
            if (c & 0x03)
                return std::nullopt;
            *out++ = static_cast<std::uint8_t>((a << 2) | (b >> 4));
            *out++ = static_cast<std::uint8_t>(((b & 0x0F) << 4) | (c >> 2));
            break;
        }
        int d = Value(text[i + 3]);
        if (d < 0)
            return std::nullopt;
        std::uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
        *out++ = static_cast<std::uint8_t>(v >> 16);
        *out++ = static_cast<std::uint8_t>(v >> 8);
        *out++ = static_cast<std::uint8_t>(v);
    }
    // An empty text skips the loop and gives an empty vector, not nullopt.
    bytes.resize(std::size_t(out - bytes.data()));
    return bytes;
}

bool Base64::IsBase64Char(char c) { return c == '=' || Value(c) >= 0; }

// Checks neither length nor padding position: "=A" passes here though Decode refuses it, and an
// empty text gives true.
bool Base64::IsBase64Text(std::string_view text)
{
    for (char c : text)
        if (Value(c) < 0 && c != '=')
            return false;
    return true;
}

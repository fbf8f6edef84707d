#pragma once
// Stepping through UTF-8 text by its lead bytes, for text that may be
// broken (typed input, a cut made elsewhere): a lead byte claims the length
// of its sequence whatever follows, a byte that leads none is one
// character, and a sequence cut short by the end of the text is a character
// of what is left.  On well-formed text this is exact; on broken text it
// never reads past the end and never splits what it took for a character.
// A four-byte character counts two UTF-16 units, any other one.
// Header-only and below every library, so that the toolkit's inputs and the
// game's text helpers (Common/Foundation/Utf8.h) count alike.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <utf8.h>

namespace Utf8 {

// The length in bytes of the sequence that starts with `lead`; 1 for a byte
// that starts none (a continuation byte, F8 to FF).
constexpr std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The bytes of the character that starts at `at` (before the end).
constexpr std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    return std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
}

// The UTF-16 units of a character of `length` bytes.
constexpr std::size_t Utf16UnitsOf(std::size_t length) { return length == 4 ? 2 : 1; }

// The bytes of the longest start of `text` within `limit` UTF-16 units.
constexpr std::size_t FitUtf16(std::string_view text, std::size_t limit)
{
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CharacterLength(text, at);
        const std::size_t cost = Utf16UnitsOf(length);
        if (units + cost > limit)
            break;
        units += cost;
        at += length;
    }
    return at;
}

// The UTF-16 units of the whole text.
constexpr std::size_t StepUtf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        units += Utf16UnitsOf(length);
        at += length;
    }
    return units;
}

// The bytes of the well-formed character that starts at `at` (before the
// end), or 0 when none starts there: a stray continuation byte, a sequence
// cut short or overlong, a surrogate, a code point beyond U+10FFFF.
inline std::size_t WellFormedLength(std::string_view text, std::size_t at)
{
    const std::string_view character = text.substr(at, CharacterLength(text, at));
    return utf8::is_valid(character.begin(), character.end()) ? character.size() : 0;
}

// The text with every byte that starts no well-formed character left out:
// what a text input keeps of broken typing.
inline std::string DropIllFormed(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = WellFormedLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

}

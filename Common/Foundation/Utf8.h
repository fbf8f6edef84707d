#pragma once
// UTF-8 helpers.  Texts are UTF-8 std::string throughout; where the game
// counts or cuts characters it counts UTF-16 code units (as its original
// platform's strings do), through these functions, so that every such limit
// counts the same way.

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {
// True when the bytes start with the UTF-8 byte-order mark EF BB BF.
bool HasBom(std::string_view bytes);
// The text without a leading byte-order mark.
std::string_view SkipBom(std::string_view bytes);
// Whether the bytes are well-formed UTF-8.
bool IsValid(std::string_view text);
// Replaces ill-formed sequences with U+FFFD, so later steps see valid text.
std::string Sanitize(std::string_view bytes);

// Length in UTF-16 code units (a character outside the BMP counts 2).
std::size_t Utf16Length(std::string_view text);
// Number of Unicode code points.
std::size_t CodePointCount(std::string_view text);
// The first `units` UTF-16 units of text (never splitting a character).
std::string LeftUtf16(std::string_view text, std::size_t units);
// The substring by UTF-16 unit positions, clamped to the text.
std::string SubstringUtf16(std::string_view text, std::size_t start, std::size_t length = std::string::npos);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
}

/*
 * Wraps the utf8 library so that its unchecked routines, which assume well-formed input, only ever
 * see text that has passed validation or repair. Measuring and cutting work on UTF-8 directly,
 * counting two units for a code point above U+FFFF and one for any other.
 */
#include "Common/Foundation/Utf8.h"

#include <iterator>

#include <utf8.h>

#include "Platform/Text/Utf8.h"

namespace Utf8 {

bool HasBom(std::string_view bytes) { return utf8::starts_with_bom(bytes.begin(), bytes.end()); }

// The result is a view into the caller's bytes, so it must not outlive them.
std::string_view SkipBom(std::string_view bytes) { return HasBom(bytes) ? bytes.substr(3) : bytes; }

bool IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string Sanitize(std::string_view bytes)
{
    if (IsValid(bytes))
        return std::string(bytes);
    std::string out;
    // Only a first estimate: U+FFFD takes three bytes, so one bad byte can make the output longer
    // than the input.
    out.reserve(bytes.size());
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(out));
    return out;
}

std::size_t Utf16Length(std::string_view text)
{
    // Ill-formed sequences count as the U+FFFD each becomes.
    if (!IsValid(text))
        return Utf16Length(Sanitize(text));
    // Well-formed: one unit per character, two for the four-byte ones.
    return StepUtf16Length(text);
}

std::size_t CodePointCount(std::string_view text)
{
    std::string valid = Sanitize(text);
    return std::size_t(utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::string SubstringUtf16(std::string_view text, std::size_t start, std::size_t length)
{
    std::string valid = Sanitize(text);
    std::size_t unit = 0;
    auto it = valid.begin();
    while (it != valid.end() && unit < start) {
        // A start inside a surrogate pair moves past that character: in "a", U+1F600, "b", start 2
        // begins at "b".
        unit += utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
    }
    auto begin = it;
    std::size_t taken = 0;
    while (it != valid.end() && taken < length) {
        auto before = it;
        std::size_t size = utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
        // A character that would only half fit is given back: the same text cut to 2 units yields
        // just "a".
        if (taken + size > length) {
            it = before;
            break;
        }
        taken += size;
    }
    return std::string(begin, it);
}

std::string LeftUtf16(std::string_view text, std::size_t units) { return SubstringUtf16(text, 0, units); }

std::u16string ToUtf16(std::string_view text)
{
    std::string valid = Sanitize(text);
    std::u16string out;
    // Enough for any text, as UTF-8 never has fewer bytes than UTF-16 has units.
    out.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Lone surrogates become U+FFFD rather than failing.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra increment then skips
            // the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        utf8::unchecked::append(cp, std::back_inserter(out));
    }
    return out;
}

}

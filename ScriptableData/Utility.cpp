#include "ScriptableData/Utility.h"

#include <array>
#include <cstdint>

namespace ScriptableData {

namespace {

// First code points of the runs of ten decimal digits (Unicode category Nd)
// in the Basic Multilingual Plane.  Characters beyond it are surrogate pairs
// to the language's original 16-bit strings, and never digits.
constexpr std::array<char32_t, 37> s_DigitRuns{
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsDecimalDigit(char32_t cp)
{
    for (char32_t first : s_DigitRuns)
        if (cp >= first && cp < first + 10)
            return true;
    return false;
}

bool IsQuoteForcing(char c)
{
    constexpr std::string_view s_Chars = " \t\r\n{}()[],;~`!%^&*+=|:<>?/#\\";
    return s_Chars.find(c) != std::string_view::npos;
}

// Decodes the code point at str[i] and advances i; an ill-formed sequence
// counts as one character that is not a digit.
char32_t NextCodePoint(std::string_view str, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(str[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > str.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(str[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return cp;
}

}

bool Utility::needQuote(std::string_view str)
{
    if (str.empty())
        return true;
    bool havePeriod = false;
    bool haveNonDigit = false;
    for (std::size_t i = 0; i < str.size();) {
        const char c = str[i];
        if (IsQuoteForcing(c))
            return true;
        const char32_t cp = NextCodePoint(str, i);
        if (cp == U'.')
            havePeriod = true;
        else if (!IsDecimalDigit(cp))
            haveNonDigit = true;
        if (havePeriod && haveNonDigit)
            return true;
    }
    return false;
}

}

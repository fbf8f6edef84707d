#pragma once
// Case-insensitive matching of names, keys and keywords (key names, bundle
// entries, "true"/"false", table keywords).  Only ASCII letters fold, and the
// C library's locale plays no part, so a name matches the same way on every
// machine and a UTF-8 byte is never changed.  Header-only and below every
// library, so that the engine stand-in and the game's code share it.

#include <string>
#include <string_view>

namespace AsciiCase {

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool Equals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i]))
            return false;
    return true;
}

inline std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = ToLower(c);
    return lower;
}

}

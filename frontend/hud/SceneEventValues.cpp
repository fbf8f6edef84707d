/*
 * Converts loosely typed event values into an int, a name or a flag, or into no value when the
 * content does not fit. The flag reader tries its own forms first and then falls back on the int
 * reader, so both share one set of number rules.
 */
#include "frontend/hud/SceneEventValues.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus but no plus, so one leading plus is stepped over here.
    if (!text.empty() && *begin == '+')
        ++begin;
    // "12" gives 12; "12a" stops before the end, " 7" fails on the space and "2147483648" is out
    // of range, so these give no value.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

const std::string* TextOf(const std::any& value) { return std::any_cast<std::string>(&value); }

}

std::optional<std::int32_t> SceneEventInt(const std::any& value)
{
    if (const std::int32_t* i = std::any_cast<std::int32_t>(&value))
        return *i;
    if (const std::int64_t* l = std::any_cast<std::int64_t>(&value)) {
        // Checked before the cast: 3000000000 is refused, not wrapped to a negative number.
        if (*l < std::numeric_limits<std::int32_t>::min() || *l > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(*l);
    }
    if (const std::string* text = TextOf(value))
        return ParseInt(*text);
    return std::nullopt;
}

std::optional<std::string> SceneEventName(const std::any& value)
{
    const std::string* text = TextOf(value);
    if (!text || text->empty())
        return std::nullopt;
    return *text;
}

std::optional<bool> SceneEventFlag(const std::any& value)
{
    if (const bool* b = std::any_cast<bool>(&value))
        return *b;
    if (const std::string* text = TextOf(value)) {
        if (*text == "true")
            return true;
        if (*text == "false")
            return false;
    }
    // Reached by numbers and by other text: "2" is true, "0" is false and "yes" has no value.
    if (const std::optional<std::int32_t> i = SceneEventInt(value))
        return *i != 0;
    return std::nullopt;
}

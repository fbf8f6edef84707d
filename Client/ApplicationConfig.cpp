/*
 * Fills the client's settings from a parsed INI file, one key after another. Build takes each text
 * from the parser, turns numbers and flags into values through ParseInt32 or Converter, and stores
 * such a member only once its text has parsed. The strings are stored as they come, with no check,
 * so an empty one stops nothing.
 */
#include "Client/ApplicationConfig.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/INIParser.h"
#include "Common/Foundation/LogSystem.h"

namespace {
std::string_view Trim(std::string_view text)
{
    // The cast keeps isspace defined: a negative char, such as a byte of UTF-8 text where char is
    // signed, is outside the range it accepts.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// A decimal 32-bit integer with an optional sign; blanks around it allowed.
std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12x" stops at the x and "3000000000"
    // overflows, and both come back empty.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}

int ApplicationConfig::Build(const INIParser& ini)
{
    // The keys in file order; the first value that does not parse stops the
    // reading: that key and the ones after it keep what they held.
    auto refuse = [](std::string_view key, const std::string& value, std::string_view expected) {
        LogSystem::Error("ApplicationConfig.Build: key \"{0}\" has the bad value \"{1}\" (expected {2}); it and the "
                         "keys after it keep their values",
                         key, value, expected);
        return 1;
    };
    std::string value = ini.Get("AppId");
    std::optional<std::int32_t> number = ParseInt32(value);
    if (!number)
        return refuse("AppId", value, "a decimal integer");
    m_AppId = *number;
    m_Version = ini.Get("Version");
    m_BuildVersion = ini.Get("Build");
    m_AnalyticsAppId = ini.Get("AnalyticsAppId");
    // The pointers let one body serve both fields; X is stored before Y is read, so a bad Y leaves
    // the new X in place.
    for (auto [key, field] : {std::pair{"ScreenRateX", &m_ScreenRateX}, std::pair{"ScreenRateY", &m_ScreenRateY}}) {
        value = ini.Get(key);
        number = ParseInt32(value);
        if (!number)
            return refuse(key, value, "a decimal integer");
        *field = float(*number);
    }
    for (auto [key, field] :
         {std::pair{"OpenFuncBlackMarket", &m_OpenFuncBlackMarket}, std::pair{"OpenFuncTrain", &m_OpenFuncTrain}}) {
        value = ini.Get(key);
        std::optional<bool> flag = Converter::TryParseBool(value);
        if (!flag)
            return refuse(key, value, "true or false");
        *field = *flag;
    }
    return 0;
}

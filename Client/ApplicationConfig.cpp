#include "Client/ApplicationConfig.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/INIParser.h"
#include "Common/Foundation/LogSystem.h"

namespace {
std::string_view Trim(std::string_view text)
{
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
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}

int ApplicationConfig::Build(const INIParser& ini)
{
    int refused = 0;
    auto refuse = [&refused](std::string_view key, const std::string& value, std::string_view expected) {
        ++refused;
        LogSystem::Error(
            "ApplicationConfig.Build: key \"{0}\" has the bad value \"{1}\" (expected {2}); the default is kept", key,
            value, expected);
    };
    auto readInt = [&](std::string_view key, auto store) {
        std::string value = ini.Get(key);
        auto parsed = ParseInt32(value);
        if (!parsed)
            refuse(key, value, "a decimal integer");
        store(parsed.value_or(0));
    };
    auto readBool = [&](std::string_view key, bool& field) {
        std::string value = ini.Get(key);
        auto parsed = Converter::TryParseBool(value);
        if (!parsed)
            refuse(key, value, "true or false");
        field = parsed.value_or(false);
    };

    readInt("AppId", [this](std::int32_t v) { m_AppId = v; });
    m_Version = ini.Get("Version");
    m_BuildVersion = ini.Get("Build");
    m_AnalyticsAppId = ini.Get("AnalyticsAppId");
    readInt("ScreenRateX", [this](std::int32_t v) { m_ScreenRateX = float(v); });
    readInt("ScreenRateY", [this](std::int32_t v) { m_ScreenRateY = float(v); });
    readBool("OpenFuncBlackMarket", m_OpenFuncBlackMarket);
    readBool("OpenFuncTrain", m_OpenFuncTrain);
    return refused;
}

#include "Client/Lobby/LobbyRequestKinds.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace LobbyRequestKinds {

namespace {

constexpr std::int32_t c_IdCount = static_cast<std::int32_t>(JsonMessageID::MaxNum);

// Every id by its name, made once.
const std::unordered_map<std::string_view, JsonMessageID>& IdsByName()
{
    static const std::unordered_map<std::string_view, JsonMessageID> s_Ids = [] {
        std::unordered_map<std::string_view, JsonMessageID> ids;
        for (std::int32_t id = 0; id < c_IdCount; ++id) {
            const std::string_view name = JsonMessageIDName(static_cast<JsonMessageID>(id));
            if (!name.empty())
                ids.emplace(name, static_cast<JsonMessageID>(id));
        }
        return ids;
    }();
    return s_Ids;
}

std::optional<JsonMessageID> Named(const std::string& name)
{
    const auto& ids = IdsByName();
    auto it = ids.find(name);
    if (it == ids.end())
        return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<JsonMessageID> PairedAnswer(std::int32_t request)
{
    if (request < 0 || request >= c_IdCount)
        return std::nullopt;
    const std::string_view name = JsonMessageIDName(static_cast<JsonMessageID>(request));
    if (name.empty())
        return std::nullopt;
    constexpr std::string_view c_RequestPrefix = "MSG_CL_";
    if (name.starts_with(c_RequestPrefix))
        return Named(std::string("MSG_LC_").append(name.substr(c_RequestPrefix.size())).append("Result"));
    return Named(std::string(name).append("Result"));
}

bool LacksItsRow(std::int32_t request)
{
    // Asked on every untracked send (position updates among them): worked
    // out once for every id.
    static const std::array<bool, c_IdCount> s_Lacking = [] {
        std::array<bool, c_IdCount> lacking{};
        for (std::int32_t id = 0; id < c_IdCount; ++id)
            lacking[id] = !Find(id) && !IsLoginStep(id) && PairedAnswer(id).has_value();
        return lacking;
    }();
    return request >= 0 && request < c_IdCount && s_Lacking[request];
}

}  // namespace LobbyRequestKinds

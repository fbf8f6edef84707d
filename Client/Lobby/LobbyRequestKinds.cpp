#include "Client/Lobby/LobbyRequestKinds.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Client/Lobby/JsonMessageDispatcher.h"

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
    // Asked on every untracked send (position updates among them): the
    // pairing is worked out once for every id, the handler looked up.
    static const std::array<std::int32_t, c_IdCount> s_Answer = [] {
        std::array<std::int32_t, c_IdCount> answers{};
        for (std::int32_t id = 0; id < c_IdCount; ++id) {
            const std::optional<JsonMessageID> answer = PairedAnswer(id);
            answers[id] = !Find(id) && !IsLoginStep(id) && answer ? static_cast<std::int32_t>(*answer) : -1;
        }
        return answers;
    }();
    if (request < 0 || request >= c_IdCount || s_Answer[request] < 0)
        return false;
    return JsonMessageDispatcher::Instance().HasHandler(s_Answer[request]);
}

}  // namespace LobbyRequestKinds

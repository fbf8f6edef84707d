#include "Client/Lobby/LobbyRequestKinds.h"

#include <array>

#include "Client/Lobby/JsonMessageDispatcher.h"

namespace LobbyRequestKinds {

namespace {

constexpr std::int32_t c_IdCount = static_cast<std::int32_t>(JsonMessageID::MaxNum);

}  // namespace

std::optional<JsonMessageID> PairedAnswer(std::int32_t request)
{
    if (request < 0 || request >= c_IdCount)
        return std::nullopt;
    return AnswerOf(static_cast<JsonMessageID>(request));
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

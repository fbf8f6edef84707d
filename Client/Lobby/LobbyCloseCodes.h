#pragma once
// The close codes of the lobby's link and what the client does after each:
// come back (the reconnect policy, with its back-off) or stop the log-in.
// The lobby's own codes are 4000 to 4999; each of them means "do not come
// back", as does 1008 (the lobby's policy refused the session).  A code
// missing from the table is retried, except in the lobby's range.

#include <cstdint>
#include <string_view>

enum class LobbyCloseAction {
    Reconnect,
    StopLogin,
};

struct LobbyCloseCode {
    std::uint16_t m_Code;
    std::string_view m_Name;
    LobbyCloseAction m_Action;
};

namespace LobbyCloseCodes {

inline constexpr std::uint16_t c_FirstLobbyCode = 4000;
inline constexpr std::uint16_t c_LastLobbyCode = 4999;

inline constexpr LobbyCloseCode c_Table[] = {
    {1000, "normal close", LobbyCloseAction::Reconnect},
    {1001, "the lobby is going away", LobbyCloseAction::Reconnect},
    {1006, "the link dropped", LobbyCloseAction::Reconnect},
    {1008, "refused by the lobby's policy", LobbyCloseAction::StopLogin},
    {1011, "the lobby failed", LobbyCloseAction::Reconnect},
    {1012, "the lobby restarts", LobbyCloseAction::Reconnect},
    {1013, "the lobby asks to try again later", LobbyCloseAction::Reconnect},
    {4000, "logged in elsewhere", LobbyCloseAction::StopLogin},
    {4001, "account banned", LobbyCloseAction::StopLogin},
    {4002, "client version refused", LobbyCloseAction::StopLogin},
    {4003, "kicked by a game master", LobbyCloseAction::StopLogin},
    {4004, "the lobby shuts down", LobbyCloseAction::StopLogin},
};

// The two codes the player is told of in a window of their own: the kick
// notice of the hall, the shutdown dialog of the toolkit (back to log-in).
inline constexpr std::uint16_t c_KickedByGm = 4003;
inline constexpr std::uint16_t c_ShuttingDown = 4004;

constexpr LobbyCloseAction ActionOf(std::uint16_t code)
{
    for (const LobbyCloseCode& row : c_Table)
        if (row.m_Code == code)
            return row.m_Action;
    return code >= c_FirstLobbyCode && code <= c_LastLobbyCode ? LobbyCloseAction::StopLogin
                                                               : LobbyCloseAction::Reconnect;
}

constexpr std::string_view NameOf(std::uint16_t code)
{
    for (const LobbyCloseCode& row : c_Table)
        if (row.m_Code == code)
            return row.m_Name;
    return code >= c_FirstLobbyCode && code <= c_LastLobbyCode ? "the lobby's own code" : "unlisted code";
}

}  // namespace LobbyCloseCodes

/*
 * Translates between message types, the window's channel indexes and the row marks, and gives out
 * the one ChatSystem object that holds the private partner. The two numberings agree nowhere:
 * corps, for example, is type 4 but channel 1, so a plain cast from one to the other would pick
 * the wrong channel.
 */
#include "frontend/social/ChatSystem.h"

ChatSystem& ChatSystem::Instance()
{
    static ChatSystem s_Instance;
    return s_Instance;
}

namespace ChatChannel {

int FromType(std::int32_t type)
{
    switch (type) {
    case static_cast<std::int32_t>(ChatType::CT_WORLD):
        return c_World;
    case static_cast<std::int32_t>(ChatType::CT_PRIVATE):
        return c_Private;
    case static_cast<std::int32_t>(ChatType::CT_TEAM):
        return c_Team;
    case static_cast<std::int32_t>(ChatType::CT_CORPS):
        return c_Corps;
    default:
        return type >= static_cast<std::int32_t>(ChatType::CT_COUNT) ? c_World : -1;
    }
}

ChatType SendType(int channel)
{
    switch (channel) {
    case c_Corps:
        return ChatType::CT_CORPS;
    case c_Team:
        return ChatType::CT_TEAM;
    case c_Private:
        return ChatType::CT_PRIVATE;
    // Any index outside the four, -1 included, also sends as world.
    default:
        return ChatType::CT_WORLD;
    }
}

std::string_view Mark(int channel)
{
    switch (channel) {
    case c_Corps:
        return "[军团]";
    case c_Team:
        return "[队伍]";
    case c_Private:
        return "[私聊]";
    default:
        return "[世界]";
    }
}

}

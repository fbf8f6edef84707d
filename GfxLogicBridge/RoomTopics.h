#pragma once
// The graphics topics that a room may publish by name with its publish-event
// message: the battle interface's topics that a window or HUD piece
// subscribes, marked FromRoom in the catalogue (GfxTopics.h).  The build
// makes the table from those marks (cmake/room_topics.py); a GM, lobby or
// world command is never in it.

#include <span>
#include <string_view>

struct RoomTopicName {
    std::string_view Name;
    std::string_view Group;
};

namespace RoomTopics {

// Every topic marked FromRoom, in catalogue order.
std::span<const RoomTopicName> Publishable();
// The topic of that name and group is marked FromRoom.
bool MayPublish(std::string_view name, std::string_view group);

}

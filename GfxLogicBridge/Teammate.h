#pragma once
// One member of the player's team as the world knows it, copied by value
// into the events that carry a team (a snapshot: the main thread never reads
// the world's own list).

#include <cstdint>
#include <string>

struct Teammate {
    std::string Nick;
    // The player-character table id.
    std::int32_t ResId = 0;
    // The member's gold.
    std::int32_t Money = 0;
};

#pragma once
// The camps a scene object can belong to.

#include <cstdint>

enum class CampIdEnum : std::int32_t {
    Unkown = 0,
    Friendly = 1,
    Hostile = 2,
    Blue = 3,
    Red = 4,
    Both = 5,
};

#pragma once
// What a controller controls; the top byte of a controller id.

#include <cstdint>

enum class ControllerType : std::int32_t {
    Position = 0,
    MoveDir = 1,
    FaceDir = 2,
    MaxNum = 3,
};

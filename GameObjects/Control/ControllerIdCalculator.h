#pragma once
// Controller ids: the controller type in the top byte, the character id below.

#include <cstdint>

#include "GameObjects/Control/ControllerType.h"

class ControllerIdCalculator {
public:
    static constexpr int Calc(ControllerType type, int id)
    {
        // Unsigned, so that an id beyond the low three bytes wraps instead of overflowing.
        return static_cast<int>(static_cast<std::uint32_t>(id) +
                                static_cast<std::uint32_t>(type) * std::uint32_t{16777216});
    }
};

#pragma once
// Where one skill sits on the skill bar in each of the player's presets.

#include <array>

enum class SlotPosition : int {
    SP_None = 0,
    SP_A = 1,
    SP_B = 2,
    SP_C = 3,
    SP_D = 4,
    SP_E = 5,
    SP_EX = 6,
};

class PresetInfo {
public:
    static constexpr int PresetNum = 5;

    std::array<SlotPosition, PresetNum> Presets{};  // all SP_None
    std::array<int, PresetNum> SubPos{};            // position within the slot
};

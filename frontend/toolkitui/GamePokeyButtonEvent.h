#pragma once
// The page the bag window ("GamePokey") opens on: set by whoever shows the
// bag, read by the bag window when it is shown.  Main thread only.

#include <cstdint>

enum class GamePokeyPage : std::int32_t { Bag = 0, Equipment = 1, roleInfo = 2 };

class GamePokeyButtonEvent {
public:
    static inline GamePokeyPage type = GamePokeyPage::Bag;
};

#pragma once
// Utilities both front-ends share: the restart of the game through the root
// object, and the screen tip of a dictionary text.  Main thread.

#include <cstdint>

#include "Common/Foundation/ObjectArray.h"

class QORUtils {
public:
    static QORUtils& Instance();

    // Asks the root object ("GfxGameRoot") to restart the logic
    // (GameLogic.RestartLocgic, one restart a frame however many ask).
    // False, with an error line, when the root or its logic is missing.
    bool RestartGame() const;
    // Publishes "ge_screen_tip" with the dictionary text formatted with the
    // values, centred.
    void ShowSceenTips(std::int32_t dictId, const ObjectArray& values) const;
};

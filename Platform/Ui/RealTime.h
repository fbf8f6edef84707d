#pragma once
// The widget toolkit's clock: real frame time, which the game's time scale
// does not touch, so that loading screens and hints keep moving while the
// game is slowed or paused.

namespace Ui {

class RealTime {
public:
    // The unscaled seconds of this frame, as the host passed them (not cut
    // to the game clock's longest frame).
    static float DeltaTime();
};

}

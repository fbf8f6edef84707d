#pragma once
// Frames run until what another thread does has arrived.  The logic thread
// (or a socket or download thread) takes wall time, not a number of frames:
// an optimised build runs many more frames in that time than a debug one,
// so a test that waits for such work bounds its wait in wall time.

#include <chrono>
#include <functional>
#include <thread>

#include "Platform/Engine/Engine.h"

namespace FrontendTests {

// Generous: only a hang should meet it, even on a loaded machine under a sanitizer.
inline constexpr std::chrono::seconds c_OtherThreadTimeout{60};

// Runs frames of `dt` until `done` holds (checked before each frame); false
// once `timeout` of wall time has passed without it.  Each frame leaves the
// other threads a moment, so game time does not race ahead of them.
inline bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = c_OtherThreadTimeout,
                           float dt = 0.016f)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        Engine::RunFrame(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits, without running frames, until `done` holds; false after `timeout`.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = c_OtherThreadTimeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}

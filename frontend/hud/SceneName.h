#pragma once
// The scene-name banner: waits 1 s, fades in over 0.6 s, holds for 1.7 s,
// fades out over 0.3 s and removes itself, by the panel on its own object.
// Its clock runs on unscaled frame time; a frame of 0.08 s or more counts
// as 0.08 s, so a stall cannot jump the banner forward and a slow device
// still finishes it.  Main thread.

#include "frontend/windows/WindowBase.h"

class SceneName : public WindowBase {
public:
    // The longest step one frame adds to the clock: a stall does not jump the
    // banner forward.  A long frame still counts this much, since a device
    // whose every frame is that long would otherwise keep the banner on the
    // screen for good.
    static constexpr float c_LongestFrame = 0.08f;

    SceneName()
        : WindowBase(WindowFamily::Hud)
    { }
    SceneName(const SceneName& other) = default;

    // The alpha of the panel on the banner's own object, when it has one.
    void SetAlpha(float alpha);
    float Clock() const { return time; }
    // The banner's alpha at a clock value (-1 while it waits to start).
    static float AlphaAt(float clock);
    // The clock after a frame of dt unscaled seconds.
    static float Advance(float clock, float dt);

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    float time = -1.0f;
};

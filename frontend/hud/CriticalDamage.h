#pragma once
// The critical-hit number: a mark ("baoji") and up to six digit sprites
// ("Number0" to "Number5") that zoom in, settle, then rise and fade on a
// table of keyframes counted in 15 ms steps of real time.  The step index
// rounds halves to even and acts on exact matches only, so a slow frame
// can skip a keyframe; from index 49 on the number is finished, reset and
// handed back: to its toolkit pool (the pooled text on its object is
// stopped) or else to the resource pool.  A pooled number runs from each
// Restart (the root calls it when it shows the number) to its end.  Main
// thread.

#include <array>
#include <string_view>

#include "frontend/windows/WindowBase.h"

class CriticalDamage : public WindowBase {
public:
    static constexpr float c_Step = 0.015f;
    static constexpr int c_LastIndex = 49;
    static constexpr std::array<std::string_view, 7> c_Widgets = {"baoji",   "Number0", "Number1", "Number2",
                                                                  "Number3", "Number4", "Number5"};

    CriticalDamage()
        : WindowBase(WindowFamily::Hud)
    { }
    CriticalDamage(const CriticalDamage& other) = default;

    // Nearest integer, halves to the even neighbour (2.5 to 2, 3.5 to 4).
    static int RoundHalfEven(float value);
    // The step index of a number that has lived `livetime` seconds.
    static int FrameIndex(float livetime) { return RoundHalfEven(livetime / c_Step); }

    // Zoom relative to the current one: each named sprite's local x and y
    // and its size scale by scale / current.
    void Zoom(float scale);
    // The number's own local y, `pixels` above its start height.
    void PositionRise(int pixels);
    void SetAlpha(float alpha);
    // From the start again (the root calls it on each number it shows, so
    // a number reused while it runs does not resume half-way).
    void Restart();

    float LiveTime() const { return livetime; }
    float NowScale() const { return nowscale; }
    int AlreadyRise() const { return alreadyrise; }
    bool Running() const { return m_Running; }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    void ApplyKeyframe(int index);
    void Finish();
    void ResetPose();

    float livetime = 0.0f;
    float nowscale = 1.0f;
    int alreadyrise = 0;
    bool m_Running = false;
};

#pragma once
// A fake progress bar for short transitions: after "EndLoading" its slider
// fills over 1.8 s of real time, and after 2 s it removes its parent (the
// transition screen).  A frame longer than 0.5 s is not counted, so one
// hitch does not end the transition early.  Main thread only.

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class LoadingSword : public Engine::Component {
public:
    static constexpr float c_FillTime = 1.8f;
    static constexpr float c_Duration = 2.0f;
    static constexpr float c_LongestCountedFrame = 0.5f;

    LoadingSword() = default;
    // A copy takes the authored state only: it has not started yet.
    LoadingSword(const LoadingSword& other)
        : Component(other)
        , signforfake(other.signforfake)
        , time(other.time)
    { }

    // "EndLoading".
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnStart() override;
    void OnUpdate() override;
    // Fields: "signforfake" (bool), "time" (seconds).
    void ReadFields(Engine::FieldReader& fields) override;

    void EndLoading();

    bool SignForFake() const { return signforfake; }
    float Time() const { return time; }

private:
    void SetSlider(float value);

    bool signforfake = false;
    float time = 0.0f;
    // "EndLoading" came before the first frame: the first frame must not
    // undo it, or the transition would never end.
    bool m_EndedBeforeStart = false;
    bool m_HasStarted = false;
    bool m_ReportedMissingSlider = false;
};

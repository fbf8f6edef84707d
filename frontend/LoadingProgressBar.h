#pragma once
// The loading bar of a toolkit loading screen, on the screen's child object
// "ProgressBar".  It follows the bridge's loading progress, tip and version
// text, keeps the on-screen joystick off while the screen is up, and removes
// the screen once loading has ended: 2 s after a player object exists, or 2 s
// after the end of loading when none exists by then.  Main thread only.

#include <array>
#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class LoadingProgressBar : public Engine::Component {
public:
    static constexpr const char* c_IconPath = "Background/Panel/Icon";
    static constexpr const char* c_TipPath = "Tip";
    static constexpr const char* c_VersionInfoPath = "VersionInfo";
    static constexpr float c_Countdown = 2.0f;
    // Windows that take the joystick's input themselves while they are shown.
    static constexpr std::array<const char*, 3> c_JoystickBlockingWindows = {"cangbaotu", "PartnerPvp", "TrialIntro"};

    LoadingProgressBar() = default;
    // A copy takes the authored state, not what the original has reported.
    LoadingProgressBar(const LoadingProgressBar& other)
        : Component(other)
        , sign1(other.sign1)
        , sign2(other.sign2)
        , sign3(other.sign3)
        , time(other.time)
    { }

    // "EndLoading", sent by the toolkit root when the scene is ready.
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnUpdate() override;
    void OnLateUpdate() override;
    // Fields: "sign1", "sign2", "sign3" (bools), "time" (seconds).
    void ReadFields(Engine::FieldReader& fields) override;

    void EndLoading();

    // The icon is still to be shown at the first progress.
    bool Sign1() const { return sign1; }
    // Loading has not ended yet.
    bool Sign2() const { return sign2; }
    // The final countdown has not started.
    bool Sign3() const { return sign3; }
    float Time() const { return time; }

private:
    enum Missing : std::uint8_t {
        MissingIcon = 1 << 0,
        MissingSlider = 1 << 1,
        MissingTip = 1 << 2,
        MissingVersionInfo = 1 << 3,
        MissingParent = 1 << 4,
    };

    void DestoryLoading();
    // One error line per missing part and component, not one per frame.
    void ReportMissing(Missing what, const char* description);

    bool sign1 = true;
    bool sign2 = true;
    bool sign3 = true;
    float time = 0.0f;
    std::uint8_t m_ReportedMissing = 0;
};

#pragma once
// The multi-player PvE failure panel (window "MpveCombatFail"): opened by a
// failed mission ("ge_mpve_misson_failed") or a raid time-out
// ("ge_tuxi_timeout"), it counts 16 s down on unscaled time and then, or on
// its button, carries the failure out: a failed mission leaves the battle
// for the main city ("ge_quit_battle" with false), a raid time-out hands the
// failure to the scene's story ("missionfailed").  Each failure event arms
// the count-down; the seconds counted belong to the panel and are never
// reset, so a later failure finds it run out and acts at the next frame.
// The first click or the end of the count acts and disarms it.  Main thread
// only.

#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class MpveCombatFail : public WindowBase {
public:
    static constexpr float c_CountDown = 16.0f;

    MpveCombatFail()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MpveCombatFail(const MpveCombatFail& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void MissionFailed();
    void TuxiFailed();
    // The button's action, and the end of the count-down's.
    void OnClickMainCity();

    std::int32_t FailType() const { return typefail; }
    bool Armed() const { return timeOut; }
    float Elapsed() const { return time; }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    void Arm(std::int32_t type);
    void ShowLeft(std::int32_t left);

    Ui::WidgetRef<Ui::UILabel> labelDesc;
    Ui::WidgetRef<Ui::UILabel> timeLabel;
    Ui::WidgetRef<Ui::UILabel> tuxiLabel;
    Ui::WidgetRef<Ui::UIButton> m_Button;

    float time = 0.0f;
    std::int32_t typefail = 0;
    bool timeOut = false;
    std::int32_t m_ShownLeft = -1;
};

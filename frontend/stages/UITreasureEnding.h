#pragma once
// The end of an expedition stage, the window "TreasureEnding": on
// "ge_finish_expedition" it shows the victory part with the player's
// remaining health and energy (and returns to the main city a second later)
// or the defeat part with a 60-second count-down, after which it leaves the
// battle and returns to the main city.  A report during a running count-down
// is ignored; without any report the panel's frame step does nothing.
// Subscribed for the life of its object until "ge_ui_unsubscribe".  Main
// thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UITreasureEnding : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TreasureEnding";

    UITreasureEnding()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UITreasureEnding(const UITreasureEnding& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void ExpeditionFinish(std::int32_t tollgateNum, bool isWinner, std::int32_t hp, std::int32_t mp,
                          std::int32_t hpMax, std::int32_t mpMax, std::int32_t rage);
    void OnReturnMainCity();
    // "mm:ss" of the seconds left, truncated to whole seconds.
    static std::string CountDownText(float secondsLeft);

    float CountDown() const { return m_CountDown; }
    bool IsWinner() const { return m_IsWinner; }

    Ui::WidgetRef<Engine::Transform> goFailure;
    Ui::WidgetRef<Engine::Transform> goWinner;
    Ui::WidgetRef<Ui::UILabel> lblCountDown;
    Ui::WidgetRef<Ui::UILabel> lblHp;
    Ui::WidgetRef<Ui::UILabel> lblMp;
    Ui::WidgetRef<Ui::UIProgressBar> progressHp;
    Ui::WidgetRef<Ui::UIProgressBar> progressMp;

    float ReturnCountDownForWin = 1.0f;
    float CountDownDelta = 60.0f;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    static void ShowPart(Ui::UIProgressBar* bar, Ui::UILabel* label, std::int32_t value, std::int32_t max);

    float m_CountDown = 0.0f;
    float m_ReturnIn = 0.0f;
    bool m_IsWinner = false;
    bool m_HasReport = false;
};

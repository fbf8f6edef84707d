#pragma once
// The panels of the tavern scene:
//
//   TavernExpShowUI     the experience panel: after each frame the players
//                       present, the tavern experience so far and the
//                       multiplier (the tavern table's rate for that many
//                       players, in its shortest decimal form: 225 shows
//                       2.25), each written only when it changes.  The back
//                       button asks whether to leave (1746); yes sends
//                       "ge_quit_battle".  While shown it hears the tavern's
//                       result: the first report that the tavern closed asks
//                       the same with 1747 (once per showing).  Once a
//                       second it looks for the battle timer display
//                       ("PVPTime") until the window manager has it, and
//                       moves it down to 30 % of the screen below its side.
//   TavernExpShopUI     six display rows of experience multipliers, made
//                       once from "UI/Corps/tavernExpItem".
//   TavernExpShopItem   one row: the multiplier and its diamond price.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class TavernExpShowUI final : public WindowBase {
public:
    static constexpr int c_LeaveText = 1746;
    static constexpr int c_ClosedText = 1747;
    static constexpr int c_YesText = 4;
    static constexpr int c_NoText = 9;
    static constexpr const char* c_TimerWindow = "PVPTime";
    static constexpr float c_TimerOffset = -0.3f;
    static constexpr float c_TimerRetrySeconds = 1.0f;

    TavernExpShowUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TavernExpShowUI(const TavernExpShowUI& other)
        : WindowBase(other)
        , PeopleNumber(other.PeopleNumber)
        , AllExp(other.AllExp)
        , bei(other.bei)
        , backButton(other.backButton)
        , ExpShop(other.ExpShop)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnBackClick();
    // The dialog's answer: button 1 leaves the tavern.
    void OnDialogAnswer(std::int32_t button);
    void HandleTavernResult(std::int32_t time, std::int32_t count, bool open);

    // The multiplier for a rate in percent, in its shortest form.
    static std::string RateText(int percent);

    Ui::WidgetRef<Ui::UILabel> PeopleNumber;
    Ui::WidgetRef<Ui::UILabel> AllExp;
    Ui::WidgetRef<Ui::UILabel> bei;
    Ui::WidgetRef<Ui::UIButton> backButton;
    Ui::WidgetRef<Engine::Transform> ExpShop;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void Ask(int text, bool withNo);
    // Waits a second at a time for the timer display, then moves it once.
    void StepTimerDisplay();

    float m_TimerWait = c_TimerRetrySeconds;
    bool m_TimerMoved = false;

    bool m_ClosedAsked = false;
    int m_ShownPeople = -1;
    int m_ShownExp = -1;
    int m_ShownRate = -1;
    // Lets a dialog's answer find the panel while it lives.
    std::shared_ptr<TavernExpShowUI*> m_Self = std::make_shared<TavernExpShowUI*>(this);
};

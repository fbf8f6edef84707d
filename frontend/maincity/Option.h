#pragma once
// The options window "Option", opened from the main city: switch account
// (after a confirmation the lobby client logs the role and the account out
// on the logic thread and the game returns to the login by the one
// return-to-login path), reset position (the world puts the player's
// character on unit 20001 of the scene, or on the origin, on the logic
// thread: a scene object moved alone would be put back by the next update)
// and close.  Main thread.

#include <cstdint>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "frontend/windows/WindowBase.h"

class WorldSystem;

class Option final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Option";
    static constexpr std::int32_t c_QuestionText = 17;
    static constexpr std::int32_t c_ConfirmText = 140;
    static constexpr std::int32_t c_CancelText = 157;
    static constexpr std::int32_t c_ConfirmButton = 1;
    static constexpr std::int32_t c_ResetUnitId = 20001;

    Option()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Option(const Option& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void SwitchID();
    // The dialog's answer; it holds nothing of the window, which may be
    // gone by the time the player answers.
    static void SwitchIDButtonWhich(std::int32_t which);
    void OnResetPostion();
    // The logic thread's part of the reset: the player's character to unit
    // 20001 of the world's scene, or to the origin without one.
    static void ResetPlayerPosition(WorldSystem& world);
    void OnCloseButtonClick();

    Ui::WidgetRef<Ui::UIButton> btnSwitchID;
    Ui::WidgetRef<Ui::UIButton> btnResetPosition;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;

private:
    void Bind(Ui::WidgetRef<Ui::UIButton>& button, const char* site, void (Option::*action)());
};

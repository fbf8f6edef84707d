#pragma once
// The gun-change button and the palm-hit buttons of the battle HUD.
// GunChange starts hidden and can be shown or hidden; its click does
// nothing.  PalmHit's Left and Right publish "ge_ui_leftpalm" and
// "ge_ui_rightpalm" (group "ui") for the palm-hit skill trigger; its
// template's children "Left" and "Right" are the buttons.  Main thread.

#include "frontend/windows/WindowBase.h"

class GunChange final : public WindowBase {
public:
    GunChange()
        : WindowBase(WindowFamily::Hud)
    { }
    GunChange(const GunChange& other)
        : WindowBase(other)
    { }
    void SetActive(bool active);

protected:
    void OnInit() override;
};

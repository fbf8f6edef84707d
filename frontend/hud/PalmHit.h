/*
 * A HUD window with two argument-free actions, which OnInit hooks to its child buttons.
 */
#pragma once

#include "frontend/windows/WindowBase.h"

class PalmHit final : public WindowBase {
public:
    PalmHit()
        : WindowBase(WindowFamily::Hud)
    { }
    PalmHit(const PalmHit& other)
        : WindowBase(other)
    { }
    void Left();
    void Right();

protected:
    void OnInit() override;
};

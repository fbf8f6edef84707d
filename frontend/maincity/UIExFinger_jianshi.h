#pragma once
// The swordsman's finger window "ExFinger_jianshi": its finger animation (a
// tween on the window or below it) plays when the window shows; when it
// finishes, the window hides itself and the game is unlocked through the
// battle HUD's skill bar, and the ex-skill dialog closes.  Main thread.

#include "frontend/windows/WindowBase.h"

class UIExFinger_jianshi : public WindowBase {
public:
    UIExFinger_jianshi()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIExFinger_jianshi(const UIExFinger_jianshi& other)
        : WindowBase(other)
    { }

    void OnTweenFingerFinished();

protected:
    void OnInit() override;
};

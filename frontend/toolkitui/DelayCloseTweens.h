#pragma once
// The component a delay-close window carries to play its close tweens
// before the window manager hides it (the hall front-end's OpenAndCloseUi).
// The manager finds the active ones in the window and its children, in
// hierarchy order: the first closes the window, the others only play.

#include <string>

#include "frontend/windows/WindowBase.h"

class DelayCloseTweens : public WindowBase {
public:
    // Plays the close tweens, then hides the window `name` through
    // UIManager::HideWindowByNameDelay after the close wait.
    virtual void OnCloseUI(const std::string& name) = 0;
    // Plays the close tweens only.
    virtual void PlayClose() = 0;

protected:
    DelayCloseTweens()
        : WindowBase(WindowFamily::Toolkit)
    { }
    DelayCloseTweens(const DelayCloseTweens& other) = default;
};

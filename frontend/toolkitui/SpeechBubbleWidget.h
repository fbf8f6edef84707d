#pragma once
// What the window root needs of a speech bubble ("BubbleDialog"): the
// bubble's component is the battle HUD's, above the toolkit, so the root
// reaches it through this base.  Main thread.

#include <string>

#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class SpeechBubbleWidget : public WindowBase {
public:
    // Shows the text (as typed: markup in it prints) over the character.
    virtual void SetWords(Engine::GameObject* character, const std::string& text) = 0;

protected:
    SpeechBubbleWidget()
        : WindowBase(WindowFamily::Hud)
    { }
    SpeechBubbleWidget(const SpeechBubbleWidget& other) = default;
};

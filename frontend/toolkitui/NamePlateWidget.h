#pragma once
// What the window root needs of a name plate ("NickName" template): the
// plate's component is the main city's, above the toolkit, so the root
// reaches it through this base.  Main thread.

#include <optional>
#include <string_view>

#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class NamePlateWidget : public WindowBase {
public:
    // Holds a subscription to "ge_ui_unsubscribe", on which the plate
    // destroys itself.
    virtual void StartForShow() = 0;
    // Binds the plate to a character.  Without a nickname the label keeps
    // its text and colour.  The text is markup: callers escape outside names.
    virtual void SetPlayerGameObjectAndNickName(Engine::GameObject* character, std::optional<std::string_view> nickname,
                                                float r, float g, float b, float a, bool needHide) = 0;
    // Forgets the character and drops the subscription (before pooling).
    virtual void Reset() = 0;
    // Only the label's text (an NPC announced again).
    virtual void SetLabelText(std::string_view text) = 0;

protected:
    NamePlateWidget()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NamePlateWidget(const NamePlateWidget& other) = default;
};

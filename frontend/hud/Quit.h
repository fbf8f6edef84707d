#pragma once
// The quit button of a battle: asks for confirmation in the toolkit's
// common dialog ("ge_show_dialog", shown through the hall's dialog router)
// and, on its button 1, leaves the battle ("ge_quit_battle", group "lobby",
// true in a multi-player PvE scene to leave the team as well).  PvP and
// arena PvP battles show no quit button.  The click is the button's on the
// component's own object.  Main thread.

#include <cstdint>

#include "Common/Foundation/Delegate.h"
#include "frontend/windows/WindowBase.h"

class Quit final : public WindowBase {
public:
    Quit()
        : WindowBase(WindowFamily::Hud)
    { }
    Quit(const Quit& other)
        : WindowBase(other)
    { }

    void OnClickQuit();

protected:
    void OnInit() override;

private:
    void OnDialogButton(std::int32_t index);

    MyAction<std::int32_t> m_Callback;
};

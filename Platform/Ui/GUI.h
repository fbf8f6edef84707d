#pragma once
// The engine's immediate-mode interface: what components draw from their
// OnGUI hook, once per frame after the late updates.  Nothing is drawn yet;
// each pass's calls are kept so that a display back end, or a test, can read
// what the latest pass drew.  Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/Rect.h"

namespace Ui {

struct GUILabel {
    Rect Position;
    std::string Text;
};

class GUI {
public:
    // A text label in the box.  Only inside the engine's immediate-mode pass
    // (an OnGUI hook); a call from anywhere else is refused with an error
    // line, as it would draw nowhere.
    static void Label(const Rect& position, std::string_view text);

    // A push button in the box, drawn (kept) like a label; true in the pass
    // of the frame in which the left mouse button went down inside the box
    // (the mouse's screen position, y up from the bottom, turned into the
    // interface's y down from the top).  Refused outside the pass as Label is.
    static bool Button(const Rect& position, std::string_view text);

    // The labels of the latest pass (of the current one while it runs), in
    // the order they were drawn; empty before the first pass and after an
    // engine reset.
    static const std::vector<GUILabel>& Labels();
    // The buttons of the latest pass, likewise.
    static const std::vector<GUILabel>& Buttons();
};

}

#pragma once
// The shop windows' shared feedback: the centred screen tip, the toolkit
// dialog ("ge_show_dialog" in its toolkit layout, answered on the main
// thread), the waiting hint ("ge_ui_connect_hint" in its reconnect style)
// and the five-digit names of list cells.  Main thread.

#include <any>
#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"

namespace ShopFeedback {

// The id as five zero-padded decimal digits ("{0:D5}").
std::string CellName(int id);
void ScreenTip(const std::string& text);
// An empty `button0`, and an empty `button1` or `button2`, hide that button.
void Dialog(const std::string& message, const std::string& button0, std::any button1 = {}, std::any button2 = {},
            MyAction<std::int32_t> callback = {});
void ConnectHint(bool shown);

}

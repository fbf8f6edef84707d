#pragma once
// The small main-city buttons: the coin-shop button toggles "GoldBuy", the
// stamina button switches the input mode (joystick to touch, anything else
// to joystick) and then toggles "TiliBuy", and the return button sends the
// scene's story "returntomaincity".  Each acts on the click of the widget on
// its own object.  Main thread.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

// Hides the window when its object is active, shows it otherwise; nothing
// when it is not loaded.
void TogglePurchaseWindow(const std::string& name);

class UIShopButtonClick : public Engine::Component {
public:
    void OnClick() { TogglePurchaseWindow("GoldBuy"); }
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UIShopButtonClick::OnClick); }
};

class UISignButtonClick : public Engine::Component {
public:
    // The mode flips on every click, also when "TiliBuy" is not loaded.
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UISignButtonClick::OnClick); }
};

class UIReturnToMaincity : public Engine::Component {
public:
    // Read by nothing.
    int offset = 10;
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UIReturnToMaincity::OnClick); }
};

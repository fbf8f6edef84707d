#pragma once
// The start-game prompt of the first battle, the toolkit window
// "GuideStartGame": while it is shown the joystick stays off; its button
// hides it, leaves the joystick off, shows the battle HUD's hero panel and
// hides its skill bar, and then hands the start to the beginner guide's
// start-game callback when one is set.  It sits with the first battle's
// guide placer, whose callback and HUD it reaches.  Main thread.
//
// Widgets: "Button" (the start button, required).

#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIGuideStartGame : public WindowBase {
public:
    static constexpr const char* c_WindowName = "GuideStartGame";

    UIGuideStartGame()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIGuideStartGame(const UIGuideStartGame& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnClick();

    Ui::WidgetRef<Ui::UIButton> m_Button;

protected:
    void OnInit() override;
    void OnFrame() override;
};

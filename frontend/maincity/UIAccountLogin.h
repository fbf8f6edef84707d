#pragma once
// The account window "AccountLogin": its quick-login button hands the player
// over to the hall front-end's login window, which runs the login from
// there.  Main thread.

#include <span>

#include "Platform/Ui/UIButton.h"
#include "frontend/windows/WindowBase.h"

class UIAccountLogin : public WindowBase {
public:
    static constexpr const char* c_WindowName = "AccountLogin";

    UIAccountLogin()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIAccountLogin(const UIAccountLogin& other)
        : WindowBase(other)
        , btnQuickLogin(other.btnQuickLogin)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void QuickLoginCheck();

    Ui::WidgetRef<Ui::UIButton> btnQuickLogin;

protected:
    void OnInit() override;
};

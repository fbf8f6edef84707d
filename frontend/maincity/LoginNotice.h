#pragma once
// The login notice pop-up, the window "LoginNotice": the operator's notice
// text (fetched by the resource updater), shown with its markup, and a close
// button.  Main thread.

#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class LoginNotice : public WindowBase {
public:
    static constexpr const char* c_WindowName = "LoginNotice";

    LoginNotice()
        : WindowBase(WindowFamily::Toolkit)
    { }
    LoginNotice(const LoginNotice& other)
        : WindowBase(other)
        , newNotice(other.newNotice)
        , btnClose(other.btnClose)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void ClosePanel();

    Ui::WidgetRef<Ui::UILabel> newNotice;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;
};

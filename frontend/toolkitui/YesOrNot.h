#pragma once
// The yes/no prompt, the component of the confirm-dialog template
// "UI/ConfirmDlg/ConfirmDlg": a message, a yes button with its own caption,
// a no button and a callback that gets true or false.  Each request is its
// own copy of the template, which destroys itself when answered.  Main
// thread.

#include <span>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class YesOrNot : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/ConfirmDlg/ConfirmDlg";

    YesOrNot()
        : WindowBase(WindowFamily::Toolkit)
    { }
    YesOrNot(const YesOrNot& other) = default;

    // A new prompt under parent, filled and shown; null, with an error line,
    // when the template is missing.
    static YesOrNot* Show(Engine::GameObject* parent, const std::string& message, const std::string& button,
                          MyAction<bool> dofunction);

    void SetMessageAndDO(const std::string& message, const std::string& button, MyAction<bool> dofunction);
    void Yes() { Answer(true); }
    void Not() { Answer(false); }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> m_Message;
    Ui::WidgetRef<Ui::UILabel> m_YesCaption;
    Ui::WidgetRef<Ui::UIButton> m_YesButton;
    Ui::WidgetRef<Ui::UIButton> m_NoButton;

protected:
    void OnInit() override;

private:
    void Answer(bool yes);

    MyAction<bool> doSomething;
};

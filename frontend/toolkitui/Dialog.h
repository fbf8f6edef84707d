#pragma once
// The toolkit's dialog, the component of the window "Dialog": a message
// with up to three buttons and a callback that gets the pressed button's
// index.  Requests that come while a dialog is on screen wait in a queue
// and are shown one after another; the queue outlives the window (a
// dynamic window, made when the first request shows it and destroyed when
// the last is answered).  A request reaches it through ManageDialog, which
// takes the toolkit layout of "ge_show_dialog" as it stands.  Main thread.
//
// A caption that is empty (button 0) or holds no text (buttons 1 and 2)
// hides its button.

#include <any>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

struct DialogMessageInfo {
    std::string message;
    std::string button0;
    std::any button1;
    std::any button2;
    MyAction<std::int32_t> dofunction;
    bool islogic = false;
};

class Dialog : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Dialog";

    Dialog()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Dialog(const Dialog& other) = default;

    // Requests a dialog: shown at once when none is up, else queued.
    static void ManageDialog(std::string message, std::string caption0, std::any caption1, std::any caption2,
                             MyAction<std::int32_t> callback, bool onLogicThread);
    // The button presses (bound to the three buttons).
    static void Button0() { Press(0); }
    static void Button1() { Press(1); }
    static void Button2() { Press(2); }

    // The requests on screen and waiting (the head is on screen).
    static std::size_t QueuedCount() { return s_DialogList.size(); }
    // Drops every request (the windows are all going away).
    static void ClearQueue();

    std::span<const WidgetPath> WidgetPaths() const override;
    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> m_Message;
    Ui::WidgetRef<Ui::UIButton> m_Button0;
    Ui::WidgetRef<Ui::UIButton> m_Button1;
    Ui::WidgetRef<Ui::UIButton> m_Button2;
    Ui::WidgetRef<Ui::UILabel> m_Caption0;
    Ui::WidgetRef<Ui::UILabel> m_Caption1;
    Ui::WidgetRef<Ui::UILabel> m_Caption2;

protected:
    void OnInit() override;
    // The on-screen joystick is hidden while the dialog is up (a close or a
    // destruction of the window brings it back).
    void OnShow() override;
    void OnHide() override;
    void OnUnsubscribe() override { ClearQueue(); }

private:
    static void Press(std::int32_t index);
    static void CheckCacheDialog();
    static void Fill(Dialog& dialog, const DialogMessageInfo& info);

    static inline std::deque<DialogMessageInfo> s_DialogList;
    static inline MyAction<std::int32_t> s_DoSomething;
    static inline bool s_IsLogic = false;
    static inline bool s_IsSecond = false;
};

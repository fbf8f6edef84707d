#pragma once
// The key confirmation, the window "NewCorpsDialog": a question and a key
// word the player must type before the opener's action runs (dissolving the
// corps, handing over its lead).  The dialog sends nothing itself.
//
// An opening is: fetch the window object, Init, set the action, show (Open
// does the four).  The dialog keeps only the action of the current
// opening: a new opening replaces it, cancel and hiding forget it, and a
// confirmation with the exact key (whole text, case-sensitive, untrimmed)
// runs it once and hides the window.  A wrong key does nothing: no tip, the
// dialog stays.  Holds no subscription.  Main thread.

#include <functional>
#include <span>
#include <string>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsDialogManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsDialog";

    NewCorpsDialogManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsDialogManager(const NewCorpsDialogManager& other)
        : WindowBase(other)
        , cancelButton(other.cancelButton)
        , confirmButton(other.confirmButton)
        , contentLabel(other.contentLabel)
        , inputLabel(other.inputLabel)
        , hintLabel(other.hintLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // Fetches "NewCorpsDialog" (loading it hidden when needed), sets it up
    // with the content, the key and the action, and shows it.  Null (with
    // an error line) when the window cannot be had.
    static NewCorpsDialogManager* Open(const std::string& content, const std::string& key,
                                       std::function<void()> action);

    // Starts an opening: the key, the question and the typing hint; the
    // action of an earlier opening is forgotten.
    void Init(const std::string& content, const std::string& key);
    // The action of this opening; replaces any other.
    void SetConfirmAction(std::function<void()> action) { m_ConfirmAction = std::move(action); }
    bool HasConfirmAction() const { return static_cast<bool>(m_ConfirmAction); }

    void OnConfirm();
    void OnCancel();

    const std::string& ConfirmKey() const { return confirmKey; }
    static std::string HintText(const std::string& key);

    Ui::WidgetRef<Ui::UIButton> cancelButton;
    Ui::WidgetRef<Ui::UIButton> confirmButton;
    Ui::WidgetRef<Ui::UILabel> contentLabel;
    // The text entry the player types the key into.
    Ui::WidgetRef<Ui::UIInput> inputLabel;
    Ui::WidgetRef<Ui::UILabel> hintLabel;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    std::string confirmKey;
    std::function<void()> m_ConfirmAction;
};

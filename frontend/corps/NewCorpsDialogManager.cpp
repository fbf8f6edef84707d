/*
 * Holds one pending callback and releases it when the typed text equals the key. Open prepares the
 * window before showing it. Confirming, cancelling and hiding each empty the same member, so an
 * empty callback means no question is waiting.
 */
#include "frontend/corps/NewCorpsDialogManager.h"

#include <utility>

#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewCorpsDialogManager::WidgetPaths() const
{
    using W = NewCorpsDialogManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::cancelButton>("Cancel", WidgetNeed::Required),
        Widget<&W::confirmButton>("Confirm", WidgetNeed::Required),
        Widget<&W::contentLabel>("Content", WidgetNeed::Required),
        Widget<&W::inputLabel>("Input", WidgetNeed::Required),
        Widget<&W::hintLabel>("Hint", WidgetNeed::Required),
    };
    return s_Widgets;
}

NewCorpsDialogManager* NewCorpsDialogManager::Open(const std::string& content, const std::string& key,
                                                   std::function<void()> action)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* object = windows.TryGetWindowGameObject(c_WindowName);
    NewCorpsDialogManager* dialog = object ? object->GetComponent<NewCorpsDialogManager>() : nullptr;
    if (!dialog) {
        LogSystem::Error("NewCorpsDialogManager: the window {0} cannot be loaded; the question is not asked",
                         std::string(c_WindowName));
        return nullptr;
    }
    // Init clears the callback, so the action has to be set after it; in the other order the
    // confirm button would do nothing.
    dialog->Init(content, key);
    dialog->SetConfirmAction(std::move(action));
    windows.ShowWindowByName(c_WindowName);
    return dialog;
}

std::string NewCorpsDialogManager::HintText(const std::string& key)
{
    // The hex code in brackets starts a colour and [-] ends it, so only the key is tinted within
    // the hint.
    return "请在输入框内输入\"[f8983a]" + key + "[-]\"后，点击确定键";
}

void NewCorpsDialogManager::OnInit()
{
    if (Ui::UIButton* button = cancelButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnCancel", [this] { OnCancel(); }); });
    if (Ui::UIButton* button = confirmButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnConfirm", [this] { OnConfirm(); }); });
}

void NewCorpsDialogManager::Init(const std::string& content, const std::string& key)
{
    confirmKey = key;
    // Keeps an earlier opener's action from running under the new question when a caller uses Init
    // without setting an action.
    m_ConfirmAction = nullptr;
    if (Ui::UILabel* label = contentLabel.Resolve(*this))
        label->SetText(content);
    if (Ui::UILabel* label = hintLabel.Resolve(*this))
        label->SetText(HintText(key));
}

void NewCorpsDialogManager::OnConfirm()
{
    Ui::UIInput* input = inputLabel.Resolve(*this);
    if (!input || input->Value() != confirmKey || !m_ConfirmAction)
        return;
    // Emptying the member before the call means a nested confirmation finds nothing to run. The
    // local copy also keeps the callable alive if the action itself hides or reopens the dialog,
    // which resets the member.
    std::function<void()> action = std::exchange(m_ConfirmAction, nullptr);
    action();
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void NewCorpsDialogManager::OnCancel()
{
    m_ConfirmAction = nullptr;
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Covers hiding that did not come from the dialog's own buttons, and releases whatever the
// callback captured.
void NewCorpsDialogManager::OnHide() { m_ConfirmAction = nullptr; }

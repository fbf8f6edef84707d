#pragma once
// The label of the auto-fight switch: a tap (the button on its object) or
// "ge_ui_autofight" (published by scene scripts) flips the mode and
// publishes "ge_auto_fight" (group "game"); "ge_ui_autofight_changeui"
// shows the mode the logic has set, publishing nothing.  It keeps its two
// subscriptions until it is destroyed, not on "ge_ui_unsubscribe".  Main
// thread.

#include <span>

#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIAutoFight final : public WindowBase {
public:
    UIAutoFight()
        : WindowBase(WindowFamily::Hud)
    { }
    UIAutoFight(const UIAutoFight& other)
        : WindowBase(other)
        , label(other.label)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    void AutoFight();
    void ChangeAutoFightUI(bool automatic);
    void Hide();
    bool IsAutoFight() const { return isAutoFight; }

    Ui::WidgetRef<Ui::UILabel> label;

protected:
    void OnInit() override;

private:
    void ShowMode(bool automatic);

    bool isAutoFight = false;
    // Its own receipts, outside the base's: dropped with the label only.
    ScopedReceipts m_KeptReceipts;
};

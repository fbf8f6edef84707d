#pragma once
// The end of a mecha battle: "Win" or "Lose" as the room reported, over the
// whole screen.  The window stays until the hall's windows are cleared on
// the next map change; a tap on it changes nothing.  A hall window on the
// engine's UI, layer Default; main thread only.

#include <span>

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/UIWindow.h"

class BattleResultWindow : public UIWindow {
public:
    std::span<const WidgetPath> WidgetPaths() const override;

    void Show(bool win);
    void ClickBackToMain() { }

    Engine::GameObject* Win();
    Engine::GameObject* Lose();
    Ui::Button* Back() const { return m_Back.Get(); }

protected:
    void OnInitMenu() override;

private:
    Ui::WidgetRef<Ui::RectTransform> m_Win;
    Ui::WidgetRef<Ui::RectTransform> m_Lose;
    Engine::ObjectRef<Ui::Button> m_Back;
};

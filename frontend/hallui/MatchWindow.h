#pragma once
// The hall's match window: counts the whole seconds waited for a match
// from 1 on each opening and lets the player cancel, which reopens the
// main hall before the cancel request is queued.  Main thread only.

#include <cstdint>
#include <span>

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class MatchWindow : public UIWindow {
public:
    std::span<const WidgetPath> WidgetPaths() const override;

    void ClickCancelMatch();
    std::int32_t ShownSeconds() const { return m_SerachingTimeForInt; }

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnFrame() override;

private:
    void ShowSeconds();

    Ui::WidgetRef<Ui::Text> m_MatchMode;
    Ui::WidgetRef<Ui::Text> m_Tip;
    Ui::WidgetRef<Ui::Text> m_SearchTime;
    Ui::WidgetRef<Ui::Button> m_CancelMatch;

    float m_SearchingTime = 0.0f;
    std::int32_t m_SerachingTimeForInt = 0;
};

#pragma once
// The hall's floating tips: short confirmations ("Success") shown over
// every window.  A message opens the window and joins the queue; the label
// shows the newest.  Main thread only.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class FloatTipsWindow : public UIWindow {
public:
    UISortingLayer UILayer() const override { return UISortingLayer::AlwaysFirst; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // Opens the window (loading it when needed) and shows the text.
    void AddMessage(std::string_view text);
    // Every message since the window's container was made, oldest first.
    const std::vector<std::string>& Messages() const { return m_Messages; }

protected:
    void OnInitMenu() override;

private:
    Ui::WidgetRef<Ui::Text> m_Tip;
    std::vector<std::string> m_Messages;
};

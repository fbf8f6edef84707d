#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// The activity window.  Each toggle "Tabs/<Name>Toggle" shows the page
// "<Name>Page" while it is on: the fund, the cards, the first recharge, the
// sign-in, food, recharge, seven-day, online and lucky draw pages.
class BonusUI final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "BonusUI";

    BonusUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    BonusUI(const BonusUI& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    // Turns the toggle of that page ("Fund", "Card", "First", "SignIn",
    // "Online", "Draw", ...) on.
    void ShowPage(const std::string& name);
    void ShowCardPage(bool cards) { ShowPage(cards ? "Card" : "Fund"); }
    void OnClose();

    Ui::WidgetRef<Engine::Transform> Tabs;
    Ui::WidgetRef<Ui::UIButton> CloseButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void ShowPages();
};

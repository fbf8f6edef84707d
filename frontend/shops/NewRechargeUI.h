/*
 * Declares a window with two pages, where ShowVipPage lets code outside it, such as a page's
 * button, bring up the VIP page.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

// The window: the tab toggles "Tabs/RechargeToggle" and "Tabs/VipToggle"
// show "RechargePage" or "VipPage".
class NewRechargeUI final : public WindowBase {
public:
    // UIManager hides the window by this name, so it has to be the name the window is known under
    // there.
    static constexpr const char* c_WindowName = "NewRechargeUI";

    NewRechargeUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewRechargeUI(const NewRechargeUI& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ShowVipPage();
    void OnClose();

    Ui::WidgetRef<Ui::UIToggle> RechargeToggle;
    Ui::WidgetRef<Ui::UIToggle> VipToggle;
    Ui::WidgetRef<Engine::Transform> RechargePage;
    Ui::WidgetRef<Engine::Transform> VipPage;
    Ui::WidgetRef<Ui::UIButton> CloseButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    // Takes no page argument: the choice is read from VipToggle, so set that toggle before
    // calling.
    void ShowPages();
};

#pragma once
// The welfare window's gift-code panel: the code as typed goes to the lobby,
// which decides (an empty code included).  Main thread only.

#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIActivityGift final : public WindowBase {
public:
    UIActivityGift()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIActivityGift(const UIActivityGift& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnExchangeClick();

    Ui::WidgetRef<Ui::UIInput> inputField;
    Ui::WidgetRef<Ui::UIButton> btnExchange;

protected:
    void OnInit() override;
};

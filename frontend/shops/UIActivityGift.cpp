/*
 * Wires the exchange button so that a tap passes the typed gift code through the shared request
 * helper, which shows the waiting overlay before the lobby event goes out.
 */
#include "frontend/shops/UIActivityGift.h"

#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "frontend/shops/UIActivityAward.h"

std::span<const WidgetPath> UIActivityGift::WidgetPaths() const
{
    using W = UIActivityGift;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::inputField>("Input", O, "inputField"),
        Widget<&W::btnExchange>("Exchange", O, "btnExchange"),
    };
    return s_Widgets;
}

void UIActivityGift::OnInit()
{
    if (Ui::UIButton* button = btnExchange.Resolve(*this))
        button->onClick.Set([this] { Guarded("OnExchangeClick", [this] { OnExchangeClick(); }); });
}

void UIActivityGift::OnExchangeClick()
{
    // Without the input widget the tap ends here, before any overlay is shown.
    Ui::UIInput* input = inputField.Resolve(*this);
    if (!input)
        return;
    std::string code = input->Value();
    // The closure owns the code, so the event no longer depends on the input widget.
    UIActivityAward::SendRequest(
        *this, [code = std::move(code)] { LogicSystem::PublishLogicEvent(LogicTopics::GeExchangeGift, code); });
}

/*
 * Keeps four currency labels in step with the role's holdings. OnOpened writes them all from
 * HallCurrency, and each GeMoneyChanged event after that writes one label with the amount it
 * carries. Both paths find the label through LabelOf.
 */
#include "frontend/hallui/MoneyWindow.h"

#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "frontend/hallui/HallCurrency.h"
#include "frontend/hallui/MoneyShopWindow.h"
#include "frontend/hallui/UIController.h"

std::span<const WidgetPath> MoneyWindow::WidgetPaths() const
{
    using W = MoneyWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // The array is static because the returned span refers to it after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Obj>("moneyPanel", R),
        Widget<&W::m_SilverNum>("moneyPanel/silver/bg/num", R),
        Widget<&W::m_GlodNum>("moneyPanel/glod/bg/num", R),
        Widget<&W::m_FactoryNum>("moneyPanel/factory/bg/num", R),
        Widget<&W::m_PurpleNum>("moneyPanel/purple/bg/num", R),
        Widget<&W::m_SilverAddBtn>("moneyPanel/silver/addBtn", R),
        Widget<&W::m_GlodAddBtn>("moneyPanel/glod/addBtn", R),
    };
    return s_Widgets;
}

void MoneyWindow::OnInitMenu()
{
    Subscribe(GfxTopics::GeMoneyChanged,
              [this](MoneyItemId id, std::int32_t amount) { OnMoneyNumChanged(id, amount); });
    if (auto* button = m_SilverAddBtn.Resolve(*this))
        button->OnClick().SetListener([] { MoneyShopWindow::OpenMoneyShopWindow(MoneyItemId::silver); });
    if (auto* button = m_GlodAddBtn.Resolve(*this))
        button->OnClick().SetListener([] { MoneyShopWindow::OpenMoneyShopWindow(MoneyItemId::gold); });
}

Ui::Text* MoneyWindow::LabelOf(MoneyItemId id)
{
    switch (id) {
    case MoneyItemId::silver:
        return m_SilverNum.Resolve(*this);
    case MoneyItemId::gold:
        return m_GlodNum.Resolve(*this);
    case MoneyItemId::factory:
        return m_FactoryNum.Resolve(*this);
    case MoneyItemId::purple:
        return m_PurpleNum.Resolve(*this);
    }
    // Reached for a value outside the four currencies; callers take null as nothing to write.
    return nullptr;
}

void MoneyWindow::OnOpened()
{
    for (MoneyItemId currency : HallCurrency::c_All)
        if (Ui::Text* label = LabelOf(currency))
            label->SetText(std::to_string(HallCurrency::Count(currency)));
}

void MoneyWindow::OnMoneyNumChanged(MoneyItemId id, std::int32_t amount)
{
    // A change that arrives while the window is closed can be dropped, because the next opening
    // reads every amount again. The id check turns away enum values that are not hall currencies.
    if (!IsOpen() || !HallCurrency::FromId(static_cast<int>(id)))
        return;
    if (Ui::Text* label = LabelOf(id))
        label->SetText(std::to_string(amount));
}

#include "frontend/hallui/FloatTipsWindow.h"

std::span<const WidgetPath> FloatTipsWindow::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FloatTipsWindow::m_Tip>("tip", WidgetNeed::Required),
    };
    return s_Widgets;
}

void FloatTipsWindow::OnInitMenu() { m_Messages.clear(); }

void FloatTipsWindow::AddMessage(std::string_view text)
{
    Open();
    m_Messages.emplace_back(text);
    if (Ui::Text* tip = m_Tip.Resolve(*this))
        tip->SetText(std::string(text));
}

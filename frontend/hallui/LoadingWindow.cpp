#include "frontend/hallui/LoadingWindow.h"

std::span<const WidgetPath> LoadingWindow::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&LoadingWindow::m_Background>("Background", WidgetNeed::Optional),
    };
    return s_Widgets;
}

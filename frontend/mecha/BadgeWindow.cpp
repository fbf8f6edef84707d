/*
 * Connects the badge window to its layout: OnInitMenu hands each badge object to its BadgeUI and
 * makes the exit button open the report window.
 */
#include "frontend/mecha/BadgeWindow.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/ReportWindow.h"

std::span<const WidgetPath> BadgeWindow::WidgetPaths() const
{
    using W = BadgeWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Badge1>("center/Badge1", R),
        Widget<&W::m_Badge2>("center/Badge2", R),
        Widget<&W::m_Exit>("bottom/exit", R),
    };
    return s_Widgets;
}

void BadgeWindow::OnInitMenu()
{
    // The pointer table pairs each widget reference with the _bagdes slot of the same index. A
    // badge that does not resolve leaves its slot without Init, and the other is still set up.
    Ui::WidgetRef<Ui::RectTransform>* badges[Max_Badge_Count] = {&m_Badge1, &m_Badge2};
    for (int i = 0; i < Max_Badge_Count; ++i)
        if (Ui::RectTransform* badge = badges[i]->Resolve(*this))
            _bagdes[static_cast<std::size_t>(i)].Init(badge->GetGameObject());
    if (Ui::Button* exit = m_Exit.Resolve(*this))
        Extensions::SetListener(exit->OnClick(), [this] { Guarded("ShowReport", [this] { ShowReport(); }); });
}

void BadgeWindow::ShowReport() { UIController::Instance().getUI<ReportWindow>().Open(); }

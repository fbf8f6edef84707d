/*
 * Binds the pop-up's two widgets and fills in the notice text once at initialisation; the close
 * button hides the window by name through UIManager.
 */
#include "frontend/maincity/LoginNotice.h"

#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> LoginNotice::WidgetPaths() const
{
    // Static, because the returned span only points at the array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&LoginNotice::newNotice>("newNotice", WidgetNeed::Required),
        Widget<&LoginNotice::btnClose>("CloseBtn", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void LoginNotice::OnInit()
{
    // Operator text: its markup is meant.
    if (Ui::UILabel* label = newNotice.Resolve(*this))
        label->SetText(NoticeConfigLoader::s_NoticeContent);
    // The button is optional: a layout without it still shows the text.
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("ClosePanel", [this] { ClosePanel(); }); });
}

void LoginNotice::ClosePanel() { UIManager::Instance().HideWindowByName(c_WindowName); }

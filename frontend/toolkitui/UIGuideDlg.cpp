/*
 * Shows a guide step's text and switches between two backgrounds. ShowBG, ShowTransparentBG and
 * HideAllBG each set both backgrounds through one helper, so the result does not depend on which
 * was shown before.
 */
#include "frontend/toolkitui/UIGuideDlg.h"

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Engine/Core/GameObject.h"

namespace {

void ShowBackground(Engine::BoxCollider* background, bool active, bool collider)
{
    if (!background)
        return;
    background->GetGameObject().SetActive(active);
    // A background being hidden keeps its collider setting as it was; the next showing sets it
    // anew.
    if (active)
        background->SetEnabled(collider);
}

}

std::span<const WidgetPath> UIGuideDlg::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIGuideDlg::lblDesc>("lblDesc", WidgetNeed::Optional),
        Widget<&UIGuideDlg::bg>("bg", WidgetNeed::Required),
        Widget<&UIGuideDlg::transparentbg>("transparentbg", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIGuideDlg::SetDescription(int descId)
{
    // A missing label is passed over, as that widget is optional; the two backgrounds are
    // required.
    Guarded("SetDescription", [&] {
        if (Ui::UILabel* label = lblDesc.Resolve(*this))
            label->SetText(StrDictionaryProvider::Instance().GetDictString(descId));
    });
}

void UIGuideDlg::SetDescription(const std::string& text, bool isLeft)
{
    // The dialog shows the description by id only.
    (void)text;
    (void)isLeft;
}

void UIGuideDlg::SetClickDescription(const std::string& text, bool isLeft)
{
    (void)text;
    (void)isLeft;
}

// With collider false the background is still shown, but its box collider is off.
void UIGuideDlg::ShowBG(bool collider)
{
    ShowBackground(bg.Resolve(*this), true, collider);
    ShowBackground(transparentbg.Resolve(*this), false, false);
}

void UIGuideDlg::ShowTransparentBG(bool collider)
{
    ShowBackground(bg.Resolve(*this), false, false);
    ShowBackground(transparentbg.Resolve(*this), true, collider);
}

void UIGuideDlg::HideAllBG()
{
    ShowBackground(bg.Resolve(*this), false, false);
    ShowBackground(transparentbg.Resolve(*this), false, false);
}

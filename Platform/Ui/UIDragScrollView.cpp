/*
 * Passes presses and drags on an object to a scroll view, which is looked up anew for each
 * notification. m_Pressed records that a press was accepted, and drags and releases depend on it.
 */
#include "Platform/Ui/UIDragScrollView.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIScrollView.h"

namespace Ui {

UIScrollView* UIDragScrollView::ScrollView() const
{
    if (UIScrollView* named = m_ScrollView->Get())
        return named;
    return GetGameObject().GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::SetScrollView(UIScrollView* view) { *m_ScrollView = Engine::ObjectRef<UIScrollView>(view); }

void UIDragScrollView::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIDragScrollView::OnPress);
    methods.Add("OnDrag", &UIDragScrollView::OnDrag);
}

void UIDragScrollView::OnPress(bool pressed)
{
    if (!Enabled() && pressed)
        return;
    UIScrollView* view = ScrollView();
    if (!view)
        return;
    // A release goes on only if its press did, but it does so even when the component is disabled,
    // so the view is not left held.
    if (pressed || m_Pressed)
        view->Press(pressed);
    m_Pressed = pressed;
}

void UIDragScrollView::OnDrag(Engine::Vector2 /*delta*/)
{
    if (!Enabled() || !m_Pressed)
        return;
    if (UIScrollView* view = ScrollView())
        view->Drag();
}

// A cell switched off mid-press lets its view go, so the list does not
// stay held by a touch nobody will release.
void UIDragScrollView::OnDisable()
{
    if (!m_Pressed)
        return;
    // Cleared first, so the touch's later release is not passed to the view a second time.
    m_Pressed = false;
    if (UIScrollView* view = ScrollView())
        view->ReleasePress();
}

}

/*
 * Converts between a scroll view's normalized position and an item index, with item i of n sitting
 * at i / (n - 1). Snap and the two steps read the position, round it with NearestItem, set the
 * view to the chosen item and then report its index. The view and the item count are looked up
 * afresh on each call, so no current index is stored here.
 */
#include "frontend/mecha/WeaponScrollRect.h"

#include <cmath>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RectTransform.h"

Ui::ScrollRect* WeaponScrollRect::View() const { return GetGameObject().GetComponent<Ui::ScrollRect>(); }

int WeaponScrollRect::ItemCount() const
{
    Ui::ScrollRect* view = View();
    Ui::RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr)
        return 0;
    const Engine::Transform& list = content->GetGameObject().GetTransform();
    int count = 0;
    for (int i = 0; i < list.ChildCount(); ++i)
        if (list.GetChild(i)->GetGameObject().ActiveSelf())
            ++count;
    return count;
}

// With five items, 0.6 gives 2.4 and so item 2; 0.625 gives 2.5, also item 2, while 0.875 gives
// 3.5 and so item 4.
int WeaponScrollRect::NearestItem(float position, int count)
{
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(position) * static_cast<double>(count - 1)));
}

void WeaponScrollRect::OnEndDrag(Ui::PointerEventData&) { Snap(); }

void WeaponScrollRect::Snap()
{
    Ui::ScrollRect* view = View();
    const int n = ItemCount();
    if (view == nullptr || n == 0)
        return;
    const float p = view->HorizontalNormalizedPosition();
    // A single item must leave here, since n - 1 would be a zero divisor below.
    if (n == 1 || p <= 0.0f) {
        Report(0);
        return;
    }
    if (p >= 1.0f) {
        Report(n - 1);
        return;
    }
    const int a = NearestItem(p, n);
    view->SetHorizontalNormalizedPosition(static_cast<float>(a) / static_cast<float>(n - 1));
    Report(a);
}

void WeaponScrollRect::MoveNext()
{
    Ui::ScrollRect* view = View();
    const int n = ItemCount();
    if (view == nullptr || n < 2)
        return;
    const float p = view->HorizontalNormalizedPosition();
    if (p >= 1.0f)
        return;
    const int a = NearestItem(p, n) + 1;
    view->SetHorizontalNormalizedPosition(static_cast<float>(a) / static_cast<float>(n - 1));
    Report(a);
}

void WeaponScrollRect::MovePrev()
{
    Ui::ScrollRect* view = View();
    const int n = ItemCount();
    if (view == nullptr || n < 2)
        return;
    const float p = view->HorizontalNormalizedPosition();
    if (p <= 0.0f)
        return;
    const int a = NearestItem(p, n) - 1;
    view->SetHorizontalNormalizedPosition(static_cast<float>(a) / static_cast<float>(n - 1));
    Report(a);
}

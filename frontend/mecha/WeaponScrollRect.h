#pragma once
// The snapping horizontal list of the hangar's weapon lists (shop,
// development, warehouse): it sits beside the scroll view on the same
// object and, after the view's own end-of-drag handling, snaps the view to
// the nearest item (halves to the even one) and reports that item's index;
// the next and previous steps move one item.  The items are the active
// children of the view's content.  With one item the index is always 0 and
// the steps do nothing; with none nothing is reported.  Main thread only.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/UiEvent.h"

class WeaponScrollRect final : public Engine::Component, public Ui::IEndDragHandler {
public:
    // The scroll view of the same object.
    Ui::ScrollRect* View() const;
    // The active children of the view's content.
    int ItemCount() const;

    void OnEndDrag(Ui::PointerEventData& data) override;
    // The snap of the current position (the end of a drag without the drag).
    void Snap();
    void MoveNext();
    void MovePrev();

    // The nearest integer to position x (n - 1), halves to the even one.
    static int NearestItem(float position, int count);

    Ui::UiEvent<int> OnPositionChanged;

private:
    void Report(int index) { OnPositionChanged.Invoke(index); }
};

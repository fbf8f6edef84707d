#pragma once
// A UI-layer button: a click on it (a press and a release over it, with no
// drag between) calls its click listeners, unless it is not interactable.
//
// Fields: the selectable's.

#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/Selectable.h"
#include "Platform/Ui/Layer/UiEvent.h"

namespace Ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_OnClick; }
    // Clicks the button as the pointer would (nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_OnClick;
};

}

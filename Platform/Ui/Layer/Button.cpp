/*
 * Runs the click listeners for pointer clicks and direct calls alike.
 */
#include "Platform/Ui/Layer/Button.h"

namespace Ui {

void Button::Press()
{
    if (IsInteractable())
        m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data)
{
    (void)data;
    Press();
}

}

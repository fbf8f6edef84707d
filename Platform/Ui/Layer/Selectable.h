#pragma once
// The base of the UI layer's controls (buttons, toggles, drop-downs, input
// fields): whether the control takes input, and the graphic that shows it.
// A control that is not interactable, or not enabled on an active object,
// ignores the pointer.
//
// Fields: "interactable", "targetGraphic" (path from the control's object;
// "" for its own graphic).

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/Layer/ChildRef.h"
#include "Platform/Ui/Layer/Graphic.h"

namespace Ui {

class Selectable : public Engine::Component {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return m_Interactable && IsActiveAndEnabled(); }

    // The graphic set or authored, else the one on the control's own object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic.Set(graphic); }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    bool m_Interactable = true;
    ChildRef<Graphic> m_TargetGraphic;
};

}

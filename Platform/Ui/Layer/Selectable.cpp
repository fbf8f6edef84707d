/*
 * Resolves the graphic of a control and reads the control's authored fields.
 */
#include "Platform/Ui/Layer/Selectable.h"

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

Graphic* Selectable::TargetGraphic() const
{
    if (Graphic* graphic = m_TargetGraphic.Get(*this))
        return graphic;
    // Looked up on each call, so replacing the object's own graphic needs no update here.
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("interactable", m_Interactable);
    std::string path;
    if (fields.Read("targetGraphic", path))
        m_TargetGraphic.SetPath(std::move(path));
}

}

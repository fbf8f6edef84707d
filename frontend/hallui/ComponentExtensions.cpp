/*
 * Checks for a null or destroyed component before reaching for its object, so both cases give null
 * without a lookup.
 */
#include "frontend/hallui/ComponentExtensions.h"

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/RectTransform.h"

Ui::RectTransform* ComponentExtensions::rectTransform(const Engine::Component* component)
{
    if (!component || component->IsDestroyed())
        return nullptr;
    return component->GetGameObject().GetComponent<Ui::RectTransform>();
}

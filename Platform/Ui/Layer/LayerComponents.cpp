/*
 * Ties each component class listed here to a type-name string and makes the graphic raycaster's
 * system id known, all in one function. The function keeps no state of its own, and nothing in
 * this code calls it. It has to run before a template that names one of these types is loaded.
 */
#include "Platform/Ui/Layer/LayerComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/GraphicRaycaster.h"
#include "Platform/Ui/Layer/GridLayoutGroup.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/InputField.h"
#include "Platform/Ui/Layer/PhysicsRaycaster.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/StandaloneInputModule.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Layer/ToggleGroup.h"

namespace Ui {

void RegisterLayerComponents()
{
    using Engine::ComponentRegistry;
    // The string is the name that templates use, independent of the C++ identifier. A class can be
    // renamed as long as its string stays, while a changed string no longer matches the templates
    // that carry the old one.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    // The layer takes part in the pointer arbitration from the start.
    GraphicRaycaster::SystemId();
}

}

#include "Platform/Ui/UiComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/Joystick/JoystickComponents.h"
#include "Platform/Ui/Layer/LayerComponents.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"

namespace Ui {

void RegisterComponents()
{
    Engine::ComponentRegistry::Register<UILabel>("UILabel");
    Engine::ComponentRegistry::Register<UISlider>("UISlider");
    Engine::ComponentRegistry::Register<Text>("Text");
    Engine::ComponentRegistry::Register<UICamera>("UICamera");
    RegisterLayerComponents();
    RegisterJoystickComponents();
}

}

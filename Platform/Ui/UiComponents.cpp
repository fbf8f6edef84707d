/*
 * Ties the toolkit's component classes to the names that templates use, in one pass over the
 * engine's registry. The motion, layer and joystick types are delegated to their own functions, so
 * a single call to RegisterComponents covers all the groups.
 */
#include "Platform/Ui/UiComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/Joystick/JoystickComponents.h"
#include "Platform/Ui/Layer/LayerComponents.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UISlider.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/UiMotionComponents.h"

namespace Ui {

// The string is independent of the class name: renaming a class must not change it, or templates
// that carry the old name no longer match. UIWidget has no entry, since its constructor is
// protected and it serves only as a base.
void RegisterComponents()
{
    Engine::ComponentRegistry::Register<UILabel>("UILabel");
    Engine::ComponentRegistry::Register<UISlider>("UISlider");
    Engine::ComponentRegistry::Register<Text>("Text");
    Engine::ComponentRegistry::Register<UICamera>("UICamera");
    RegisterMotionComponents();
    Engine::ComponentRegistry::Register<UIRoot>("UIRoot");
    Engine::ComponentRegistry::Register<UIPanel>("UIPanel");
    Engine::ComponentRegistry::Register<UISprite>("UISprite");
    Engine::ComponentRegistry::Register<UITexture>("UITexture");
    Engine::ComponentRegistry::Register<UIButton>("UIButton");
    Engine::ComponentRegistry::Register<UIEventListener>("UIEventListener");
    Engine::ComponentRegistry::Register<UIToggle>("UIToggle");
    Engine::ComponentRegistry::Register<UIInput>("UIInput");
    Engine::ComponentRegistry::Register<UIProgressBar>("UIProgressBar");
    Engine::ComponentRegistry::Register<UIScrollBar>("UIScrollBar");
    RegisterLayerComponents();
    RegisterJoystickComponents();
}

}

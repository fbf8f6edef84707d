/*
 * Registers the tweens, springs, scrolling, drag-and-drop and layout components with the engine's
 * registry under the names templates use. It keeps no state of its own, and RegisterComponents
 * reaches it as one step of the toolkit's registration.
 */
#include "Platform/Ui/UiMotionComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/SpringPosition.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenColor.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/TweenSize.h"
#include "Platform/Ui/TweenTransform.h"
#include "Platform/Ui/UIAnchor.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UIClipPlayer.h"
#include "Platform/Ui/UIDragDropItem.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIPanelScaleTween.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UITable.h"

namespace Ui {

// A new motion component needs its header included above and a line here before a template can
// name it. UITweener and ValueTweener are not listed: they have pure virtual functions, so only
// the concrete tweens built on them can be created.
void RegisterMotionComponents()
{
    Engine::ComponentRegistry::Register<TweenPosition>("TweenPosition");
    Engine::ComponentRegistry::Register<TweenRotation>("TweenRotation");
    Engine::ComponentRegistry::Register<TweenScale>("TweenScale");
    Engine::ComponentRegistry::Register<TweenTransform>("TweenTransform");
    Engine::ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    Engine::ComponentRegistry::Register<TweenColor>("TweenColor");
    // Width and height are separate component types, so one object can run both at once with
    // different durations and curves.
    Engine::ComponentRegistry::Register<TweenWidth>("TweenWidth");
    Engine::ComponentRegistry::Register<TweenHeight>("TweenHeight");
    Engine::ComponentRegistry::Register<UIPanelScaleTween>("UIPanelScaleTween");
    Engine::ComponentRegistry::Register<SpringPosition>("SpringPosition");
    Engine::ComponentRegistry::Register<SpringPanel>("SpringPanel");
    Engine::ComponentRegistry::Register<UIScrollView>("UIScrollView");
    Engine::ComponentRegistry::Register<UIDragScrollView>("UIDragScrollView");
    Engine::ComponentRegistry::Register<UICenterOnChild>("UICenterOnChild");
    Engine::ComponentRegistry::Register<UIDragDropItem>("UIDragDropItem");
    // The item, container and root are registered separately because each is a component of its
    // own that a template places by name.
    Engine::ComponentRegistry::Register<UIDragDropContainer>("UIDragDropContainer");
    Engine::ComponentRegistry::Register<UIDragDropRoot>("UIDragDropRoot");
    Engine::ComponentRegistry::Register<UIGrid>("UIGrid");
    Engine::ComponentRegistry::Register<UITable>("UITable");
    Engine::ComponentRegistry::Register<UIPlaySound>("UIPlaySound");
    Engine::ComponentRegistry::Register<UIClipPlayer>("UIClipPlayer");
    Engine::ComponentRegistry::Register<UIAnchor>("UIAnchor");
}

}

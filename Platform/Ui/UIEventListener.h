#pragma once
// The per-object event listener: lists of handlers for the notifications
// the toolkit camera sends to its object.  Each handler gets the object
// (the clicked one, the pressed one...) and the notification's value.
//
//   onClick(object)            onPress(object, pressed)
//   onHover(object, over)      onSelect(object, selected)
//   onDragStart(object)        onDrag(object, screen delta)
//   onDragEnd(object)          onDrop(object, the object dropped on it)
//
// Each list adds, removes and replaces all (EventDelegate.h).  Get finds
// the object's listener or adds one.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/EventDelegate.h"

namespace Engine {
class GameObject;
}

namespace Ui {

class UIEventListener final : public Engine::Component {
public:
    using ObjectList = DelegateList<Engine::GameObject*>;
    using StateList = DelegateList<Engine::GameObject*, bool>;

    UIEventListener() = default;
    UIEventListener(const UIEventListener&) = default;

    ObjectList onClick;
    StateList onPress;
    StateList onHover;
    StateList onSelect;
    ObjectList onDragStart;
    DelegateList<Engine::GameObject*, Engine::Vector2> onDrag;
    ObjectList onDragEnd;
    DelegateList<Engine::GameObject*, Engine::GameObject*> onDrop;

    static UIEventListener* Get(Engine::GameObject& object);

    void OnClick();
    void OnPress(bool pressed);
    void OnHover(bool over);
    void OnSelect(bool selected);
    void OnDragStart();
    void OnDrag(Engine::Vector2 delta);
    void OnDragEnd();
    void OnDrop(Engine::GameObject* dropped);

    static void DeclareMethods(Engine::MethodTable& methods);
};

}

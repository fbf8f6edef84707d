/*
 * Turns the notifications sent to an object into calls on handler lists that other code can fill.
 * Each method runs the list of the same name with its own object first, so one handler can serve
 * many objects and still tell them apart.
 */
#include "Platform/Ui/UIEventListener.h"

#include "Platform/Engine/Core/GameObject.h"

namespace Ui {

// Repeated calls for one object share a listener, so handlers added from different places end up
// in the same lists.
UIEventListener* UIEventListener::Get(Engine::GameObject& object)
{
    return object.GetOrAddComponent<UIEventListener>();
}

void UIEventListener::OnClick() { onClick.Execute(&GetGameObject()); }
void UIEventListener::OnPress(bool pressed) { onPress.Execute(&GetGameObject(), pressed); }
void UIEventListener::OnHover(bool over) { onHover.Execute(&GetGameObject(), over); }
void UIEventListener::OnSelect(bool selected) { onSelect.Execute(&GetGameObject(), selected); }
void UIEventListener::OnDragStart() { onDragStart.Execute(&GetGameObject()); }
void UIEventListener::OnDrag(Engine::Vector2 delta) { onDrag.Execute(&GetGameObject(), delta); }
void UIEventListener::OnDragEnd() { onDragEnd.Execute(&GetGameObject()); }
void UIEventListener::OnDrop(Engine::GameObject* dropped) { onDrop.Execute(&GetGameObject(), dropped); }

// Notifications are sent by name, as in UICamera::Notify(pressed, "OnPress", false), so these
// strings must match the senders' exactly.
void UIEventListener::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &UIEventListener::OnClick);
    methods.Add("OnPress", &UIEventListener::OnPress);
    methods.Add("OnHover", &UIEventListener::OnHover);
    methods.Add("OnSelect", &UIEventListener::OnSelect);
    methods.Add("OnDragStart", &UIEventListener::OnDragStart);
    methods.Add("OnDrag", &UIEventListener::OnDrag);
    methods.Add("OnDragEnd", &UIEventListener::OnDragEnd);
    methods.Add("OnDrop", &UIEventListener::OnDrop);
}

}

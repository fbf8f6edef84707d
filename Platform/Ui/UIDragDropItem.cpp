/*
 * Moves an item with the touch that picked it up and settles it under a new or its former parent
 * at the drop. The notifications OnPress, OnDragStart, OnDrag and OnDragEnd check the gesture,
 * then call the overridable OnDragDropStart, OnDragDropMove and OnDragDropRelease, which do the
 * work. m_TouchId ties these steps together: it is set at the start, compared on each move and at
 * the end, and kNoTouch means no drag. The root and container classes supply the parent during the
 * drag and after it.
 */
#include "Platform/Ui/UIDragDropItem.h"

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UITools.h"

namespace Ui {

namespace {

// Enabled roots in the order they were enabled, the newest at the back. The list is created on
// first use, so it does not depend on the order in which static objects are set up.
std::vector<Engine::ObjectRef<UIDragDropRoot>>& Roots()
{
    static std::vector<Engine::ObjectRef<UIDragDropRoot>> s_Roots;
    return s_Roots;
}

// The grid or table that lays out the object's children, asked to lay
// them out again.
void Relayout(Engine::Transform* parent)
{
    if (!parent || parent->IsDestroyed())
        return;
    if (auto* grid = parent->GetGameObject().GetComponent<UIGrid>())
        grid->SetRepositionNow(true);
    if (auto* table = parent->GetGameObject().GetComponent<UITable>())
        table->SetRepositionNow(true);
}

}

void UIDragDropItem::SetPressAndHoldDelay(float seconds)
{
    // Infinity also becomes 0. With a delay of 0 the hold test in Allowed passes at once.
    m_PressAndHoldDelay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

Engine::Transform* UIDragDropItem::StartParent() const
{
    Engine::Transform* parent = m_Parent.Get();
    return parent && !parent->IsDestroyed() ? parent : nullptr;
}

bool UIDragDropItem::Allowed() const
{
    const UITouch* touch = UICamera::CurrentTouch();
    Engine::Vector2 moved = touch ? touch->TotalDelta : Engine::Vector2();
    switch (m_Restriction) {
    case Restriction::None:
        return true;
    case Restriction::Horizontal:
        // Both axis tests include equality, so an exact diagonal such as (10, -10) passes as
        // Horizontal and as Vertical.
        return std::abs(moved.x) >= std::abs(moved.y);
    case Restriction::Vertical:
        return std::abs(moved.y) >= std::abs(moved.x);
    case Restriction::PressAndHold:
        // With a delay of 1 s and a press at 5.0, a drag that starts at 5.6 is refused and one at
        // 6.2 is allowed.
        return Engine::Time::UnscaledTime() - m_PressTime >= m_PressAndHoldDelay;
    }
    return false;
}

// The collider is off during a drag so that the item does not cover the surface below it, which
// OnDragEnd reads from the touch. The forwarder is off so that the drag does not scroll a list as
// well.
void UIDragDropItem::TakeHits(bool take)
{
    if (auto* forwarder = GetComponent<UIDragScrollView>())
        forwarder->SetEnabled(take);
    if (auto* collider = GetComponent<Engine::Collider>())
        collider->SetEnabled(take);
}

void UIDragDropItem::OnPress(bool pressed)
{
    if (pressed)
        m_PressTime = Engine::Time::UnscaledTime();
}

void UIDragDropItem::OnDragStart()
{
    if (!Enabled() || IsDragging() || !Allowed())
        return;
    UITouch* touch = UICamera::CurrentTouch();
    if (!m_CloneOnDrag || !touch) {
        OnDragDropStart();
        return;
    }
    Engine::Transform& self = GetTransform();
    Engine::Transform* parent = self.Parent();
    Engine::GameObject* copy =
        parent ? UITools::AddChild(parent->GetGameObject(), GetGameObject()) : Engine::Instantiate(GetGameObject());
    auto* item = copy ? copy->GetComponent<UIDragDropItem>() : nullptr;
    if (!item) {
        Engine::Console::LogError("UIDragDropItem '" + GetGameObject().Name() + "': the drag copy could not be made");
        return;
    }
    copy->GetTransform().SetLocalPosition(self.LocalPosition());
    copy->GetTransform().SetLocalRotation(self.LocalRotation());
    copy->GetTransform().SetLocalScale(self.LocalScale());
    // Marks the copy for destruction in OnDragDropRelease.
    item->m_IsClone = true;
    item->m_TouchId = kNoTouch;
    // The gesture is the copy's from here on: the item itself is let go.
    Engine::GameObject* pressed = touch->Pressed.Get();
    int id = touch->Id;
    // The item must hear its release before the touch is pointed at the copy, as later
    // notifications of the gesture go there. Handlers run inside this call, so the touch is
    // fetched again and its id compared before it is written to.
    if (pressed)
        UICamera::Notify(pressed, "OnPress", false);
    touch = UICamera::CurrentTouch();
    if (!touch || touch->Id != id)
        return;
    touch->Pressed = copy;
    touch->Dragged = copy;
    item->OnDragDropStart();
}

// Skips the restriction and cloneOnDrag: the item itself is dragged, whatever the gesture looked
// like.
bool UIDragDropItem::StartDragging()
{
    UITouch* touch = UICamera::CurrentTouch();
    if (!touch || IsDragging() || !Enabled())
        return false;
    touch->Pressed = &GetGameObject();
    touch->Dragged = &GetGameObject();
    touch->DragStarted = true;
    OnDragDropStart();
    return true;
}

void UIDragDropItem::OnDragDropStart()
{
    TakeHits(false);
    const UITouch* touch = UICamera::CurrentTouch();
    m_TouchId = touch ? touch->Id : UICamera::CurrentTouchID();
    Engine::Transform& self = GetTransform();
    // Parent and pixel size are taken before the item moves under the drag root, since afterwards
    // its former parent could no longer be found from its transform.
    m_Parent = self.Parent();
    const UIRoot* root = self.Parent() ? self.Parent()->GetGameObject().GetComponentInParent<UIRoot>() : nullptr;
    m_PixelSize = root ? root->PixelSizeAdjustment() : 1.0f;
    if (UIDragDropRoot* top = UIDragDropRoot::Current())
        self.SetParent(&top->GetTransform(), true);
    Engine::Vector3 local = self.LocalPosition();
    local.z = 0.0f;
    self.SetLocalPosition(local);
    UITools::MarkParentAsChanged(GetGameObject());
}

void UIDragDropItem::OnDrag(Engine::Vector2 delta)
{
    // Other fingers send drags too; only the touch that began the drag may move the item.
    if (!Enabled() || !IsDragging() || UICamera::CurrentTouchID() != m_TouchId)
        return;
    // With a pixel size of 2, a pointer delta of (10, 0) moves the item 20 units in its parent's
    // space.
    OnDragDropMove(Engine::Vector3(delta.x, delta.y, 0.0f) * m_PixelSize);
}

void UIDragDropItem::OnDragDropMove(const Engine::Vector3& delta)
{
    Engine::Transform& self = GetTransform();
    self.SetLocalPosition(self.LocalPosition() + delta);
}

void UIDragDropItem::OnDragEnd()
{
    if (!Enabled() || !IsDragging() || UICamera::CurrentTouchID() != m_TouchId)
        return;
    const UITouch* touch = UICamera::CurrentTouch();
    Engine::GameObject* surface = touch ? touch->Current.Get() : nullptr;
    // Cleared before the release step, so the item no longer counts as dragging while the
    // overrides and the release callback run. The surface is read first because it comes from the
    // current touch.
    m_TouchId = kNoTouch;
    OnDragDropRelease(surface);
}

void UIDragDropItem::OnDragDropRelease(Engine::GameObject* surface)
{
    if (m_IsClone) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    Engine::Transform& self = GetTransform();
    Engine::Transform* from = StartParent();
    UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
    // A container always yields a target, its own transform at the least. So this is null only
    // when there is no container and the start parent is gone; the item then stays under its
    // present parent.
    Engine::Transform* to = container ? container->ReparentTarget() : from;
    if (to)
        self.SetParent(to, true);
    Engine::Vector3 local = self.LocalPosition();
    local.z = 0.0f;
    self.SetLocalPosition(local);
    TakeHits(true);
    UITools::MarkParentAsChanged(GetGameObject());
    // Layouts are asked for after the re-parenting, so that both parents see their final children.
    // A drop back on the same parent asks once.
    Relayout(from);
    if (to != from)
        Relayout(to);
    if (m_OnRelease) {
        // Calls a copy, so a handler that replaces the callback or destroys the item does not
        // destroy the function while it runs.
        ReleaseCallback callback = m_OnRelease;
        callback(surface);
    }
}

// An item switched off mid-drag lets the drag go where it stands.
void UIDragDropItem::OnDisable() { m_TouchId = kNoTouch; }

void UIDragDropItem::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIDragDropItem::OnPress);
    methods.Add("OnDragStart", &UIDragDropItem::OnDragStart);
    methods.Add("OnDrag", &UIDragDropItem::OnDrag);
    methods.Add("OnDragEnd", &UIDragDropItem::OnDragEnd);
}

void UIDragDropItem::ReadFields(Engine::FieldReader& fields)
{
    ReadEnumByNumber(fields, "restriction", 4, "0 to 3 (none, horizontal, vertical, press and hold)", m_Restriction);
    fields.Read("cloneOnDrag", m_CloneOnDrag);
    // Goes through the setter so that a negative delay from a template is also turned into 0.
    float delay = m_PressAndHoldDelay;
    if (fields.Read("pressAndHoldDelay", delay))
        SetPressAndHoldDelay(delay);
}

// Searches from the newest root back and drops entries that are gone or inactive on the way. A
// dropped root returns to the list when its OnEnable runs again.
UIDragDropRoot* UIDragDropRoot::Current()
{
    auto& roots = Roots();
    while (!roots.empty()) {
        if (UIDragDropRoot* root = roots.back().Get(); root && root->IsActiveAndEnabled())
            return root;
        roots.pop_back();
    }
    return nullptr;
}

void UIDragDropRoot::OnEnable() { Roots().emplace_back(this); }

void UIDragDropRoot::OnDisable()
{
    // Removes the root wherever it stands, since roots need not be disabled in the reverse order
    // of enabling.
    std::erase_if(Roots(), [this](const Engine::ObjectRef<UIDragDropRoot>& root) { return root.Get() == this; });
}

// A destroyed target counts as none, so a drop still lands under the container itself.
Engine::Transform* UIDragDropContainer::ReparentTarget() const
{
    Engine::Transform* target = m_Target.Get();
    return target && !target->IsDestroyed() ? target : &GetTransform();
}

void UIDragDropContainer::SetReparentTarget(Engine::Transform* target) { m_Target = target; }

}

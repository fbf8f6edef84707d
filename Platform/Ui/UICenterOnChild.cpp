/*
 * Turns the end of a drag into one spring movement that brings a chosen child to the middle of the
 * panel. The scroll view is looked up lazily, and that lookup also subscribes Recenter to the
 * view's drag-finished list. Recenter picks the child and the public CenterOn takes one from the
 * caller; both get the middle from PanelMiddle and pass it to the private CenterOn, which starts
 * the spring. The centred object is remembered between calls, because the page step depends on the
 * previous choice.
 */
#include "Platform/Ui/UICenterOnChild.h"

#include <cmath>
#include <limits>
#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"

namespace Ui {

void UICenterOnChild::SetNextPageThreshold(float threshold)
{
    // The sign is dropped, so -40 becomes 40. NaN or infinity becomes 0, which turns page stepping
    // off, since Recenter needs a value above 0.
    m_NextPageThreshold = std::isfinite(threshold) ? std::abs(threshold) : 0.0f;
}

UIScrollView* UICenterOnChild::ScrollView()
{
    if (UIScrollView* view = m_ScrollView->Get())
        return view;
    // A failed search is remembered, so later calls neither search nor warn again.
    if (*m_Missing)
        return nullptr;
    UIScrollView* view = GetGameObject().GetComponentInParent<UIScrollView>();
    if (!view) {
        *m_Missing = true;
        Engine::Console::LogWarning(std::string(WarningName()) +
                                    " requires UIScrollView on a parent object in order to work");
        SetEnabled(false);
        return nullptr;
    }
    *m_ScrollView = Engine::ObjectRef<UIScrollView>(view);
    *m_Hook = view->OnDragFinished().Add([this] {
        // The subscription outlives a disable, so the enabled state is checked at each call.
        if (Enabled())
            Recenter();
    });
    return view;
}

bool UICenterOnChild::PanelMiddle(Engine::Vector3& middle)
{
    UIScrollView* view = ScrollView();
    UIPanel* panel = view ? view->Panel() : nullptr;
    if (!panel)
        return false;
    auto corners = panel->WorldCorners();
    // Corners 0 and 2 are opposite, so their average is the centre of the rectangle.
    middle = (corners[0] + corners[2]) * 0.5f;
    return true;
}

void UICenterOnChild::Recenter()
{
    Engine::Vector3 middle;
    if (!PanelMiddle(middle))
        return;
    // Not null here: PanelMiddle succeeds only with a view and a panel.
    UIScrollView* view = m_ScrollView->Get();
    // Where the contents would come to rest: the middle moves against the
    // momentum by the distance it would still cover, taken into world space.
    // (Subtracting the raw momentum times a factor from a world point mixes
    // the scroll view's units with the world's and picks the far end for
    // any flick.)
    Engine::Vector3 momentum = view->CurrentMomentum();
    float decay = view->MomentumDecay();
    const Engine::Transform& space = view->GetTransform();
    // With momentum 100 and decay 2 the distance left is 50; a decay of 0 or less counts as no
    // travel instead of dividing by it.
    Engine::Vector3 ahead = decay > 0.0f ? momentum * (1.0f / decay) : Engine::Vector3();
    // Subtracting the transformed origin cancels the view's position and leaves a pure world-space
    // displacement.
    Engine::Vector3 picking = middle - (space.TransformPoint(ahead) - space.TransformPoint(Engine::Vector3()));
    view->SetCurrentMomentum(Engine::Vector3());

    const Engine::Transform& self = GetTransform();
    Engine::Transform* nearest = nullptr;
    int nearestIndex = -1, first = -1, last = -1;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < self.ChildCount(); ++i) {
        Engine::Transform* child = self.GetChild(i);
        if (!child || !child->GetGameObject().ActiveInHierarchy())
            continue;
        if (first < 0)
            first = i;
        last = i;
        float distance = (child->Position() - picking).SqrMagnitude();
        // Strictly less, so of two equally near children the lower index wins.
        if (distance < best) {
            best = distance;
            nearest = child;
            nearestIndex = i;
        }
    }

    const UITouch* touch = UICamera::CurrentTouch();
    // m_Centered still holds the previous centring here; CenterOn replaces it below. Outside a
    // pointer notification the touch is null and no page step happens.
    if (nearest && m_NextPageThreshold > 0.0f && touch && touch->Pressed.Get() &&
        m_Centered.Get() == &nearest->GetGameObject()) {
        Engine::Vector2 total = touch->TotalDelta;
        // Upward screen drags move a top-down list on, so y counts downward
        // (the raw y would step back a page on a flick forward).
        float drag = view->GetMovement() == UIScrollView::Movement::Horizontal ? total.x
                     : view->GetMovement() == UIScrollView::Movement::Vertical ? -total.y
                                                                               : total.Magnitude();
        auto step = [&](int from, int direction) -> Engine::Transform* {
            for (int i = from + direction; i >= 0 && i < self.ChildCount(); i += direction) {
                Engine::Transform* child = self.GetChild(i);
                if (child && child->GetGameObject().ActiveInHierarchy())
                    return child;
            }
            return nullptr;
        };
        // With threshold 40 on a horizontal view, a total x of 60 steps back one child and -60
        // steps forward; exactly 40 stays.
        if (drag > m_NextPageThreshold && nearestIndex != first) {
            if (Engine::Transform* previous = step(nearestIndex, -1))
                nearest = previous;
        } else if (drag < -m_NextPageThreshold && nearestIndex != last) {
            if (Engine::Transform* next = step(nearestIndex, 1))
                nearest = next;
        }
    }
    // With no active child nearest is null, and CenterOn then just clears the centred object.
    CenterOn(nearest, middle);
}

void UICenterOnChild::CenterOn(Engine::Transform* target)
{
    Engine::Vector3 middle;
    if (!PanelMiddle(middle)) {
        m_Centered = {};
        return;
    }
    CenterOn(target, middle);
}

void UICenterOnChild::CenterOn(Engine::Transform* target, const Engine::Vector3& middle)
{
    UIScrollView* view = m_ScrollView->Get();
    UIPanel* panel = view ? view->Panel() : nullptr;
    if (!target || !panel) {
        m_Centered = {};
        return;
    }
    m_Centered = Engine::ObjectRef<Engine::GameObject>(&target->GetGameObject());
    OnCentered(target->GetGameObject());
    const Engine::Transform& space = panel->GetTransform();
    // A child at local x 300 with the middle at 100 gives offset 200, so the panel's target x is
    // 200 lower.
    Engine::Vector3 offset = space.InverseTransformPoint(target->Position()) - space.InverseTransformPoint(middle);
    if (!view->CanMoveHorizontally())
        offset.x = 0.0f;
    if (!view->CanMoveVertically())
        offset.y = 0.0f;
    offset.z = 0.0f;
    SpringPanel* spring = SpringPanel::Begin(panel->GetGameObject(), space.LocalPosition() - offset, m_SpringStrength);
    if (!spring)
        return;
    // The spring's callbacks are this centring's: an earlier one's go.
    spring->OnFinished().Clear();
    if (!m_OnFinished.Empty()) {
        // The spring sits on the panel's object and may outlast this component, so the callback
        // holds a checked reference, not a raw pointer.
        Engine::ObjectRef<UICenterOnChild> self(this);
        spring->OnFinished().Add([self] {
            if (UICenterOnChild* alive = self.Get())
                alive->m_OnFinished.Invoke();
        });
    }
}

void UICenterOnChild::OnStart() { Recenter(); }

void UICenterOnChild::OnDestroy()
{
    // The hook captures a raw this, so it must leave the view's list before the component goes.
    if (UIScrollView* view = m_ScrollView->Get())
        view->OnDragFinished().Remove(*m_Hook);
    *m_Hook = CallbackList::kNone;
}

void UICenterOnChild::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("springStrength", m_SpringStrength);
    float threshold = m_NextPageThreshold;
    if (fields.Read("nextPageThreshold", threshold))
        SetNextPageThreshold(threshold);
}

}

#include "Platform/Ui/UICamera.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/PointerHits.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

namespace {

struct PointerState {
    std::vector<UICamera*> Cameras;  // enabled, in enabling order
    // The active ones deepest first, refilled by each hit test and ray cast
    // (neither calls the other), so that a frame's pointer work keeps one list.
    std::vector<UICamera*> ByDepth;
    std::vector<Engine::RaycastHit> Hits;  // the hit test's, refilled for each camera
    std::vector<UIPanel*> Panels;          // the hit test's panels by depth, refilled for each camera
    bool HasHit = false;
    Engine::Vector3 HitPoint;
    int CastFrame = -1;
};

PointerState& State()
{
    static PointerState s_State;
    return s_State;
}

// What the dispatch keeps between frames and during a notification.
struct DispatchState {
    std::vector<UITouch> Touches;
    Engine::ObjectRef<Engine::GameObject> Hovered;
    Engine::ObjectRef<Engine::GameObject> Selected;
    UICamera::HitSource Source;
    int ProcessedFrame = -1;
    // The event camera of the dispatch under way (looked up once a frame).
    UICamera* FrameCamera = nullptr;
    Engine::Vector3 LastMouse;
    bool MouseSeen = false;

    int CurrentId = UICamera::c_MouseId;
    UITouch* Current = nullptr;
    Engine::ObjectRef<Engine::GameObject> CurrentObject;
    UICamera* CurrentCamera = nullptr;
    bool PressEnded = false;
};

DispatchState& Dispatch()
{
    static DispatchState s_Dispatch;
    return s_Dispatch;
}

Engine::Vector3 PointerPosition()
{
    if (Engine::Input::TouchCount() > 0) {
        Engine::Vector2 touch = Engine::Input::GetTouch(0).Position;
        return {touch.x, touch.y, 0.0f};
    }
    return Engine::Input::MousePosition();
}

// The rank of a hit object: its widget's depth, else the deepest widget
// under it.
int RaycastDepth(const Engine::GameObject& object)
{
    if (const UIWidget* widget = object.GetComponent<UIWidget>())
        return widget->Depth();
    int depth = INT_MIN;
    for (const UIWidget* widget : object.GetComponentsInChildren<UIWidget>())
        depth = std::max(depth, widget->Depth());
    return depth == INT_MIN ? 0 : depth;
}

// Sets the notification context for the length of one message.
class NotificationScope {
public:
    NotificationScope(UITouch* touch, Engine::GameObject* object)
        : m_Saved{Dispatch().CurrentId, Dispatch().Current, Dispatch().CurrentObject.Get(), Dispatch().CurrentCamera}
    {
        DispatchState& d = Dispatch();
        if (touch) {
            d.CurrentId = touch->Id;
            d.Current = touch;
        }
        d.CurrentObject = object;
        d.CurrentCamera = d.FrameCamera ? d.FrameCamera : UICamera::EventCamera();
    }
    ~NotificationScope()
    {
        DispatchState& d = Dispatch();
        d.CurrentId = m_Saved.Id;
        d.Current = m_Saved.Touch;
        d.CurrentObject = m_Saved.Object;
        d.CurrentCamera = m_Saved.Camera;
    }
    NotificationScope(const NotificationScope&) = delete;
    NotificationScope& operator=(const NotificationScope&) = delete;

private:
    struct Saved {
        int Id;
        UITouch* Touch;
        Engine::GameObject* Object;
        UICamera* Camera;
    } m_Saved;
};

bool Send(UITouch* touch, Engine::GameObject* object, std::string_view message, const std::any& argument = {})
{
    if (!object || object->IsDestroyed() || object->IsDestroyPending() || !object->ActiveInHierarchy())
        return false;
    NotificationScope scope(touch, object);
    object->SendMessage(message, argument, Engine::MessageOptions::DontRequireReceiver);
    return true;
}

void Select(UITouch* touch, Engine::GameObject* object)
{
    DispatchState& d = Dispatch();
    Engine::GameObject* previous = d.Selected.Get();
    if (previous == object)
        return;
    d.Selected = object;
    if (previous)
        Send(touch, previous, "OnSelect", false);
    if (object)
        Send(touch, object, "OnSelect", true);
}

float DragThreshold(int id)
{
    const UICamera* camera = Dispatch().FrameCamera;
    if (!camera)
        return 0.0f;
    return id == UICamera::c_MouseId ? camera->MouseDragThreshold() : camera->TouchDragThreshold();
}

UITouch* FindTouch(int id)
{
    for (UITouch& touch : Dispatch().Touches)
        if (touch.Id == id)
            return &touch;
    return nullptr;
}

Engine::GameObject* HitObject(const Engine::Vector2& position)
{
    std::optional<UIHit> hit = UICamera::PointerHit(position);
    return hit ? hit->Object : nullptr;
}

void Press(int id, const Engine::Vector2& position)
{
    DispatchState& d = Dispatch();
    if (FindTouch(id))
        std::erase_if(d.Touches, [id](const UITouch& t) { return t.Id == id; });
    UITouch touch;
    touch.Id = id;
    touch.Position = touch.LastPosition = position;
    touch.Held = true;
    Engine::GameObject* hit = HitObject(position);
    touch.Current = hit;
    touch.Pressed = hit;
    d.Touches.push_back(touch);
    // Handlers may start or end other gestures: look the touch up again.
    Select(FindTouch(id), hit);
    if (UITouch* pressed = FindTouch(id))
        Send(pressed, pressed->Pressed.Get(), "OnPress", true);
}

void Move(int id, const Engine::Vector2& position)
{
    UITouch* touch = FindTouch(id);
    if (!touch)
        return;
    touch->LastPosition = touch->Position;
    touch->Position = position;
    touch->Delta = position - touch->LastPosition;
    if (touch->Delta.x == 0.0f && touch->Delta.y == 0.0f)
        return;
    touch->TotalDelta += touch->Delta;
    touch->Current = HitObject(position);
    Engine::GameObject* pressed = touch->Pressed.Get();
    if (!pressed)
        return;
    if (!touch->DragStarted) {
        float threshold = DragThreshold(id);
        if (touch->TotalDelta.SqrMagnitude() <= threshold * threshold)
            return;
        touch->DragStarted = true;
        touch->Dragged = pressed;
        // The first step carries the whole way since the press, so what
        // follows the finger stays under it rather than a threshold behind.
        touch->Delta = touch->TotalDelta;
        Send(touch, pressed, "OnDragStart");
        touch = FindTouch(id);
        if (!touch)
            return;
    }
    Send(touch, touch->Dragged.Get(), "OnDrag", touch->Delta);
}

void Release(int id, const Engine::Vector2& position, bool cancelled)
{
    UITouch* touch = FindTouch(id);
    if (!touch)
        return;
    if (touch->Position != position)
        Move(id, position);
    touch = FindTouch(id);
    if (!touch)
        return;
    // A copy: handlers may start a new gesture with the same id.
    UITouch ending = *touch;
    ending.Current = cancelled ? nullptr : HitObject(position);
    ending.PressEnded = true;
    ending.Held = false;
    std::erase_if(Dispatch().Touches, [id](const UITouch& t) { return t.Id == id; });
    DispatchState& d = Dispatch();
    d.PressEnded = true;
    struct Restore {
        ~Restore() { Dispatch().PressEnded = false; }
    } restore;
    Engine::GameObject* dragged = ending.Dragged.Get();
    if (ending.DragStarted && dragged) {
        Send(&ending, dragged, "OnDragEnd");
        Engine::GameObject* under = ending.Current.Get();
        if (!cancelled && under && under != dragged)
            Send(&ending, under, "OnDrop", dragged);
    }
    Engine::GameObject* pressed = ending.Pressed.Get();
    Send(&ending, pressed, "OnPress", false);
    if (!cancelled && !ending.DragStarted && pressed && ending.Current.Get() == pressed)
        Send(&ending, pressed, "OnClick");
}

void Hover(const Engine::Vector2& position)
{
    DispatchState& d = Dispatch();
    Engine::GameObject* hit = HitObject(position);
    Engine::GameObject* previous = d.Hovered.Get();
    if (hit == previous)
        return;
    d.Hovered = hit;
    UITouch mouse;
    mouse.Id = UICamera::c_MouseId;
    mouse.Position = position;
    mouse.Current = hit;
    if (previous)
        Send(&mouse, previous, "OnHover", false);
    if (hit)
        Send(&mouse, hit, "OnHover", true);
}

void ProcessTouches()
{
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        switch (touch.Phase) {
        case Engine::TouchPhase::Began:
            Press(touch.FingerId, touch.Position);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            // A finger whose start this dispatch did not see (it began and
            // moved within one frame) starts its gesture where it is.
            if (!FindTouch(touch.FingerId))
                Press(touch.FingerId, touch.Position);
            else
                Move(touch.FingerId, touch.Position);
            break;
        case Engine::TouchPhase::Ended:
            // Began and ended within one frame: a tap.
            if (!FindTouch(touch.FingerId))
                Press(touch.FingerId, touch.Position);
            Release(touch.FingerId, touch.Position, false);
            break;
        case Engine::TouchPhase::Canceled:
            Release(touch.FingerId, touch.Position, true);
            break;
        }
    }
}

void ProcessMouse()
{
    DispatchState& d = Dispatch();
    Engine::Vector3 mouse = Engine::Input::MousePosition();
    Engine::Vector2 position{mouse.x, mouse.y};
    // A mouse that never moved nor pressed is no pointer (a touch screen):
    // it hovers over nothing at the corner.
    bool moved = d.MouseSeen ? mouse != d.LastMouse : mouse != Engine::Vector3{};
    bool down = Engine::Input::GetMouseButtonDown(0);
    bool up = Engine::Input::GetMouseButtonUp(0);
    if (!moved && !down && !up && !FindTouch(UICamera::c_MouseId))
        return;
    d.MouseSeen = true;
    d.LastMouse = mouse;
    if (down)
        Press(UICamera::c_MouseId, position);
    else if (moved)
        Move(UICamera::c_MouseId, position);
    if (up)
        Release(UICamera::c_MouseId, position, false);
    if (!Engine::Input::GetMouseButton(0) && !FindTouch(UICamera::c_MouseId) && Engine::Input::TouchCount() == 0)
        Hover(position);
}

}

bool UICamera::LastRayHitCollider() { return State().HasHit; }

Engine::Vector3 UICamera::LastHitPoint() { return State().HitPoint; }

namespace {
// The active cameras, deepest first, those of equal depth in enabling order.
// An insertion sort: stable without the buffer a library stable sort asks
// for, and a screen has a handful of cameras.
void CollectByDepth(std::vector<UICamera*>& out)
{
    out.clear();
    for (UICamera* ui : State().Cameras)
        if (Engine::Camera* camera = ui->GetGameObject().GetComponent<Engine::Camera>();
            camera && camera->IsActiveAndEnabled())
            out.push_back(ui);
    const auto depth = [](const UICamera* ui) { return ui->GetComponent<Engine::Camera>()->Depth(); };
    for (std::size_t i = 1; i < out.size(); ++i) {
        UICamera* moving = out[i];
        const float movingDepth = depth(moving);
        std::size_t j = i;
        for (; j > 0 && depth(out[j - 1]) < movingDepth; --j)
            out[j] = out[j - 1];
        out[j] = moving;
    }
}
}

void UICamera::Raycast()
{
    PointerState& state = State();
    state.HasHit = false;
    state.HitPoint = {};
    state.CastFrame = Engine::Time::FrameCount();
    CollectByDepth(state.ByDepth);
    const Engine::Vector3 pointer = PointerPosition();
    for (UICamera* ui : state.ByDepth) {
        Engine::Camera* camera = ui->GetComponent<Engine::Camera>();
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->FarClipPlane(),
                                     ui->EventReceiverMask())) {
            state.HasHit = true;
            state.HitPoint = hit.Point;
            return;
        }
    }
}

std::vector<UICamera*> UICamera::List()
{
    std::vector<UICamera*> cameras;
    CollectByDepth(cameras);
    return cameras;
}

UICamera* UICamera::EventCamera()
{
    // The first of List() without making the list: asked for by every
    // widget that places itself on screen, every frame.
    UICamera* best = nullptr;
    float bestDepth = 0.0f;
    for (UICamera* ui : State().Cameras) {
        Engine::Camera* camera = ui->GetGameObject().GetComponent<Engine::Camera>();
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        if (!best || camera->Depth() > bestDepth) {
            best = ui;
            bestDepth = camera->Depth();
        }
    }
    return best;
}

Engine::Camera* UICamera::MainCamera()
{
    UICamera* camera = EventCamera();
    return camera ? camera->GetComponent<Engine::Camera>() : nullptr;
}

namespace {

// The shown widget of a panel that takes the taps on its widgets, above any
// hit of a lower panel, under the screen point: the tap is that panel's.
std::optional<UIHit> CoveringWidget(UICamera& ui, const Engine::Camera& camera, const Engine::Vector2& screenPoint,
                                    const std::optional<UIHit>& best)
{
    std::optional<UIHit> cover;
    const Engine::LayerMask mask = ui.EventReceiverMask();
    std::vector<UIPanel*>& panels = State().Panels;
    UIPanel::ListInto(panels);
    for (UIPanel* panel : panels) {
        if (!panel->TakesTapsOnWidgets() || (best && panel->Depth() <= best->PanelDepth) ||
            (cover && panel->Depth() <= cover->PanelDepth))
            continue;
        const Engine::GameObject& owner = panel->GetGameObject();
        // The window's own controls, in lists whose panels sort below its
        // root, keep their taps.
        if (best && best->Object && best->Object->GetTransform().IsChildOf(owner.GetTransform()))
            continue;
        if (!owner.ActiveInHierarchy() || !mask.Contains(owner.Layer()) ||
            !camera.CullingMask().Contains(owner.Layer()) || !(panel->FinalAlpha() > 0.0f))
            continue;
        for (UIWidget* widget : panel->Widgets()) {
            if (!widget || !widget->Enabled() || !widget->GetGameObject().ActiveInHierarchy() ||
                !(widget->FinalAlpha() > 0.0f))
                continue;
            float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
            for (const Engine::Vector3& corner : widget->WorldCorners()) {
                const Engine::Vector3 at = camera.WorldToScreenPoint(corner);
                left = std::min(left, at.x);
                right = std::max(right, at.x);
                bottom = std::min(bottom, at.y);
                top = std::max(top, at.y);
            }
            if (screenPoint.x < left || screenPoint.x > right || screenPoint.y < bottom || screenPoint.y > top)
                continue;
            const Engine::Vector3 point = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
            if (!panel->IsVisible(point))
                continue;
            // The topmost of the panel's widgets there names the hit.
            if (!cover || cover->Panel != panel || widget->Depth() > cover->Depth)
                cover = UIHit{&widget->GetGameObject(), panel->Depth(), widget->Depth(), panel, &ui, point, 0.0f};
        }
    }
    return cover;
}

}

std::optional<UIHit> UICamera::HitTest(const Engine::Vector2& screenPoint)
{
    UIPanel::UpdateMembership();
    CollectByDepth(State().ByDepth);
    for (UICamera* ui : State().ByDepth) {
        Engine::Camera* camera = ui->GetComponent<Engine::Camera>();
        Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        std::optional<UIHit> best;
        std::vector<Engine::RaycastHit>& hits = State().Hits;
        Engine::Physics::RaycastAll(ray, hits, camera->FarClipPlane(), ui->EventReceiverMask());
        for (const Engine::RaycastHit& hit : hits) {
            Engine::GameObject* object = hit.HitObject();
            if (!object || !object->ActiveInHierarchy())
                continue;
            UIPanel* panel = UIPanel::Find(object->GetTransform());
            if (panel && !panel->IsVisible(hit.Point))
                continue;
            UIHit candidate{object,      panel ? panel->Depth() : 0, RaycastDepth(*object), panel, ui, hit.Point,
                            hit.Distance};
            // Hits come nearest first: a later one wins only by depth.
            if (!best || candidate.PanelDepth > best->PanelDepth ||
                (candidate.PanelDepth == best->PanelDepth && candidate.Depth > best->Depth))
                best = candidate;
        }
        if (std::optional<UIHit> cover = CoveringWidget(*ui, *camera, screenPoint, best))
            return cover;
        if (best)
            return best;
    }
    return std::nullopt;
}

namespace {
// Toolkit hits rank below every canvas of the UI layer; among themselves by
// panel depth, then widget depth, as the toolkit's own hit test ranks them.
PointerHitRank RankOf(const UIHit& hit) { return {PointerHitRank::ToolkitTier, hit.PanelDepth, hit.Depth}; }
}

PointerHits::SystemId UICamera::PointerSystemId()
{
    static const PointerHits::SystemId s_Id =
        PointerHits::Register("widget toolkit", [](const Engine::Vector2& point) -> std::optional<PointerHitRank> {
            std::optional<UIHit> hit = HitTest(point);
            if (!hit)
                return std::nullopt;
            return RankOf(*hit);
        });
    return s_Id;
}

std::optional<UIHit> UICamera::PointerHit(const Engine::Vector2& screenPoint)
{
    const HitSource& source = Dispatch().Source;
    if (source)
        return source(screenPoint);
    // One pointer, one receiver: a hit under a canvas of the UI layer is
    // that layer's.
    std::optional<UIHit> own = HitTest(screenPoint);
    std::optional<PointerHitRank> rank;
    if (own)
        rank = RankOf(*own);
    if (PointerHits::OutrankedBy(PointerSystemId(), rank, screenPoint) != 0)
        return std::nullopt;
    return own;
}

void UICamera::SetHitSource(HitSource source) { Dispatch().Source = std::move(source); }

int UICamera::CurrentTouchID() { return Dispatch().CurrentId; }

UITouch* UICamera::CurrentTouch() { return Dispatch().Current; }

Engine::GameObject* UICamera::CurrentObject() { return Dispatch().CurrentObject.Get(); }

UICamera* UICamera::CurrentCamera() { return Dispatch().CurrentCamera; }

const std::vector<UITouch>& UICamera::ActiveTouches() { return Dispatch().Touches; }

Engine::GameObject* UICamera::HoveredObject() { return Dispatch().Hovered.Get(); }

Engine::GameObject* UICamera::SelectedObject() { return Dispatch().Selected.Get(); }

void UICamera::SetSelectedObject(Engine::GameObject* object) { Select(nullptr, object); }

bool UICamera::PressEnded() { return Dispatch().PressEnded; }

bool UICamera::IsDragging()
{
    for (const UITouch& touch : Dispatch().Touches)
        if (touch.DragStarted)
            return true;
    return false;
}

bool UICamera::Notify(Engine::GameObject* object, std::string_view message, const std::any& argument)
{
    return Send(nullptr, object, message, argument);
}

void UICamera::ProcessInput()
{
    DispatchState& d = Dispatch();
    if (d.ProcessedFrame == Engine::Time::FrameCount())
        return;
    d.ProcessedFrame = Engine::Time::FrameCount();
    d.FrameCamera = EventCamera();
    if (!d.FrameCamera)
        return;
    struct Restore {
        ~Restore() { Dispatch().FrameCamera = nullptr; }
    } restore;
    ProcessTouches();
    ProcessMouse();
}

Engine::LayerMask UICamera::EventReceiverMask() const
{
    if (m_EventReceiverMask)
        return *m_EventReceiverMask;
    const Engine::Camera* camera = GetGameObject().GetComponent<Engine::Camera>();
    return camera ? camera->CullingMask() : Engine::LayerMask{0};
}

void UICamera::SetDragThresholds(float mouse, float touch)
{
    m_MouseDragThreshold = std::max(0.0f, mouse);
    m_TouchDragThreshold = std::max(0.0f, touch);
}

void UICamera::ReadFields(Engine::FieldReader& fields)
{
    std::uint32_t mask = 0;
    if (fields.Read("eventReceiverMask", mask))
        m_EventReceiverMask = Engine::LayerMask{mask};
    float mouse = m_MouseDragThreshold;
    float touch = m_TouchDragThreshold;
    fields.Read("mouseDragThreshold", mouse);
    fields.Read("touchDragThreshold", touch);
    SetDragThresholds(mouse, touch);
}

void UICamera::OnEnable()
{
    // Known to the other UI systems from the first toolkit camera on, so that
    // "the pointer is over UI" counts the toolkit's widgets.
    PointerSystemId();
    State().Cameras.push_back(this);
}

void UICamera::OnDisable()
{
    PointerState& state = State();
    std::erase(state.Cameras, this);
    DispatchState& dispatch = Dispatch();
    if (dispatch.FrameCamera == this)
        dispatch.FrameCamera = nullptr;
    if (dispatch.CurrentCamera == this)
        dispatch.CurrentCamera = nullptr;
    if (state.Cameras.empty()) {
        state.HasHit = false;
        state.CastFrame = -1;
        // No camera, no gestures: a later camera starts from a clean state.
        DispatchState& d = Dispatch();
        d.Touches.clear();
        d.Hovered = nullptr;
        d.Selected = nullptr;
        d.ProcessedFrame = -1;
        d.MouseSeen = false;
    }
}

void UICamera::OnUpdate()
{
    // One cast and one dispatch per frame, whichever toolkit camera updates
    // first.
    if (State().CastFrame != Engine::Time::FrameCount())
        Raycast();
    ProcessInput();
}

}

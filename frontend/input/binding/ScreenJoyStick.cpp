/*
 * Turns one finger's press and drag on a UI area into joystick movement. OnPress or OnDragStart
 * opens a hold that remembers its touch id, OnDrag adds each delta to a running pointer position,
 * and releasing or disabling closes the hold through EndHold, which puts the stick back. The
 * movement is measured from the stick's centre in this object's local space, and it reaches
 * listeners through the move and move-end events as well as the shared
 * ScreenJoyStickData::JoystickAxis. A dynamic stick takes its centre from wherever the hold
 * starts, while a fixed one measures it once in OnStart.
 */
#include "frontend/input/binding/ScreenJoyStick.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UITools.h"
#include "frontend/input/JoyStickInputProvider.h"

namespace {

void SetActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

// Folds a field value into 0 to 1: -0.5 gives 0.5, 3 gives 1, and NaN or infinity gives 0.
float Ratio(float ratio) { return std::isfinite(ratio) ? std::min(std::abs(ratio), 1.0f) : 0.0f; }

// The first toolkit root of the scene, or null.
const Ui::UIRoot* SceneRoot()
{
    const auto& roots = Ui::UIRoot::List();
    return roots.empty() ? nullptr : roots.front();
}

}

void ScreenJoyStick::SetStick(Engine::Transform* stick) { m_Stick.Set(stick); }
void ScreenJoyStick::SetBackground(Engine::Transform* ring) { m_Ring.Set(ring); }
void ScreenJoyStick::SetDirection(Engine::Transform* arrow) { m_Arrow.Set(arrow); }

void ScreenJoyStick::SetShowAreaRadius(float radius)
{
    // With radius 0 the drawn stick stays on its centre, because CalRealStickPos scales every
    // offset to nothing; moves are still reported.
    m_ShowAreaRadius = std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
}

void ScreenJoyStick::SetRatios(float width, float height)
{
    m_WidthRatio = width;
    m_HeightRatio = height;
}

void ScreenJoyStick::ReadFields(Engine::FieldReader& fields)
{
    std::string path;
    if (fields.Read("stickTrans", path))
        m_Stick.SetPath(path);
    if (fields.Read("background", path))
        m_Ring.SetPath(path);
    if (fields.Read("showDirection", path))
        m_Arrow.SetPath(path);
    float radius = m_ShowAreaRadius;
    // The radius goes through its setter to be checked here; the two ratios are stored raw and
    // bounded only when SetArea uses them.
    if (fields.Read("showAreaRadius", radius))
        SetShowAreaRadius(radius);
    fields.Read("dynamic", m_Dynamic);
    fields.Read("widthRatio", m_WidthRatio);
    fields.Read("heightRatio", m_HeightRatio);
    fields.Read("showBackground", m_ShowBackground);
    fields.Read("cloneOnDrag", m_CloneOnDrag);
    fields.Read("isAreaRestriction", m_IsAreaRestriction);
}

void ScreenJoyStick::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &ScreenJoyStick::OnPress);
    methods.Add("OnDragStart", &ScreenJoyStick::OnDragStart);
    methods.Add("OnDrag", &ScreenJoyStick::OnDrag);
    methods.Add("OnDragEnd", &ScreenJoyStick::OnDragEnd);
}

// ---- life cycle ----

void ScreenJoyStick::OnCreate()
{
    // Cleared before the provider is asked, since SetShownBySwitch below may set it again.
    m_HiddenBySwitch = false;
    JoyStickInputProvider::AddStick(*this);
    if (!JoyStickInputProvider::IsActive())
        SetShownBySwitch(false);
}

// The switch only shows again what it hid itself. An object already inactive for another reason
// leaves the flag unset, so switching on later does not reveal it. Repeated hides keep the flag
// from the first one.
void ScreenJoyStick::SetShownBySwitch(bool shown)
{
    Engine::GameObject& object = GetGameObject();
    if (!shown) {
        if (!object.ActiveSelf())
            return;
        m_HiddenBySwitch = true;
        object.SetActive(false);
        return;
    }
    if (!m_HiddenBySwitch)
        return;
    m_HiddenBySwitch = false;
    object.SetActive(true);
}

void ScreenJoyStick::OnStart()
{
    // The area comes first because it moves this transform, and the centre on the next line is
    // measured in this transform's space.
    if (m_Dynamic)
        SetArea();
    m_StickCenterPos = GetStickCenterPos();
    SetActive(Arrow(), false);
    ResetStickPos();
}

void ScreenJoyStick::OnEnable()
{
    m_TouchId = kNoTouch;
    ResetStickPos();
    SetColliderOn(true);
}

void ScreenJoyStick::OnDisable()
{
    // A stick switched off or hidden mid-drag stops its listeners once.
    EndHold(IsHeld());
}

// ---- the touch area and the stick's place ----

void ScreenJoyStick::SetArea()
{
    // Without a root or a usable screen size both stay 0, which leaves the collider with no
    // extent.
    int w = 0;
    int h = 0;
    const Ui::UIRoot* root = SceneRoot();
    const int sw = Engine::Screen::Width();
    const int sh = Engine::Screen::Height();
    if (root && sw > 0 && sh > 0) {
        // UI units per screen pixel. An active height of 540 on a 1920x1080 screen gives 0.5; a
        // width ratio of 0.5 then makes w 480, and the object sits at x 240.
        const float perPixel = static_cast<float>(root->ActiveHeight()) / static_cast<float>(sh);
        w = static_cast<int>(std::ceil(perPixel * static_cast<float>(sw) * Ratio(m_WidthRatio)));
        h = static_cast<int>(std::ceil(perPixel * static_cast<float>(sh) * Ratio(m_HeightRatio)));
    }
    // The halves in whole numbers, as the area is laid out in whole units.
    const int halfW = w / 2;
    const int halfH = h / 2;
    GetTransform().SetLocalPosition({static_cast<float>(halfW), static_cast<float>(halfH), 0.0f});
    if (auto* box = GetComponent<Engine::BoxCollider>())
        box->SetSize({static_cast<float>(w), static_cast<float>(h), 0.0f});
}

Engine::Vector3 ScreenJoyStick::GetStickCenterPos() const
{
    Engine::Transform* stick = Stick();
    return stick ? GetTransform().InverseTransformPoint(stick->Position()) : Engine::Vector3();
}

void ScreenJoyStick::ResetStickPos()
{
    Engine::Transform* stick = Stick();
    Engine::Transform* ring = Ring();
    // Both nodes are needed: with either one absent the stick, the tracked position and the arrow
    // are left as they are.
    if (!stick || !ring)
        return;
    if (m_Dynamic) {
        SetActive(ring, false);
        SetActive(stick, false);
    } else if (!m_ShowBackground) {
        SetActive(ring, false);
    }
    stick->SetPosition(GetTransform().TransformPoint(m_StickCenterPos));
    m_TempTouchPos = m_StickCenterPos;
    SetActive(Arrow(), false);
}

Engine::Vector3 ScreenJoyStick::CalRealStickPos(float distance, const Engine::Vector2& delta) const
{
    // Written as a negated test so that NaN also falls back to the centre, along with the zero
    // that would divide by itself.
    if (!(distance > 0.0f))
        return {m_StickCenterPos.x, m_StickCenterPos.y, 0.0f};
    const float r = m_ShowAreaRadius;
    // Keeps the direction and sets the length to the radius: radius 50 and delta (60, 80) at
    // distance 100 give an offset of (30, 40).
    return {m_StickCenterPos.x + delta.x * r / distance, m_StickCenterPos.y + delta.y * r / distance, 0.0f};
}

void ScreenJoyStick::CreateJoystickEvent(ScreenJoyStickEvent event, float x, float y)
{
    switch (event) {
    case ScreenJoyStickEvent::OnJoystickMoveEnd:
        if (!OnJoystickMoveEnd.IsEmpty())
            OnJoystickMoveEnd(x, y);
        break;
    case ScreenJoyStickEvent::OnJoystickMove:
        if (!OnJoystickMove.IsEmpty())
            OnJoystickMove(x, y);
        break;
    case ScreenJoyStickEvent::OnNone:
        break;
    }
}

void ScreenJoyStick::SetColliderOn(bool on)
{
    if (auto* collider = GetComponent<Engine::Collider>())
        collider->SetEnabled(on);
}

Engine::Vector3 ScreenJoyStick::PointerInLocalSpace() const
{
    const Ui::UITouch* touch = Ui::UICamera::CurrentTouch();
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 screen = touch ? touch->Position : Engine::Vector2(mouse.x, mouse.y);
    Ui::UICamera* eventCamera = Ui::UICamera::EventCamera();
    Engine::Camera* camera = eventCamera ? eventCamera->GetComponent<Engine::Camera>() : nullptr;
    // Without a camera the pointer counts as resting on the centre, so a hold starts with no
    // deflection.
    if (!camera)
        return m_StickCenterPos;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return GetTransform().InverseTransformPoint(world);
}

// All state is reset before the event goes out, so listeners find the hold closed and the stick
// back. Callers pass IsHeld() or m_Moved as the argument because it is evaluated before this body
// clears them.
void ScreenJoyStick::EndHold(bool raiseMoveEnd)
{
    m_TouchId = kNoTouch;
    m_Moved = false;
    SetColliderOn(true);
    ResetStickPos();
    if (raiseMoveEnd) {
        m_StickMoveDelta = {};
        CreateJoystickEvent(ScreenJoyStickEvent::OnJoystickMoveEnd, 0.0f, 0.0f);
    }
}

// ---- notifications ----

void ScreenJoyStick::OnPress(bool pressed)
{
    if (!Enabled())
        return;
    if (pressed) {
        // A second finger pressing during a hold is ignored and cannot take the stick over.
        if (!IsHeld())
            OnDragDropStart();
        return;
    }
    // The press let go: a hold whose drag end has not come yet ends here
    // (with the move-end event when the stick had moved; a tap raises
    // nothing), and the drag end that may follow finds no hold.
    if (IsHeld() && Ui::UICamera::CurrentTouchID() != m_TouchId)
        return;
    EndHold(IsHeld() && m_Moved);
}

void ScreenJoyStick::OnDragStart()
{
    // Opens the hold only when a press has not already done so.
    if (!Enabled() || IsHeld())
        return;
    OnDragDropStart();
}

void ScreenJoyStick::OnDrag(Engine::Vector2 delta)
{
    if (!Enabled() || !IsHeld() || Ui::UICamera::CurrentTouchID() != m_TouchId)
        return;
    OnDragDropMove(Engine::Vector3(delta.x, delta.y, 0.0f) * m_PixelSize);
}

void ScreenJoyStick::OnDragEnd()
{
    if (!Enabled() || !IsHeld() || Ui::UICamera::CurrentTouchID() != m_TouchId)
        return;
    const Ui::UITouch* touch = Ui::UICamera::CurrentTouch();
    OnDragDropRelease(touch ? touch->Current.Get() : nullptr);
}

// ---- the hold ----

void ScreenJoyStick::OnDragDropStart()
{
    if (m_Dynamic) {
        if (m_ShowBackground)
            SetActive(Ring(), true);
        SetActive(Stick(), true);
        // The centre moves under the finger, so a dynamic stick starts with zero deflection.
        m_StickCenterPos = PointerInLocalSpace();
    }
    // Stays off for the length of the hold; EndHold and OnEnable turn it back on.
    SetColliderOn(false);
    const Ui::UITouch* touch = Ui::UICamera::CurrentTouch();
    m_TouchId = touch ? touch->Id : Ui::UICamera::CurrentTouchID();
    m_PixelSize = Ui::UIRoot::GetPixelSizeAdjustment(GetGameObject());
    // A zero or non-finite factor would freeze the stick or spoil the running position, so drags
    // then count pixels one to one.
    if (!std::isfinite(m_PixelSize) || m_PixelSize <= 0.0f)
        m_PixelSize = 1.0f;
    Engine::Vector3 local = PointerInLocalSpace();
    local.z = 0.0f;
    if (Engine::Transform* stick = Stick())
        stick->SetPosition(GetTransform().TransformPoint(local));
    if (m_Dynamic)
        if (Engine::Transform* ring = Ring())
            ring->SetPosition(GetTransform().TransformPoint(local));
    // On a fixed stick the press offset counts: pressing 30 right of the centre and dragging 10
    // more reports 40. The press alone raises no move event.
    m_TempTouchPos = local;
    m_Moved = false;
    Ui::UITools::MarkParentAsChanged(GetGameObject());
}

void ScreenJoyStick::OnDragDropMove(const Engine::Vector3& delta)
{
    // The sum is not limited to the radius, and neither is the reported delta. With radius 50 and
    // the finger 120 out, the stick is drawn at 50 while listeners get 120, and the finger must
    // come back 70 before the stick leaves the rim.
    m_TempTouchPos += delta;
    m_StickMoveDelta = {m_TempTouchPos.x - m_StickCenterPos.x, m_TempTouchPos.y - m_StickCenterPos.y};
    if (Engine::Transform* arrow = Arrow()) {
        arrow->GetGameObject().SetActive(true);
        const float length = m_StickMoveDelta.Magnitude();
        // At zero length the arrow keeps its last rotation, as there is no direction to divide
        // out.
        if (length > 0.0f) {
            // Rounding can push the quotient just past 1, where acos would return NaN.
            const float cosine = std::clamp(m_StickMoveDelta.y / length, -1.0f, 1.0f);
            float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
            // acos gives only the angle away from up, so the sign comes from x: a drag to the
            // right turns the arrow by -90 degrees, one to the left by 90.
            if (m_StickMoveDelta.x > 0.0f)
                degrees = -degrees;
            arrow->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
        }
    }
    ScreenJoyStickData::JoystickAxis = m_StickMoveDelta;
    m_Moved = true;
    const float distance =
        Engine::Vector2(m_TempTouchPos.x - m_StickCenterPos.x, m_TempTouchPos.y - m_StickCenterPos.y).Magnitude();
    if (Engine::Transform* stick = Stick()) {
        const Engine::Vector3 at =
            distance <= m_ShowAreaRadius ? m_TempTouchPos : CalRealStickPos(distance, m_StickMoveDelta);
        stick->SetPosition(GetTransform().TransformPoint(at));
    }
    CreateJoystickEvent(ScreenJoyStickEvent::OnJoystickMove, ScreenJoyStickData::JoystickAxis.x,
                        ScreenJoyStickData::JoystickAxis.y);
}

void ScreenJoyStick::OnDragDropRelease(Engine::GameObject* surface)
{
    (void)surface;
    if (m_CloneOnDrag) {
        // The stick goes; its listeners still hear that the move ended.
        EndHold(true);
        // The hold is closed by now, so an OnDisable that follows raises no second move end.
        Engine::Destroy(&GetGameObject());
        return;
    }
    EndHold(true);
    Ui::UITools::MarkParentAsChanged(GetGameObject());
}

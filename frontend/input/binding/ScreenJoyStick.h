#pragma once
// The battle screen's virtual thumb stick, a toolkit widget.  A press in
// its touch area holds it; the stick image follows the finger inside a
// circle of showAreaRadius (on the circle beyond it), an optional arrow
// points from the centre towards the finger, and every drag step raises
// OnJoystickMove with the finger's raw offset from the centre (UI units,
// neither normalised nor limited; also kept in ScreenJoyStickData).  A
// hold ends with one OnJoystickMoveEnd (0, 0) at the first of the drag
// end, the release of the press (when the stick had moved: a tap raises
// nothing) and the stick being switched off, hidden or destroyed at the
// end of a cloned drag; whatever order the toolkit sends them in, later
// ones find no hold.  A second finger never steers a held stick.
//
// With `dynamic` on the ring and the stick are hidden until a press and
// appear centred on it, and the touch area is a share of the screen
// (widthRatio, heightRatio, as absolute values at most 1) from the
// parent's origin.  With cloneOnDrag on, the end of a drag also destroys
// the stick's own object.  Main thread only.
//
// Template fields: "stickTrans", "background", "showDirection" (paths
// from the stick's object), "showAreaRadius", "dynamic", "widthRatio",
// "heightRatio", "showBackground", "cloneOnDrag", "isAreaRestriction"
// (kept, not read).  While JoyStickInputProvider::SetActive(false) holds,
// every stick is switched off (a dialog is up).

#include <array>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/Layer/ChildRef.h"

namespace Engine {
class Collider;
class Transform;
}

enum class ScreenJoyStickEvent : int { OnNone = 0, OnJoystickMove = 1, OnJoystickMoveEnd = 2 };

struct ScreenJoyStickData {
    // The last offset raised with a move event.
    static inline Engine::Vector2 JoystickAxis;
};

using JoystickMoveHandler = MyAction<float, float>;
using JoystickMoveEndHandler = MyAction<float, float>;

class ScreenJoyStick : public Engine::Component {
public:
    static constexpr int kNoTouch = -2147483647 - 1;

    // Shared by every joystick.
    static inline JoystickMoveHandler OnJoystickMove;
    static inline JoystickMoveEndHandler OnJoystickMoveEnd;

    // ---- settings ----
    void SetStick(Engine::Transform* stick);
    void SetBackground(Engine::Transform* ring);
    void SetDirection(Engine::Transform* arrow);
    float ShowAreaRadius() const { return m_ShowAreaRadius; }
    void SetShowAreaRadius(float radius);
    bool Dynamic() const { return m_Dynamic; }
    void SetDynamic(bool dynamic) { m_Dynamic = dynamic; }
    void SetRatios(float width, float height);
    bool ShowBackground() const { return m_ShowBackground; }
    void SetShowBackground(bool show) { m_ShowBackground = show; }
    bool CloneOnDrag() const { return m_CloneOnDrag; }
    void SetCloneOnDrag(bool clone) { m_CloneOnDrag = clone; }

    // ---- state ----
    bool IsHeld() const { return m_TouchId != kNoTouch; }
    int TouchId() const { return m_TouchId; }
    Engine::Vector3 GetJoystickCenter() const { return m_StickCenterPos; }
    Engine::Vector2 StickMoveDelta() const { return m_StickMoveDelta; }
    // The child paths the stick, the ring and the arrow are looked up by,
    // from the stick's own object ("" where none is authored).
    std::array<std::string, 3> ImagePaths() const { return {m_Stick.Path(), m_Ring.Path(), m_Arrow.Path()}; }

    // Sizes the touch area from the screen and the toolkit root (nothing
    // without a root: the area is then 0 by 0).
    void SetArea();
    // The stick image's world position in the joystick's local space.
    Engine::Vector3 GetStickCenterPos() const;
    void ResetStickPos();
    Engine::Vector3 CalRealStickPos(float distance, const Engine::Vector2& delta) const;
    static void CreateJoystickEvent(ScreenJoyStickEvent event, float x, float y);
    void ResetStickAreaPos() { }

    // ---- toolkit notifications ----
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnPress(bool pressed);
    void OnDragStart();
    void OnDrag(Engine::Vector2 delta);
    void OnDragEnd();

    // The joystick provider's hide and show of every stick: hiding switches
    // the stick's object off; showing brings back only a stick it hid, so a
    // stick its owner switched off stays off.
    void SetShownBySwitch(bool shown);
    bool HiddenBySwitch() const { return m_HiddenBySwitch; }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(const Engine::Vector3& delta);
    virtual void OnDragDropRelease(Engine::GameObject* surface);

private:
    Engine::Transform* Stick() const { return m_Stick.Get(*this); }
    Engine::Transform* Ring() const { return m_Ring.Get(*this); }
    Engine::Transform* Arrow() const { return m_Arrow.Get(*this); }
    void SetColliderOn(bool on);
    // Back to idle: no touch, the stick at its centre, the area taking
    // touches; the move-end event once when a hold ends this way.
    void EndHold(bool raiseMoveEnd);
    // The screen point of the current touch (the pointer without one) in
    // the joystick's local space.
    Engine::Vector3 PointerInLocalSpace() const;

    Ui::ChildRef<Engine::Transform> m_Stick;
    Ui::ChildRef<Engine::Transform> m_Ring;
    Ui::ChildRef<Engine::Transform> m_Arrow;
    float m_ShowAreaRadius = 0.0f;
    bool m_Dynamic = true;
    float m_WidthRatio = 0.0f;
    float m_HeightRatio = 0.0f;
    bool m_ShowBackground = true;
    bool m_CloneOnDrag = false;
    bool m_IsAreaRestriction = false;

    Engine::Vector3 m_StickCenterPos;
    Engine::Vector3 m_TempTouchPos;
    Engine::Vector2 m_StickMoveDelta;
    int m_TouchId = kNoTouch;
    // A move event was raised during the current hold.
    bool m_Moved = false;
    float m_PixelSize = 1.0f;
    bool m_HiddenBySwitch = false;
};

#pragma once
// A UI-layer scroll view: a drag moves its content inside its viewport
// along the axes it scrolls.  The normalised position says where the
// content stands: horizontally 0 shows its left edge at the viewport's left
// and 1 its right edge at the viewport's right; vertically 0 is the bottom
// and 1 the top.  Content no larger than the viewport along an axis stays
// at its start there (left, top) and reads 0.  Position-changed listeners
// hear each move, with the normalised position.
//
// Clamped movement keeps the content within those bounds while it is
// dragged; unrestricted movement does not.  (Elastic movement is clamped
// here: the headless layer has no spring animation.)  The drag hooks are
// virtual, so a subclass can override the end of a drag and snap.
//
// Fields: "content" and "viewport" (paths from the scroll view's object;
// no viewport: the scroll view's own rectangle), "horizontal", "vertical",
// "movementType" ("Unrestricted", "Elastic", "Clamped").

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/ChildRef.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/UiEvent.h"

namespace Ui {

class ScrollRect : public Engine::Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return m_Content.Get(*this); }
    void SetContent(RectTransform* content) { m_Content.Set(content); }
    // The viewport set or authored, else the scroll view's own rectangle.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport.Set(viewport); }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Engine::Vector2& position);

    UiEvent<Engine::Vector2>& OnValueChanged() { return m_OnValueChanged; }
    // Stops any motion (the headless layer keeps none; kept for callers).
    void StopMovement() { }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    bool IsDragging() const { return m_Dragging; }

private:
    struct Bounds {
        Engine::Vector2 ViewMin;
        Engine::Vector2 ViewSize;
        Engine::Vector2 ContentMin;
        Engine::Vector2 ContentSize;
    };
    // Content and viewport in the viewport's space; false without content.
    bool Measure(Bounds& bounds) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content by `offset` (viewport space), clamped when asked.
    void MoveContent(Engine::Vector2 offset, bool clamp);
    bool PointerInViewport(const Engine::Vector2& screenPoint, const PointerEventData& data,
                           Engine::Vector2& local) const;

    ChildRef<RectTransform> m_Content;
    ChildRef<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    UiEvent<Engine::Vector2> m_OnValueChanged;
    bool m_Dragging = false;
    Engine::Vector2 m_PointerStart;
    Engine::Vector2 m_ContentStart;
};

}

/*
 * Places a content rectangle inside a viewport, either from a drag or from a normalised position.
 * Both routes measure the two rectangles in the viewport's local space, work out where the
 * content's lower-left corner should stand, and pass the difference to MoveContent. That method
 * limits the move when asked, converts it to the space of the content's parent, applies it and
 * tells the listeners. A drag depends on OnBeginDrag having stored the starting pointer and
 * content positions, which OnDrag then measures against.
 */
#include "Platform/Ui/Layer/ScrollRect.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"

namespace Ui {

RectTransform& ScrollRect::Viewport() const
{
    if (RectTransform* viewport = m_Viewport.Get(*this))
        return *viewport;
    // Adds the RectTransform when the object has none, so even this const call can change the
    // object.
    return *GetGameObject().GetOrAddComponent<RectTransform>();
}

bool ScrollRect::Measure(Bounds& bounds) const
{
    RectTransform* content = Content();
    if (!content)
        return false;
    RectTransform& viewport = Viewport();
    const Engine::SpriteRect view = viewport.Rect();
    const Engine::SpriteRect area = content->Rect();
    // Two opposite corners go through root space into the viewport's space. A negative scale can
    // swap them, hence the min and abs below.
    const Engine::Vector2 low = viewport.RootToLocal(content->LocalToRoot({area.x, area.y}));
    const Engine::Vector2 high =
        viewport.RootToLocal(content->LocalToRoot({area.x + area.width, area.y + area.height}));
    bounds.ViewMin = {view.x, view.y};
    bounds.ViewSize = {view.width, view.height};
    bounds.ContentMin = {std::min(low.x, high.x), std::min(low.y, high.y)};
    bounds.ContentSize = {std::abs(high.x - low.x), std::abs(high.y - low.y)};
    return true;
}

Engine::Vector2 ScrollRect::NormalizedPosition() const
{
    Bounds b;
    if (!Measure(b))
        return {};
    const float hiddenX = b.ContentSize.x - b.ViewSize.x;
    const float hiddenY = b.ContentSize.y - b.ViewSize.y;
    // With the view at 0 and 100 wide, and the content at -50 and 300 wide, 200 is hidden and the
    // result is 50 / 200 = 0.25.
    const float x = hiddenX > 0.0f ? (b.ViewMin.x - b.ContentMin.x) / hiddenX : 0.0f;
    const float y = hiddenY > 0.0f ? (b.ViewMin.y - b.ContentMin.y) / hiddenY : 0.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(const Engine::Vector2& position)
{
    // Each axis is measured and moved on its own, so a change on both axes invokes the listeners
    // twice.
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    Bounds b;
    // A NaN would otherwise spread through the offset into the content's anchored position.
    if (!Measure(b) || std::isnan(value))
        return;
    // The value is not limited to 0..1. With 200 hidden and the view at 0, 0.25 puts the content's
    // edge at -50, and 1.5 puts it at -300, past the end.
    const float hidden = axis == 0 ? b.ContentSize.x - b.ViewSize.x : b.ContentSize.y - b.ViewSize.y;
    Engine::Vector2 offset;
    if (axis == 0) {
        // Smaller content stands at the left edge.
        const float wanted = hidden > 0.0f ? b.ViewMin.x - value * hidden : b.ViewMin.x;
        offset.x = wanted - b.ContentMin.x;
    } else {
        // Smaller content stands at the top edge.
        const float wanted =
            hidden > 0.0f ? b.ViewMin.y - value * hidden : b.ViewMin.y + b.ViewSize.y - b.ContentSize.y;
        offset.y = wanted - b.ContentMin.y;
    }
    MoveContent(offset, false);
}

void ScrollRect::MoveContent(Engine::Vector2 offset, bool clamp)
{
    RectTransform* content = Content();
    Bounds b;
    if (!content || !Measure(b))
        return;
    if (clamp) {
        // Returns the part of the move that is allowed. With the view 0..100 and content at -50 of
        // size 300, the edge may lie in -200..0, so a move of 80 is cut to 50. Content that fits
        // has low equal to high and does not move.
        const auto limit = [](float min, float size, float viewMin, float viewSize, float move) {
            const float hidden = size - viewSize;
            const float low = hidden > 0.0f ? viewMin - hidden : min;
            const float high = hidden > 0.0f ? viewMin : min;
            return Engine::Mathf::Clamp(min + move, std::min(low, high), std::max(low, high)) - min;
        };
        offset.x = limit(b.ContentMin.x, b.ContentSize.x, b.ViewMin.x, b.ViewSize.x, offset.x);
        offset.y = limit(b.ContentMin.y, b.ContentSize.y, b.ViewMin.y, b.ViewSize.y, offset.y);
    }
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    // The offset in the content's parent space, through the chain's scales.
    const RectTransform* parent = content->ParentRect();
    RectTransform& viewport = Viewport();
    Engine::Vector2 inParent = offset;
    if (parent) {
        // Mapping both the viewport's origin and the offset point, then subtracting, cancels the
        // translation and leaves a pure direction. If the parent is scaled by 2 against the
        // viewport, 10 becomes 5.
        const Engine::Vector2 origin = parent->RootToLocal(viewport.LocalToRoot({0.0f, 0.0f}));
        inParent = parent->RootToLocal(viewport.LocalToRoot(offset)) - origin;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + inParent);
    m_OnValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::PointerInViewport(const Engine::Vector2& screenPoint, const PointerEventData& data,
                                   Engine::Vector2& local) const
{
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), screenPoint,
                                                                    data.PointerPressRaycast.EventCamera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* content = Content();
    // From where the finger pressed, so the content keeps under the finger
    // across the drag threshold.
    if (!content || !IsActiveAndEnabled() || !PointerInViewport(data.PressPosition, data, m_PointerStart))
        return;
    m_Dragging = true;
    Bounds b;
    // Measure fails only without content, which was ruled out above, so its result needs no test.
    Measure(b);
    m_ContentStart = b.ContentMin;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    Engine::Vector2 pointer;
    Bounds b;
    if (!m_Dragging || !PointerInViewport(data.Position, data, pointer) || !Measure(b))
        return;
    // Counted from the start of the drag, not summed from frame deltas, so a finger that
    // overshoots a clamped edge must come back to it before the content moves again. Pressed at 10
    // with the content at -50, a pointer at 40 wants -20.
    Engine::Vector2 wanted = m_ContentStart + (pointer - m_PointerStart);
    // A locked axis asks for its present position, a zero move. Clamping may still pull it back if
    // it stands out of bounds.
    if (!m_Horizontal)
        wanted.x = b.ContentMin.x;
    if (!m_Vertical)
        wanted.y = b.ContentMin.y;
    MoveContent(wanted - b.ContentMin, m_MovementType != MovementType::Unrestricted);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    (void)data;
    // An override has to call this one, since the flag is private and IsDragging would otherwise
    // stay true.
    m_Dragging = false;
}

void ScrollRect::ReadFields(Engine::FieldReader& fields)
{
    std::string path;
    if (fields.Read("content", path))
        m_Content.SetPath(path);
    if (fields.Read("viewport", path))
        m_Viewport.SetPath(path);
    fields.Read("horizontal", m_Horizontal);
    fields.Read("vertical", m_Vertical);
    // In the order of MovementType.
    ReadEnumByName(fields, "movementType", std::array<std::string_view, 3>{"Unrestricted", "Elastic", "Clamped"},
                   m_MovementType);
}

}

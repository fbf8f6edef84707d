/*
 * Computes the layout on demand from the anchors, the pivot and the chain of parents. No computed
 * size or position is cached, so a changed field shows in the next query, at the price of a walk
 * up the chain. Sizes derive from the root downwards, and points cross one parent at a time.
 */
#include "Platform/Ui/Layer/RectTransform.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/Canvas.h"

namespace Ui {

void RectTransform::SetAnchorMin(const Engine::Vector2& anchor) { m_AnchorMin = anchor; }
void RectTransform::SetAnchorMax(const Engine::Vector2& anchor) { m_AnchorMax = anchor; }
void RectTransform::SetPivot(const Engine::Vector2& pivot) { m_Pivot = pivot; }
void RectTransform::SetAnchoredPosition(const Engine::Vector2& position) { m_AnchoredPosition = position; }
void RectTransform::SetSizeDelta(const Engine::Vector2& size) { m_SizeDelta = size; }

// Looks at the direct parent alone: an object without a RectTransform in between ends the chain,
// even when one sits higher up.
RectTransform* RectTransform::ParentRect() const
{
    Engine::Transform* parent = GetTransform().Parent();
    return parent ? Of(*parent) : nullptr;
}

RectTransform& RectTransform::RootRect()
{
    RectTransform* rect = this;
    while (RectTransform* parent = rect->ParentRect())
        rect = parent;
    return *rect;
}

Engine::Vector2 RectTransform::Size() const
{
    const RectTransform* parent = ParentRect();
    // On a root the anchors play no part. A canvas overrides the size delta, which counts only
    // when there is no canvas.
    if (!parent) {
        const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
        return canvas ? canvas->RootSize() : m_SizeDelta;
    }
    return SizeIn(parent->Size());
}

Engine::Vector2 RectTransform::SizeIn(const Engine::Vector2& parentSize) const
{
    // With a parent width of 800, anchors at 0.25 and 0.75 and a delta of -20, the width is 400 -
    // 20 = 380.
    return {parentSize.x * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            parentSize.y * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

Engine::SpriteRect RectTransform::RectOfSize(const Engine::Vector2& size) const
{
    // A size of 100 by 40 with a centred pivot gives x -50 and y -20.
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Engine::SpriteRect RectTransform::Rect() const { return RectOfSize(Size()); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectTransform* parent = ParentRect();
    // The inverse of SizeIn. A root counts as having a parent of size zero, so its delta becomes
    // the size itself.
    const Engine::Vector2 parentSize = parent ? parent->Size() : Engine::Vector2();
    if (axis == Axis::Horizontal)
        m_SizeDelta.x = size - parentSize.x * (m_AnchorMax.x - m_AnchorMin.x);
    else
        m_SizeDelta.y = size - parentSize.y * (m_AnchorMax.y - m_AnchorMin.y);
}

Engine::Vector2 RectTransform::LocalPivotPosition() const
{
    const RectTransform* parent = ParentRect();
    return parent ? PivotPositionIn(parent->Rect()) : Engine::Vector2();
}

Engine::Vector2 RectTransform::PivotPositionIn(const Engine::SpriteRect& area) const
{
    // The pivot also picks the reference point between the anchors: anchors 0.25 and 0.75 with
    // pivot 0.5 give 0.5, the middle of the area.
    const float fx = m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x;
    const float fy = m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y;
    return {area.x + area.width * fx + m_AnchoredPosition.x, area.y + area.height * fy + m_AnchoredPosition.y};
}

Engine::Vector2 RectTransform::Scale() const
{
    const Engine::Vector3 scale = GetTransform().LocalScale();
    return {scale.x, scale.y};
}

Engine::Vector2 RectTransform::LocalToRoot(const Engine::Vector2& local) const
{
    Engine::Vector2 point = local;
    // The loop ends at the root without applying the root's own scale. A point at 10 with scale 2
    // and the pivot at 30 lands at 50 in the parent.
    for (const RectTransform* rect = this; const RectTransform* parent = rect->ParentRect(); rect = parent) {
        const Engine::Vector2 scale = rect->Scale();
        point = rect->LocalPivotPosition() + Engine::Vector2(point.x * scale.x, point.y * scale.y);
    }
    return point;
}

Engine::Vector2 RectTransform::RootToLocal(const Engine::Vector2& root) const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return root;
    // Undoes LocalToRoot in reverse order: the ancestors first, then this pivot's offset, and the
    // scale last.
    const Engine::Vector2 inParent = parent->RootToLocal(root) - LocalPivotPosition();
    const Engine::Vector2 scale = Scale();
    // A collapsed axis maps every point onto the pivot.
    return {scale.x != 0.0f ? inParent.x / scale.x : 0.0f, scale.y != 0.0f ? inParent.y / scale.y : 0.0f};
}

bool RectTransform::IsRectTransform(const Engine::Transform& transform) { return Of(transform) != nullptr; }

RectTransform* RectTransform::Of(const Engine::Transform& transform)
{
    return transform.GetGameObject().GetComponent<RectTransform>();
}

void RectTransform::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("anchorMin", m_AnchorMin);
    fields.Read("anchorMax", m_AnchorMax);
    fields.Read("pivot", m_Pivot);
    fields.Read("anchoredPosition", m_AnchoredPosition);
    fields.Read("sizeDelta", m_SizeDelta);
}

}

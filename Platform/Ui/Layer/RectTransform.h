#pragma once
// The rectangle of a UI-layer element, placed in its parent's rectangle.
// The anchors (0 to 1 across the parent) pin the element's corners; with
// both anchors at one point the element has the size `SizeDelta`, and with
// them apart it stretches with the parent, `SizeDelta` being what it adds
// to the anchored span.  `AnchoredPosition` moves the pivot from the anchor
// reference point; the pivot (0 to 1 across the element) is the origin of
// the element's own space, in which `Rect()` is given.
//
// The rectangle sits beside the object's Transform, whose local scale
// scales the element; the layout itself is these fields, not the
// transform's position.  An element without a rect-transform parent is a
// root: a canvas on it gives it the screen's (or its camera's) size.
//
// Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition",
// "sizeDelta" (2D vectors).

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Ui {

class RectTransform final : public Engine::Component {
public:
    enum class Axis : unsigned char { Horizontal, Vertical };

    Engine::Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Engine::Vector2& anchor);
    Engine::Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Engine::Vector2& anchor);
    Engine::Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(const Engine::Vector2& pivot);
    Engine::Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Engine::Vector2& position);
    Engine::Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Engine::Vector2& size);

    // The element's rectangle in its own space (the pivot at the origin).
    Engine::SpriteRect Rect() const;
    Engine::Vector2 Size() const;
    // Sets the size along one axis, keeping the anchors: with stretched
    // anchors the size delta takes up the difference to the parent's span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The same for a given parent rectangle (the event system's walk down
    // a tree knows each parent's already).
    Engine::Vector2 SizeIn(const Engine::Vector2& parentSize) const;
    Engine::SpriteRect RectOfSize(const Engine::Vector2& size) const;
    Engine::Vector2 PivotPositionIn(const Engine::SpriteRect& parentRect) const;
    Engine::Vector2 Scale() const;

    // The rect-transform parent, or null for a root.
    RectTransform* ParentRect() const;
    // The root of this element's rect-transform chain (itself for a root).
    RectTransform& RootRect();
    // The pivot's place in the parent's space (for a root, the origin).
    Engine::Vector2 LocalPivotPosition() const;
    // Between this element's space and its root's space (the canvas
    // space of a root canvas), through the scales and offsets of the chain.
    Engine::Vector2 LocalToRoot(const Engine::Vector2& local) const;
    Engine::Vector2 RootToLocal(const Engine::Vector2& root) const;

    static bool IsRectTransform(const Engine::Transform& transform);
    static RectTransform* Of(const Engine::Transform& transform);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Vector2 m_AnchorMin{0.5f, 0.5f};
    Engine::Vector2 m_AnchorMax{0.5f, 0.5f};
    Engine::Vector2 m_Pivot{0.5f, 0.5f};
    Engine::Vector2 m_AnchoredPosition;
    Engine::Vector2 m_SizeDelta{100.0f, 100.0f};
};

}

#pragma once
// The base of the toolkit's drawn elements (sprites, labels, textures): a
// rectangle of `Width` by `Height` widget units around its object's origin,
// placed by its pivot, with a depth (higher draws later, above), a colour
// whose alpha is the widget's alpha, and the panel it belongs to (the
// nearest enabled panel among its object and the object's parents).
//
// Widget units are the local units of the widget's object; under a root
// (UIRoot) one unit is one pixel of the root's active height.
//
// A widget that is enabled on an active object is listed by its panel,
// which groups its widgets into draw calls (UIPanel.h).  A change of depth
// or of what the widget draws with (its atlas, texture or font) marks the
// panel's draw calls for a rebuild.  Nothing is drawn: a drawing back end
// reads the same state.
//
// With `AutoResizeBoxCollider` on, a box collider on the widget's object
// follows the widget's rectangle.
//
// Template fields: "depth", "width", "height", "pivot" (a Pivot name such
// as "Center" or "TopLeft"), "color", "alpha", "autoResizeBoxCollider".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/Transient.h"

namespace Ui {

class UIPanel;
struct UIDrawCall;

enum class Pivot : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot's place in the rectangle: x 0 left to 1 right, y 0 bottom to 1
// top.
Engine::Vector2 PivotOffset(Pivot pivot);
// A pivot by its name ("TopLeft"); false for an unknown name.
bool PivotFromName(std::string_view name, Pivot& pivot);

class UIWidget : public Engine::Component {
public:
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Negative sizes count as 0.
    void SetWidth(int width) { SetDimensions(width, m_Height); }
    void SetHeight(int height) { SetDimensions(m_Width, height); }
    void SetDimensions(int width, int height);
    Pivot GetPivot() const { return m_Pivot; }
    void SetPivot(Pivot pivot);

    Engine::Color GetColor() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    // The widget's alpha times the final alpha of its panel.
    float FinalAlpha() const;

    // Corners in the object's local space and in the world: bottom left,
    // top left, top right, bottom right.
    std::array<Engine::Vector3, 4> LocalCorners() const;
    std::array<Engine::Vector3, 4> WorldCorners() const;
    // Left, bottom, right, top in local space.
    Engine::Vector4 DrawingDimensions() const;

    bool AutoResizeBoxCollider() const { return m_AutoResizeBoxCollider; }
    void SetAutoResizeBoxCollider(bool resize);
    // Makes a box collider on the object match the rectangle (when there is
    // one).
    void ResizeCollider();

    // The panel that draws the widget (null outside every panel, or while
    // the widget is not enabled on an active object).
    UIPanel* Panel() const;
    // The widget's object or one of its parents moved under another
    // object: the widget looks for its panel again.
    void ParentHasChanged();
    // Something the drawing depends on changed: the panel rebuilds its draw
    // calls before they are next read.
    void MarkAsChanged();
    // The draw call that holds the widget, after the panel's draw calls are
    // brought up to date; null when it is in none (no panel, or nothing to
    // draw with).  Valid until the panel next rebuilds.
    const UIDrawCall* DrawCall() const;

    // What the widget draws with: an atlas, texture or font name.  Widgets
    // with the same key next to each other in depth share a draw call; an
    // empty key draws nothing.
    virtual std::string_view MaterialKey() const { return {}; }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DeclareMethods(Engine::MethodTable& methods);

protected:
    UIWidget() = default;
    UIWidget(const UIWidget&) = default;

private:
    friend class UIPanel;

    void MoveToPanel(UIPanel* panel);

    int m_Depth = 0;
    int m_Width = 100;
    int m_Height = 100;
    Pivot m_Pivot = Pivot::Center;
    Engine::Color m_Color = Engine::Color::White();
    bool m_AutoResizeBoxCollider = false;

    Transient<UIPanel*> m_Panel;
    // 1 + the index of the panel's draw call that holds the widget, from
    // its last build; 0 for none.
    Transient<int> m_DrawCallIndex;
    // The widget's place in the order widgets were listed, for stable sorts.
    Transient<std::uint64_t> m_ListOrder;
};

}

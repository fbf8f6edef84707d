#pragma once
// Lays out the active rect-transform children of its object in a grid of
// equal cells, from a start corner, filling rows first (horizontal start
// axis) or columns first.  The constraint fixes the number of columns or of
// rows; flexible fits as many columns (or rows) as the rectangle holds.
// Each child is pinned to the top left of the rectangle (both anchors at
// (0, 1)) with the cell's size.
//
// The layout runs when asked (CalculateLayout) and at the end of a frame in
// which the children or the settings changed.
//
// Fields: "padding" ([left, right, top, bottom]), "cellSize", "spacing",
// "startCorner" ("UpperLeft", "UpperRight", "LowerLeft", "LowerRight"),
// "startAxis" ("Horizontal", "Vertical"), "constraint" ("Flexible",
// "FixedColumnCount", "FixedRowCount"), "constraintCount".

#include <cstddef>
#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"

namespace Ui {

class GridLayoutGroup : public Engine::Component {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float Left = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };

    Engine::Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(const Engine::Vector2& size) { m_CellSize = size, m_Dirty = true; }
    Engine::Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(const Engine::Vector2& spacing) { m_Spacing = spacing, m_Dirty = true; }
    Padding GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& padding) { m_Padding = padding, m_Dirty = true; }
    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { m_StartCorner = corner, m_Dirty = true; }
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { m_StartAxis = axis, m_Dirty = true; }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { m_Constraint = constraint, m_Dirty = true; }
    int ConstraintCount() const { return m_ConstraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { m_ConstraintCount = count < 1 ? 1 : count, m_Dirty = true; }

    // Places the children now.
    void CalculateLayout();
    void SetLayoutHorizontal() { CalculateLayout(); }
    void SetLayoutVertical() { CalculateLayout(); }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnLateUpdate() override;

private:
    // The active rect-transform children, told apart cheaply each frame.
    std::size_t ChildrenStamp() const;

    Engine::Vector2 m_CellSize{100.0f, 100.0f};
    Engine::Vector2 m_Spacing;
    Padding m_Padding;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    bool m_Dirty = true;
    std::size_t m_Stamp = 0;
};

}

/*
 * Places the active rect-transform children of an object in a grid of equal cells. CalculateLayout
 * gathers the children, settles how many columns and rows there are, then turns each child's index
 * into a cell and the cell into an anchored position. OnLateUpdate repeats this when a setter has
 * raised the dirty flag or when a hash of the children differs from the one stored by the last
 * layout.
 */
#include "Platform/Ui/Layer/GridLayoutGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

namespace {

RectTransform* LaidOutChild(const Engine::Transform& child)
{
    // Only the child's own flag is asked, so hiding a parent of the grid does not change the set
    // of children.
    if (!child.GetGameObject().ActiveSelf())
        return nullptr;
    return RectTransform::Of(child);
}

// Without overflow for any positive b.
int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

}

std::size_t GridLayoutGroup::ChildrenStamp() const
{
    std::size_t stamp = 1469598103934665603ull;
    // Each step mixes in one id and then multiplies, so the stamp depends on the order of the
    // children as well as on which they are.
    for (const Engine::Transform* child : GetTransform().Children())
        if (const RectTransform* rect = LaidOutChild(*child))
            stamp = (stamp ^ std::size_t(rect->InstanceId())) * 1099511628211ull;
    return stamp;
}

void GridLayoutGroup::CalculateLayout()
{
    // Flag and stamp are settled before the early return, so an empty grid is not laid out again
    // every frame.
    m_Dirty = false;
    m_Stamp = ChildrenStamp();
    std::vector<RectTransform*> children;
    for (const Engine::Transform* child : GetTransform().Children())
        if (RectTransform* rect = LaidOutChild(*child))
            children.push_back(rect);
    const int count = int(children.size());
    if (count == 0)
        return;

    const Engine::Vector2 size = GetGameObject().GetOrAddComponent<RectTransform>()->Size();
    // The last cell needs no gap after it, so one spacing is added to the space. With cell 100 and
    // spacing 10, a space of 320 gives 330 / 110 = 3 cells, and 319 gives 2. The 0.001 keeps an
    // exact fit from being lost to rounding. The result is at least 1, also for a step of zero or
    // less.
    const auto fit = [](float space, float cell, float spacing) {
        const float step = cell + spacing;
        return step > 0.0f ? std::max(1, int(std::floor((space + spacing + 0.001f) / step))) : 1;
    };
    int columns = 1;
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        // Never below 1, as SetConstraintCount sees to it, so the division is defined. Seven
        // children in 3 columns take 3 rows.
        columns = m_ConstraintCount;
        rows = CeilDiv(count, columns);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = fit(size.x - m_Padding.Left - m_Padding.Right, m_CellSize.x, m_Spacing.x);
        rows = fit(size.y - m_Padding.Top - m_Padding.Bottom, m_CellSize.y, m_Spacing.y);
    }

    // The cells a filled line holds, and how many lines the children take.
    int shownColumns = 0;
    int shownRows = 0;
    if (m_StartAxis == Axis::Horizontal) {
        // No more columns than children: room for 10 with 4 children counts as 4, so a grid
        // started from the right leaves no empty columns at the start.
        shownColumns = std::clamp(columns, 1, count);
        shownRows = std::clamp(rows, 1, CeilDiv(count, shownColumns));
        if (m_Constraint != Constraint::Flexible)
            shownRows = CeilDiv(count, shownColumns);
    } else {
        shownRows = std::clamp(rows, 1, count);
        shownColumns = std::clamp(columns, 1, CeilDiv(count, shownRows));
        if (m_Constraint != Constraint::Flexible)
            shownColumns = CeilDiv(count, shownRows);
    }
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = 0;
        int row = 0;
        if (m_StartAxis == Axis::Horizontal) {
            // With 3 columns, child 4 lands in column 1 of row 1.
            column = i % shownColumns;
            row = i / shownColumns;
        } else {
            column = i / shownRows;
            row = i % shownRows;
        }
        // Mirrors the column within the shown ones: of 3, column 0 becomes 2.
        if (fromRight)
            column = shownColumns - 1 - column;
        if (fromBottom)
            row = shownRows - 1 - row;
        RectTransform& child = *children[std::size_t(i)];
        const Engine::Vector2 pivot = child.Pivot();
        child.SetAnchorMin({0.0f, 1.0f});
        child.SetAnchorMax({0.0f, 1.0f});
        child.SetSizeDelta(m_CellSize);
        // The position is that of the child's pivot, measured from the top left with y pointing
        // up, hence the minus. With left padding 10, cell 100, spacing 5 and pivot 0.5, column 1
        // gives x = 10 + 105 + 50 = 165.
        child.SetAnchoredPosition(
            {m_Padding.Left + float(column) * (m_CellSize.x + m_Spacing.x) + pivot.x * m_CellSize.x,
             -(m_Padding.Top + float(row) * (m_CellSize.y + m_Spacing.y) + (1.0f - pivot.y) * m_CellSize.y)});
    }
}

void GridLayoutGroup::ReadFields(Engine::FieldReader& fields)
{
    Engine::Vector4 padding;
    if (fields.Read("padding", padding))
        m_Padding = {padding.x, padding.y, padding.z, padding.w};
    fields.Read("cellSize", m_CellSize);
    fields.Read("spacing", m_Spacing);
    ReadEnumByName(fields, "startCorner",
                   std::array<std::string_view, 4>{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"},
                   m_StartCorner);
    ReadEnumByName(fields, "startAxis", std::array<std::string_view, 2>{"Horizontal", "Vertical"}, m_StartAxis);
    ReadEnumByName(fields, "constraint",
                   std::array<std::string_view, 3>{"Flexible", "FixedColumnCount", "FixedRowCount"}, m_Constraint);
    int count = m_ConstraintCount;
    // Goes through the setter to keep the count at 1 or more, which the layout divides by.
    if (fields.Read("constraintCount", count))
        SetConstraintCount(count);
}

void GridLayoutGroup::OnLateUpdate()
{
    // The dirty flag is tested first, which spares hashing the children when a layout is due
    // anyway.
    if (m_Dirty || ChildrenStamp() != m_Stamp)
        CalculateLayout();
}

}

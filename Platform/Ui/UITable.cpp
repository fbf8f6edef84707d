/*
 * Lays out child objects in a grid whose column widths and row heights come from the widgets
 * beneath them. Reposition drives it all: collect, sort, measure every child, place every child,
 * then constrain and call back. Requests that come before the start, or through SetRepositionNow,
 * only set a flag that OnStart or OnUpdate later serves. The table disables itself after an
 * update, so an idle table costs none. The buffers are members, reused from one layout to the
 * next.
 */
#include "Platform/Ui/UITable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/ChildOrder.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

void UITable::SetCustomSort(Comparer comparer)
{
    m_Custom = std::move(comparer);
    // Tests the member, since the parameter has just been moved from.
    m_Sorting = m_Custom ? Sorting::Custom : Sorting::None;
}

void UITable::SetRepositionNow(bool reposition)
{
    if (!reposition)
        return;
    *m_Reposition = true;
    // OnUpdate switches the table off, so without this the flag would wait for an update that does
    // not come.
    SetEnabled(true);
}

void UITable::OnStart()
{
    *m_Started = true;
    Reposition();
}

void UITable::OnUpdate()
{
    if (*m_Reposition)
        Reposition();
    SetEnabled(false);
}

void UITable::CollectChildren()
{
    m_Children->clear();
    for (Engine::Transform* child : GetTransform().Children()) {
        if (!child || child->IsDestroyed())
            continue;
        // Looks at the child's own flag, not its ancestors', so a table under an inactive window
        // still counts its children.
        if (m_HideInactive && !child->GetGameObject().ActiveSelf())
            continue;
        m_Children->push_back(child);
    }
}

void UITable::SortChildren()
{
    if (m_Sorting == Sorting::None)
        return;
    ChildOrder::StableSort(*m_Children, *m_MergeBuffer, [this](const Engine::Transform& a, const Engine::Transform& b) {
        return ChildOrder::Compare(m_Sorting, m_Custom, a, b);
    });
}

namespace {

// A point of node's space in that of its ancestor: the poses between them
// applied as TransformPoint applies them, none from above the ancestor, so
// that a shrunk or far-off window around the table changes no box.
Engine::Vector3 InAncestorSpace(const Engine::Transform& node, const Engine::Transform& ancestor, Engine::Vector3 point)
{
    // Works from the innermost pose outward: scale, then turn, then shift. A corner at x = 10
    // under a node at x = 100 with scale 2 lands at 120.
    for (const Engine::Transform* at = &node; at && at != &ancestor; at = at->Parent())
        point = at->LocalRotation() * Engine::Vector3::Scale(at->LocalScale(), point) + at->LocalPosition();
    return point;
}

}

// Widens the box by the node's widget and then by its whole subtree. A node skipped as inactive
// hides its descendants too.
void UITable::Grow(const Engine::Transform& node, Box& box) const
{
    const Engine::GameObject& object = node.GetGameObject();
    if (m_HideInactive && !object.ActiveSelf())
        return;
    if (const UIWidget* widget = object.GetComponent<UIWidget>()) {
        const Engine::Transform& self = GetTransform();
        for (const Engine::Vector3& corner : widget->LocalCorners()) {
            Engine::Vector3 local = InAncestorSpace(node, self, corner);
            box.Min.x = std::min(box.Min.x, local.x), box.Min.y = std::min(box.Min.y, local.y);
            box.Max.x = std::max(box.Max.x, local.x), box.Max.y = std::max(box.Max.y, local.y);
            box.Any = true;
        }
    }
    for (const Engine::Transform* child : node.Children())
        if (child && !child->IsDestroyed())
            Grow(*child, box);
}

UITable::Box UITable::Measure(const Engine::Transform& child) const
{
    Box box;
    // Starts inside out, so the first corner replaces both limits.
    box.Min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    box.Max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    Grow(child, box);
    // With no widgets the limits are still inside out and their difference is meaningless. A zero
    // box makes the child an empty cell that still gets padding.
    if (!box.Any) {
        box.Min = box.Max = {};
        return box;
    }
    // Taking off the child's own position leaves a box that does not depend on where the last
    // layout put it, so repeated layouts do not drift.
    Engine::Vector3 at = child.LocalPosition();
    box.Min = box.Min - Engine::Vector2(at.x, at.y);
    box.Max = box.Max - Engine::Vector2(at.x, at.y);
    return box;
}

void UITable::Reposition()
{
    // Only an active table is put off, as OnStart will lay it out; an inactive or disabled one is
    // laid out now.
    if (!*m_Started && IsActiveAndEnabled()) {
        *m_Reposition = true;
        return;
    }
    *m_Reposition = false;
    CollectChildren();
    SortChildren();
    std::vector<Engine::Transform*>& children = *m_Children;
    const int count = static_cast<int>(children.size());
    // At least one column, even with no children, keeps the divisions below valid. Five children
    // in 2 columns make (5 + 1) / 2 = 3 rows; 3 children with 10 columns use 3.
    const int columns = m_Columns > 0 ? std::min(m_Columns, std::max(count, 1)) : std::max(count, 1);
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    m_Boxes->resize(children.size());
    m_ColumnWidths->assign(static_cast<std::size_t>(columns), 0.0f);
    m_RowHeights->assign(static_cast<std::size_t>(rows), 0.0f);
    // Everything is measured before anything is placed, because a column's width is known only
    // after its last row.
    for (int i = 0; i < count; ++i) {
        Box box = Measure(*children[static_cast<std::size_t>(i)]);
        (*m_Boxes)[static_cast<std::size_t>(i)] = box;
        float& width = (*m_ColumnWidths)[static_cast<std::size_t>(i % columns)];
        float& height = (*m_RowHeights)[static_cast<std::size_t>(i / columns)];
        width = std::max(width, box.Max.x - box.Min.x);
        height = std::max(height, box.Max.y - box.Min.y);
    }
    float rowStart = 0.0f;  // the top of the row going down, its bottom going up
    for (int r = 0; r < rows; ++r) {
        float columnLeft = 0.0f;
        for (int c = 0; c < columns; ++c) {
            int i = r * columns + c;
            if (i >= count)
                break;
            Engine::Transform& child = *children[static_cast<std::size_t>(i)];
            const Box& box = (*m_Boxes)[static_cast<std::size_t>(i)];
            // Starts from the present position so that z is kept.
            Engine::Vector3 position = child.LocalPosition();
            // Solves for the position that puts the box's edge at the padding: with columnLeft 0,
            // padding 5 and Min.x -50, x is 55 and the left edge lies at 5.
            position.x = columnLeft + m_Padding.x - box.Min.x;
            position.y = m_Direction == Direction::Down ? rowStart - m_Padding.y - box.Max.y
                                                        : rowStart + m_Padding.y - box.Min.y;
            child.SetLocalPosition(position);
            columnLeft += (*m_ColumnWidths)[static_cast<std::size_t>(c)] + 2.0f * m_Padding.x;
        }
        float step = (*m_RowHeights)[static_cast<std::size_t>(r)] + 2.0f * m_Padding.y;
        rowStart += m_Direction == Direction::Down ? -step : step;
    }
    // No pointer outlives the layout: the callbacks may destroy children.
    children.clear();
    if (m_KeepWithinPanel)
        Constrain();
    // Runs last, so handlers see the constrained layout.
    m_OnReposition.Invoke();
}

void UITable::Constrain()
{
    UIPanel* panel = UIPanel::Find(GetTransform());
    if (!panel)
        return;
    if (auto* view = panel->GetComponent<UIScrollView>())
        view->RestrictWithinBounds(true);
    else
        panel->ConstrainTargetToBounds(GetTransform());
}

void UITable::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("columns", m_Columns);
    ReadEnumByNumber(fields, "direction", 2, "0 (down) or 1 (up)", m_Direction);
    // Custom (4) is not offered to templates, since it needs a comparer set in code.
    ReadEnumByNumber(fields, "sorting", 4, "0 to 3 (none, alphabetic, horizontal, vertical)", m_Sorting);
    fields.Read("padding", m_Padding);
    fields.Read("hideInactive", m_HideInactive);
    fields.Read("keepWithinPanel", m_KeepWithinPanel);
}

}

#include "Platform/Ui/UITable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

void UITable::SetCustomSort(Comparer comparer)
{
    m_Custom = std::move(comparer);
    m_Sorting = m_Custom ? Sorting::Custom : Sorting::None;
}

void UITable::SetRepositionNow(bool reposition)
{
    if (!reposition)
        return;
    *m_Reposition = true;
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
        if (m_HideInactive && !child->GetGameObject().ActiveSelf())
            continue;
        m_Children->push_back(child);
    }
}

int UITable::Compare(const Engine::Transform& a, const Engine::Transform& b) const
{
    switch (m_Sorting) {
    case Sorting::Alphabetic:
        return a.GetGameObject().Name().compare(b.GetGameObject().Name());
    case Sorting::Horizontal: {
        float ax = a.LocalPosition().x, bx = b.LocalPosition().x;
        return ax < bx ? -1 : (bx < ax ? 1 : 0);
    }
    case Sorting::Vertical: {
        float ay = a.LocalPosition().y, by = b.LocalPosition().y;
        return ay > by ? -1 : (by > ay ? 1 : 0);
    }
    case Sorting::Custom:
        return m_Custom ? m_Custom(a, b) : 0;
    case Sorting::None:
        break;
    }
    return 0;
}

// A bottom-up merge sort: stable, allocation-free once the buffer has
// grown, and safe with a comparer that is not a consistent order.
void UITable::SortChildren()
{
    std::vector<Engine::Transform*>& children = *m_Children;
    if (m_Sorting == Sorting::None || children.size() < 2)
        return;
    const std::size_t count = children.size();
    m_MergeBuffer->resize(count);
    std::vector<Engine::Transform*>* from = &children;
    std::vector<Engine::Transform*>* to = &*m_MergeBuffer;
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            std::size_t middle = std::min(left + width, count);
            std::size_t right = std::min(left + 2 * width, count);
            std::size_t i = left, j = middle, out = left;
            while (i < middle && j < right)
                (*to)[out++] = Compare(*(*from)[j], *(*from)[i]) < 0 ? (*from)[j++] : (*from)[i++];
            while (i < middle)
                (*to)[out++] = (*from)[i++];
            while (j < right)
                (*to)[out++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &children)
        children.swap(*m_MergeBuffer);
}

void UITable::Grow(const Engine::Transform& node, Box& box) const
{
    const Engine::GameObject& object = node.GetGameObject();
    if (m_HideInactive && !object.ActiveSelf())
        return;
    if (const UIWidget* widget = object.GetComponent<UIWidget>()) {
        const Engine::Transform& self = GetTransform();
        for (const Engine::Vector3& corner : widget->WorldCorners()) {
            Engine::Vector3 local = self.InverseTransformPoint(corner);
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
    box.Min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    box.Max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    Grow(child, box);
    if (!box.Any) {
        box.Min = box.Max = {};
        return box;
    }
    Engine::Vector3 at = child.LocalPosition();
    box.Min = box.Min - Engine::Vector2(at.x, at.y);
    box.Max = box.Max - Engine::Vector2(at.x, at.y);
    return box;
}

void UITable::Reposition()
{
    if (!*m_Started && IsActiveAndEnabled()) {
        *m_Reposition = true;
        return;
    }
    *m_Reposition = false;
    CollectChildren();
    SortChildren();
    std::vector<Engine::Transform*>& children = *m_Children;
    const int count = static_cast<int>(children.size());
    const int columns = m_Columns > 0 ? std::min(m_Columns, std::max(count, 1)) : std::max(count, 1);
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    m_Boxes->resize(children.size());
    m_ColumnWidths->assign(static_cast<std::size_t>(columns), 0.0f);
    m_RowHeights->assign(static_cast<std::size_t>(rows), 0.0f);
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
            Engine::Vector3 position = child.LocalPosition();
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
    int direction = static_cast<int>(m_Direction);
    if (fields.Read("direction", direction)) {
        if (direction == 0 || direction == 1)
            m_Direction = static_cast<Direction>(direction);
        else
            fields.Fail("direction should be 0 (down) or 1 (up), got " + std::to_string(direction));
    }
    int sorting = static_cast<int>(m_Sorting);
    if (fields.Read("sorting", sorting)) {
        if (sorting >= 0 && sorting <= 3)
            m_Sorting = static_cast<Sorting>(sorting);
        else
            fields.Fail("sorting should be 0 to 3 (none, alphabetic, horizontal, vertical), got " +
                        std::to_string(sorting));
    }
    fields.Read("padding", m_Padding);
    fields.Read("hideInactive", m_HideInactive);
    fields.Read("keepWithinPanel", m_KeepWithinPanel);
}

}

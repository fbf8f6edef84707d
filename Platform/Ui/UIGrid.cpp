/*
 * Places the children of an object in equal cells, at once or at the next update. Reposition is
 * the single path for both: it collects the children, sorts them, gives each a cell, fits the
 * result into the panel and then runs the callbacks. SetRepositionNow only sets a flag and enables
 * the component, and OnUpdate does the work and disables it again. m_Placed keeps the resulting
 * order for later queries.
 */
#include "Platform/Ui/UIGrid.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/ChildOrder.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/SpringPosition.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"

namespace Ui {

// Lists the settings by hand, so a new one must be added here or copies lose it. m_Started stays
// false, which leaves the copy to do its own first layout in OnStart.
UIGrid::UIGrid(const UIGrid& other)
    : Engine::Component(other)
    , m_Arrangement(other.m_Arrangement)
    , m_MaxPerLine(other.m_MaxPerLine)
    , m_CellWidth(other.m_CellWidth)
    , m_CellHeight(other.m_CellHeight)
    , m_HideInactive(other.m_HideInactive)
    , m_AnimateSmoothly(other.m_AnimateSmoothly)
    , m_KeepWithinPanel(other.m_KeepWithinPanel)
    , m_Sorting(other.m_Sorting)
    , m_Custom(other.m_Custom)
{ }

void UIGrid::SetCustomSort(Comparer comparer)
{
    m_Custom = std::move(comparer);
    m_Sorting = m_Custom ? Sorting::Custom : Sorting::None;
}

void UIGrid::SetRepositionNow(bool reposition)
{
    if (!reposition)
        return;
    m_Reposition = true;
    // Needed because OnUpdate switches the grid off; while disabled it would not get to the
    // pending request.
    SetEnabled(true);
}

void UIGrid::OnStart()
{
    // Must be set before the call below, or Reposition would only postpone itself again.
    m_Started = true;
    // The first layout puts every child in its cell at once.
    bool animate = m_AnimateSmoothly;
    m_AnimateSmoothly = false;
    Reposition();
    m_AnimateSmoothly = animate;
}

void UIGrid::OnUpdate()
{
    if (m_Reposition)
        Reposition();
    SetEnabled(false);
}

void UIGrid::Reposition()
{
    // A disabled or inactive grid does not wait for its start and lays out right away.
    if (!m_Started && IsActiveAndEnabled()) {
        m_Reposition = true;
        return;
    }
    m_Reposition = false;
    CollectChildren();
    SortChildren();
    m_Placed.clear();
    int x = 0;
    int y = 0;
    for (Engine::Transform* child : m_Children) {
        Place(*child, x, y);
        m_Placed.emplace_back(child);
        // With maxPerLine 3, x reaches 3 after the third child and wraps, so the fifth child gets
        // x = 1, y = 1: with the default cells and Horizontal, (200, -200). With 0 or less, x just
        // keeps growing.
        if (++x >= m_MaxPerLine && m_MaxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // No pointer outlives the reposition: the callbacks may destroy children.
    m_Children.clear();
    if (m_KeepWithinPanel) {
        if (UIPanel* panel = UIPanel::Find(GetTransform())) {
            if (auto* view = panel->GetComponent<UIScrollView>())
                view->RestrictWithinBounds(true);
            else
                panel->ConstrainTargetToBounds(GetTransform());
        }
    }
    m_OnReposition.Invoke();
}

// The stored references may outlive their children, so each one is checked before it is handed
// out.
std::vector<Engine::Transform*> UIGrid::PlacedChildren() const
{
    std::vector<Engine::Transform*> placed;
    placed.reserve(m_Placed.size());
    for (const auto& child : m_Placed)
        if (Engine::Transform* live = child.Get(); live && !live->IsDestroyed())
            placed.push_back(live);
    return placed;
}

void UIGrid::CollectChildren()
{
    m_Children.clear();
    const Engine::Transform& own = GetTransform();
    for (Engine::Transform* child : own.Children()) {
        if (!child || child->IsDestroyed())
            continue;
        // Tests the child's own switch, not its parents', so a grid below an inactive object still
        // gives its children cells.
        if (m_HideInactive && !child->GetGameObject().ActiveSelf())
            continue;
        m_Children.push_back(child);
    }
}

void UIGrid::SortChildren()
{
    if (m_Sorting == Sorting::None)
        return;
    ChildOrder::StableSort(m_Children, m_MergeBuffer, [this](const Engine::Transform& a, const Engine::Transform& b) {
        return ChildOrder::Compare(m_Sorting, m_Custom, a, b);
    });
}

void UIGrid::Place(Engine::Transform& child, int x, int y)
{
    // x counts along a line and y counts lines, so Vertical swaps them: its second child goes to
    // (0, -200) with the default cells. Rows grow downwards, hence the minus.
    float z = child.LocalPosition().z;
    Engine::Vector3 target = m_Arrangement == Arrangement::Horizontal
                                 ? Engine::Vector3(m_CellWidth * x, -m_CellHeight * y, z)
                                 : Engine::Vector3(m_CellWidth * y, -m_CellHeight * x, z);
    if (m_AnimateSmoothly && child.GetGameObject().IsInScene()) {
        SpringPosition::Begin(child.GetGameObject(), target, kSmoothStrength);
        return;
    }
    child.SetLocalPosition(target);
}

void UIGrid::ReadFields(Engine::FieldReader& fields)
{
    ReadEnumByNumber(fields, "arrangement", 2, "0 (horizontal) or 1 (vertical)", m_Arrangement);
    fields.Read("maxPerLine", m_MaxPerLine);
    fields.Read("cellWidth", m_CellWidth);
    fields.Read("cellHeight", m_CellHeight);
    // Custom is not accepted from a template, as it needs a comparer that only code can supply.
    ReadEnumByNumber(fields, "sorting", 4, "0 to 3 (none, alphabetic, horizontal, vertical)", m_Sorting);
    fields.Read("hideInactive", m_HideInactive);
    fields.Read("animateSmoothly", m_AnimateSmoothly);
    fields.Read("keepWithinPanel", m_KeepWithinPanel);
}

}

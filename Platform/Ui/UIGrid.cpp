#include "Platform/Ui/UIGrid.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/SpringPosition.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"

namespace Ui {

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
    SetEnabled(true);
}

void UIGrid::OnStart()
{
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
        if (m_HideInactive && !child->GetGameObject().ActiveSelf())
            continue;
        m_Children.push_back(child);
    }
}

int UIGrid::Compare(const Engine::Transform& a, const Engine::Transform& b) const
{
    switch (m_Sorting) {
    case Sorting::Alphabetic:
        return a.GetGameObject().Name().compare(b.GetGameObject().Name());
    case Sorting::Horizontal: {
        float ax = a.LocalPosition().x;
        float bx = b.LocalPosition().x;
        return ax < bx ? -1 : (bx < ax ? 1 : 0);
    }
    case Sorting::Vertical: {
        // Top first: a larger y comes earlier.
        float ay = a.LocalPosition().y;
        float by = b.LocalPosition().y;
        return ay > by ? -1 : (by > ay ? 1 : 0);
    }
    case Sorting::Custom:
        return m_Custom ? m_Custom(a, b) : 0;
    case Sorting::None:
        break;
    }
    return 0;
}

void UIGrid::SortChildren()
{
    if (m_Sorting == Sorting::None || m_Children.size() < 2)
        return;
    // A bottom-up merge sort: stable, and safe with a comparer that is not
    // a consistent order (it only ever picks one of two heads), which
    // std::sort is not.
    const std::size_t count = m_Children.size();
    m_MergeBuffer.resize(count);
    std::vector<Engine::Transform*>* from = &m_Children;
    std::vector<Engine::Transform*>* to = &m_MergeBuffer;
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            std::size_t middle = std::min(left + width, count);
            std::size_t right = std::min(left + 2 * width, count);
            std::size_t i = left;
            std::size_t j = middle;
            std::size_t out = left;
            while (i < middle && j < right)
                (*to)[out++] = Compare(*(*from)[j], *(*from)[i]) < 0 ? (*from)[j++] : (*from)[i++];
            while (i < middle)
                (*to)[out++] = (*from)[i++];
            while (j < right)
                (*to)[out++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &m_Children)
        m_Children.swap(m_MergeBuffer);
}

void UIGrid::Place(Engine::Transform& child, int x, int y)
{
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
    int arrangement = static_cast<int>(m_Arrangement);
    if (fields.Read("arrangement", arrangement)) {
        if (arrangement == 0 || arrangement == 1)
            m_Arrangement = static_cast<Arrangement>(arrangement);
        else
            fields.Fail("arrangement should be 0 (horizontal) or 1 (vertical), got " + std::to_string(arrangement));
    }
    fields.Read("maxPerLine", m_MaxPerLine);
    fields.Read("cellWidth", m_CellWidth);
    fields.Read("cellHeight", m_CellHeight);
    int sorting = static_cast<int>(m_Sorting);
    if (fields.Read("sorting", sorting)) {
        if (sorting >= 0 && sorting <= 3)
            m_Sorting = static_cast<Sorting>(sorting);
        else
            fields.Fail("sorting should be 0 to 3 (none, alphabetic, horizontal, vertical), got " +
                        std::to_string(sorting));
    }
    fields.Read("hideInactive", m_HideInactive);
    fields.Read("animateSmoothly", m_AnimateSmoothly);
    fields.Read("keepWithinPanel", m_KeepWithinPanel);
}

}

/*
 * Keeps a widget's rectangle, its box collider and its place in a panel in step. The rectangle is
 * worked out on demand from size and pivot, and the corners and the collider both derive from it.
 * Each change of panel goes through MoveToPanel, which enabling, disabling and ParentHasChanged
 * call; it keeps the panel's list and the widget's own pointer in agreement. Panel() and
 * DrawCall() first let UIPanel catch up on pending work, so these const getters can change shared
 * state.
 */
#include "Platform/Ui/UIWidget.h"

#include <algorithm>
#include <array>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIPanel.h"

namespace Ui {

namespace {

// Pairs the spelling used in templates with its enum value; matching is exact, case included.
struct PivotName {
    std::string_view Name;
    Pivot Value;
};

constexpr std::array<PivotName, 9> c_Pivots{{{"TopLeft", Pivot::TopLeft},
                                             {"Top", Pivot::Top},
                                             {"TopRight", Pivot::TopRight},
                                             {"Left", Pivot::Left},
                                             {"Center", Pivot::Center},
                                             {"Right", Pivot::Right},
                                             {"BottomLeft", Pivot::BottomLeft},
                                             {"Bottom", Pivot::Bottom},
                                             {"BottomRight", Pivot::BottomRight}}};

}

Engine::Vector2 PivotOffset(Pivot pivot)
{
    // Relies on the enumerators' order, three to a row from the top. Right is 5, so column 2 and
    // row 1 give (1, 0.5); reordering Pivot would move every widget.
    auto index = static_cast<int>(pivot);
    // Rows from the top: TopLeft, Top, TopRight, then the middle, the bottom.
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

bool PivotFromName(std::string_view name, Pivot& pivot)
{
    for (const PivotName& entry : c_Pivots) {
        if (entry.Name == name) {
            // Written only on a match, so a caller's pivot survives an unknown name.
            pivot = entry.Value;
            return true;
        }
    }
    return false;
}

void UIWidget::SetDepth(int depth)
{
    // An unchanged depth returns early and spares the panel a rebuild.
    if (m_Depth == depth)
        return;
    m_Depth = depth;
    MarkAsChanged();
}

void UIWidget::SetDimensions(int width, int height)
{
    m_Width = std::max(0, width);
    m_Height = std::max(0, height);
    if (m_AutoResizeBoxCollider)
        ResizeCollider();
}

void UIWidget::SetPivot(Pivot pivot)
{
    m_Pivot = pivot;
    if (m_AutoResizeBoxCollider)
        ResizeCollider();
}

float UIWidget::FinalAlpha() const
{
    // A widget at 0.5 in a panel at 0.5 gives 0.25; without a panel its own alpha stands.
    const UIPanel* panel = Panel();
    return m_Color.a * (panel ? panel->FinalAlpha() : 1.0f);
}

Engine::Vector4 UIWidget::DrawingDimensions() const
{
    Engine::Vector2 offset = PivotOffset(m_Pivot);
    // The origin lies at the pivot. A 100 by 40 widget with TopLeft has offset (0, 1), so it spans
    // 0 to 100 across and -40 to 0 up.
    float left = -offset.x * static_cast<float>(m_Width);
    float bottom = -offset.y * static_cast<float>(m_Height);
    return {left, bottom, left + static_cast<float>(m_Width), bottom + static_cast<float>(m_Height)};
}

std::array<Engine::Vector3, 4> UIWidget::LocalCorners() const
{
    Engine::Vector4 d = DrawingDimensions();
    // In d, x is left, y bottom, z right and w top.
    return {Engine::Vector3{d.x, d.y, 0.0f}, Engine::Vector3{d.x, d.w, 0.0f}, Engine::Vector3{d.z, d.w, 0.0f},
            Engine::Vector3{d.z, d.y, 0.0f}};
}

std::array<Engine::Vector3, 4> UIWidget::WorldCorners() const
{
    std::array<Engine::Vector3, 4> corners = LocalCorners();
    const Engine::Transform& transform = GetTransform();
    for (Engine::Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

void UIWidget::SetAutoResizeBoxCollider(bool resize)
{
    m_AutoResizeBoxCollider = resize;
    if (resize)
        ResizeCollider();
}

void UIWidget::ResizeCollider()
{
    auto* box = GetComponent<Engine::BoxCollider>();
    if (!box)
        return;
    Engine::Vector4 d = DrawingDimensions();
    // The centre is the rectangle's midpoint: BottomLeft at 100 by 40 gives (50, 20). The
    // collider's own z centre and depth are kept, as the widget has no thickness.
    box->SetCenter({(d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, box->Center().z});
    box->SetSize({d.z - d.x, d.w - d.y, box->Size().z});
}

UIPanel* UIWidget::Panel() const
{
    // Pending membership changes are applied first, since they may alter m_Panel.
    UIPanel::UpdateMembership();
    return *m_Panel;
}

void UIWidget::ParentHasChanged()
{
    // A widget that is inactive and in no panel has nothing to leave or join; an inactive one
    // still in a panel goes on to leave it.
    if (!IsActiveAndEnabled() && !*m_Panel)
        return;
    MoveToPanel(IsActiveAndEnabled() ? UIPanel::Find(GetTransform()) : nullptr);
}

void UIWidget::MoveToPanel(UIPanel* panel)
{
    // Returning here keeps a widget from being added twice to the same panel.
    if (*m_Panel == panel)
        return;
    // The old panel is left before the new one is joined. The draw call index counts into the old
    // panel's list, so it goes back to 0 until a build sets it.
    if (*m_Panel)
        (*m_Panel)->RemoveWidget(*this);
    *m_Panel = panel;
    *m_DrawCallIndex = 0;
    if (panel)
        panel->AddWidget(*this);
}

void UIWidget::MarkAsChanged()
{
    if (*m_Panel)
        (*m_Panel)->MarkChanged();
}

const UIDrawCall* UIWidget::DrawCall() const
{
    // Must run before m_Panel and the index are read, because both can change in it.
    UIPanel::UpdateDrawCalls();
    UIPanel* panel = *m_Panel;
    if (!panel || *m_DrawCallIndex == 0)
        return nullptr;
    const std::vector<UIDrawCall>& calls = *panel->m_DrawCalls;
    // The stored index is one-based: 1 means calls[0]. The bounds check turns an index beyond the
    // list into null.
    auto index = static_cast<std::size_t>(*m_DrawCallIndex - 1);
    return index < calls.size() ? &calls[index] : nullptr;
}

void UIWidget::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("depth", m_Depth);
    int width = m_Width;
    int height = m_Height;
    fields.Read("width", width);
    fields.Read("height", height);
    // Clamped as in SetDimensions, but the collider is left alone here; OnEnable fits it when
    // auto-resize is on.
    m_Width = std::max(0, width);
    m_Height = std::max(0, height);
    std::string pivot;
    if (fields.Read("pivot", pivot) && !PivotFromName(pivot, m_Pivot))
        fields.Fail("pivot \"" + pivot +
                    "\" is none of TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, "
                    "Bottom, BottomRight");
    fields.Read("color", m_Color);
    // Read after "color", so a separate "alpha" overrides the colour's own alpha.
    float alpha = m_Color.a;
    if (fields.Read("alpha", alpha))
        m_Color.a = alpha;
    fields.Read("autoResizeBoxCollider", m_AutoResizeBoxCollider);
}

void UIWidget::OnEnable()
{
    // The widget is listed before it joins a panel, and OnDisable undoes the two steps in reverse
    // order.
    UIPanel::ListWidget(*this);
    MoveToPanel(UIPanel::Find(GetTransform()));
    if (m_AutoResizeBoxCollider)
        ResizeCollider();
}

void UIWidget::OnDisable()
{
    MoveToPanel(nullptr);
    UIPanel::UnlistWidget(*this);
}

void UIWidget::DeclareMethods(Engine::MethodTable& methods)
{
    // These strings are the names the methods are looked up by, so renaming a function here must
    // leave them as they are.
    methods.Add("ParentHasChanged", &UIWidget::ParentHasChanged);
    methods.Add("MarkAsChanged", &UIWidget::MarkAsChanged);
}

}

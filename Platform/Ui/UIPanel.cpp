/*
 * Assigns widgets to their nearest enabled panel and batches each panel's widgets into draw calls
 * with render queue numbers. A shared registry holds the enabled panels and widgets and the flags
 * that tell what is stale; setters and membership changes mostly just raise flags.
 * UpdateDrawCalls, reached from OnLateUpdate and DrawCalls, first settles membership, then
 * rebuilds the changed panels and numbers the queues in depth order, and it returns early when
 * nothing changed. The other methods work out clip regions, visibility and the offset that brings
 * content back into a panel's region.
 */
#include "Platform/Ui/UIPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/ParentStamp.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

namespace {

struct Registry {
    std::vector<UIPanel*> Panels;   // enabled, in the order they were enabled
    std::vector<UIPanel*> ByDepth;  // the same by depth, sorted again when stale
    bool ByDepthStale = true;       // a panel was enabled, disabled or given a depth since
    // Scratch lists of the draw-call rebuild, kept so that a frame that
    // rebuilds allocates nothing once they have grown.
    std::vector<UIPanel*> DrawPanels;
    std::vector<UIWidget*> DrawOrder;
    std::vector<UIWidget*> Widgets;  // enabled, in the order they were enabled
    // The last order number given to a widget; it decides between widgets of equal depth.
    std::uint64_t NextOrder = 0;
    // The parent stamp at the last membership update; while it is unchanged, UpdateMembership has
    // nothing to do.
    std::uint64_t SeenParentStamp = 0;
    // The queues need new numbers, even if no panel's widgets changed.
    bool QueuesChanged = false;
    bool AnyPanelChanged = false;
};

Registry& TheRegistry()
{
    static Registry s_Registry;
    return s_Registry;
}

bool UnderOrOn(const Engine::Transform& node, const Engine::Transform& ancestor)
{
    return &node == &ancestor || node.IsChildOf(ancestor);
}

// Takes the widget out of a list that holds it at most once.  Recent widgets
// are the likeliest to go (a rebuilt list's rows): search from the back.
void EraseWidget(std::vector<UIWidget*>& widgets, const UIWidget* widget)
{
    // The test reads the index before lowering it, so the unsigned index ends at 0 and an empty
    // list is left alone.
    for (std::size_t i = widgets.size(); i-- > 0;)
        if (widgets[i] == widget) {
            widgets.erase(widgets.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

}

void UIPanel::SetDepth(int depth)
{
    if (m_Depth == depth)
        return;
    m_Depth = depth;
    TheRegistry().ByDepthStale = true;
    // Depth orders panels among each other, so the queues are numbered anew while the panel's own
    // draw calls stand.
    MarkQueuesChanged();
}

// NaN would pass through clamp, so it is turned into 0 first.
void UIPanel::SetAlpha(float alpha) { m_Alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float UIPanel::FinalAlpha() const
{
    float alpha = m_Alpha;
    // Alphas multiply up the chain of panels: 0.5 inside a parent at 0.5 gives 0.25.
    for (const UIPanel* parent = ParentPanel(); parent; parent = parent->ParentPanel())
        alpha *= parent->m_Alpha;
    return alpha;
}

UIPanel* UIPanel::ParentPanel() const
{
    // The search starts one level up, because Find also looks at the node it is given and would
    // return this panel.
    const Engine::Transform* parent = GetTransform().Parent();
    return parent ? Find(*parent) : nullptr;
}

Engine::Vector2 UIPanel::GetViewSize() const
{
    // At least 1, so that the ratio below cannot divide by zero.
    const int screenWidth = std::max(1, Engine::Screen::Width());
    const int screenHeight = std::max(1, Engine::Screen::Height());
    const UIRoot* root = GetGameObject().GetComponentInParent<UIRoot>();
    float height = root ? static_cast<float>(root->ActiveHeight()) : static_cast<float>(screenHeight);
    // The width follows the shape of the screen: an active height of 720 on a 1920 by 1080 screen
    // gives 1280 by 720.
    return {height * static_cast<float>(screenWidth) / static_cast<float>(screenHeight), height};
}

Engine::Vector4 UIPanel::FinalClipRegion() const
{
    // The result is a centre (x, y) and a size (z, w) in the panel's own space. Without clipping
    // the whole view counts and the base region is ignored, but the offset still applies.
    if (m_Clipping == Clipping::None) {
        Engine::Vector2 view = GetViewSize();
        return {m_ClipOffset.x, m_ClipOffset.y, view.x, view.y};
    }
    return {m_BaseClipRegion.x + m_ClipOffset.x, m_BaseClipRegion.y + m_ClipOffset.y, m_BaseClipRegion.z,
            m_BaseClipRegion.w};
}

std::array<Engine::Vector3, 4> UIPanel::WorldCorners() const
{
    Engine::Vector4 region = FinalClipRegion();
    float left = region.x - region.z * 0.5f;
    float right = region.x + region.z * 0.5f;
    float bottom = region.y - region.w * 0.5f;
    float top = region.y + region.w * 0.5f;
    const Engine::Transform& transform = GetTransform();
    // The corners go bottom left, top left, top right, bottom right, so 0 and 2 are opposite.
    return {transform.TransformPoint({left, bottom, 0.0f}), transform.TransformPoint({left, top, 0.0f}),
            transform.TransformPoint({right, top, 0.0f}), transform.TransformPoint({right, bottom, 0.0f})};
}

// The result is a world-space box as least x, least y, greatest x, greatest y, unlike the centre
// and size of FinalClipRegion. This panel's region counts even when it does not clip, and each
// clipping panel above narrows it. Where the regions do not overlap, the least exceeds the
// greatest: 0 to 10 against 20 to 30 gives 20 to 10.
Engine::Vector4 UIPanel::CurrentClipRegion() const
{
    auto bounds = [](const UIPanel& panel) {
        std::array<Engine::Vector3, 4> corners = panel.WorldCorners();
        Engine::Vector4 box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Engine::Vector3& c : corners) {
            box.x = std::min(box.x, c.x), box.y = std::min(box.y, c.y);
            box.z = std::max(box.z, c.x), box.w = std::max(box.w, c.y);
        }
        return box;
    };
    Engine::Vector4 region = bounds(*this);
    for (const UIPanel* parent = ParentPanel(); parent; parent = parent->ParentPanel()) {
        if (!parent->HasClipping())
            continue;
        Engine::Vector4 outer = bounds(*parent);
        region.x = std::max(region.x, outer.x), region.y = std::max(region.y, outer.y);
        region.z = std::min(region.z, outer.z), region.w = std::min(region.w, outer.w);
    }
    return region;
}

bool UIPanel::IsVisible(const Engine::Vector3& worldPoint) const
{
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) {
        if (!panel->HasClipping())
            continue;
        // In the panel's own space the region is an upright rectangle, however the panel is turned
        // or scaled. A point on the edge is inside.
        Engine::Vector3 local = panel->GetTransform().InverseTransformPoint(worldPoint);
        Engine::Vector4 region = panel->FinalClipRegion();
        if (std::abs(local.x - region.x) > region.z * 0.5f || std::abs(local.y - region.y) > region.w * 0.5f)
            return false;
        // Comparisons with NaN are false, so such a point would pass the test above.
        if (std::isnan(local.x) || std::isnan(local.y))
            return false;
    }
    return true;
}

bool UIPanel::IsVisible(const UIWidget& widget) const
{
    std::array<Engine::Vector3, 4> corners = widget.WorldCorners();
    // Any corner inside, or the region's centre inside the widget: enough for
    // rectangles that are not turned against each other.
    for (const Engine::Vector3& corner : corners)
        if (IsVisible(corner))
            return true;
    // The mean of the first and third corners, tested as one more point: a widget whose corners
    // all lie outside still counts as visible when this point is inside.
    Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return IsVisible(centre);
}

// Takes the bounds of some content in the panel's own space and returns what to add to bring it
// into the region. Content that fits moves just far enough: in a region from -50 to 50, content
// from 30 to 70 gets 50 - 70 = -20. Content that already lies inside gets 0.
Engine::Vector3 UIPanel::CalculateConstrainOffset(const Engine::Vector2& min, const Engine::Vector2& max) const
{
    Engine::Vector4 region = FinalClipRegion();
    float left = region.x - region.z * 0.5f;
    float right = region.x + region.z * 0.5f;
    float bottom = region.y - region.w * 0.5f;
    float top = region.y + region.w * 0.5f;
    Engine::Vector3 offset;
    // Content wider than the region cannot fit, so its left edge is lined up and the right side
    // hangs out.
    if (max.x - min.x > right - left)
        offset.x = left - min.x;
    else if (min.x < left)
        offset.x = left - min.x;
    else if (max.x > right)
        offset.x = right - max.x;
    // Content taller than the region keeps its top in line, and the bottom hangs out.
    if (max.y - min.y > top - bottom)
        offset.y = top - max.y;
    else if (max.y > top)
        offset.y = top - max.y;
    else if (min.y < bottom)
        offset.y = bottom - min.y;
    return offset;
}

bool UIPanel::ConstrainTargetToBounds(Engine::Transform& target)
{
    const Engine::Transform& self = GetTransform();
    // The box starts inside out, so the first corner sets all four sides.
    Engine::Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const UIWidget* widget : target.GetGameObject().GetComponentsInChildren<UIWidget>()) {
        for (const Engine::Vector3& corner : widget->WorldCorners()) {
            Engine::Vector3 local = self.InverseTransformPoint(corner);
            min.x = std::min(min.x, local.x), min.y = std::min(min.y, local.y);
            max.x = std::max(max.x, local.x), max.y = std::max(max.y, local.y);
            any = true;
        }
    }
    // Without widgets the box is still inside out and gives no usable offset.
    if (!any)
        return false;
    Engine::Vector3 offset = CalculateConstrainOffset(min, max);
    // The limit is on the squared length, so moves below about 0.00001 count as none and rounding
    // does not shift the target again on each call.
    if (offset.SqrMagnitude() < 1e-10f)
        return false;
    // The offset is a direction, not a point: the difference of two transformed points drops the
    // panel's position and keeps its rotation and scale.
    Engine::Vector3 worldOffset = self.TransformPoint(offset) - self.TransformPoint(Engine::Vector3{});
    target.SetPosition(target.Position() + worldOffset);
    return true;
}

void UIPanel::SetRenderQueue(RenderQueue mode)
{
    if (m_RenderQueue == mode)
        return;
    m_RenderQueue = mode;
    MarkQueuesChanged();
}

void UIPanel::SetStartingRenderQueue(int queue)
{
    if (m_StartingRenderQueue == queue)
        return;
    m_StartingRenderQueue = queue;
    MarkQueuesChanged();
}

// Both flags are needed: the panel's own selects it for a rebuild, the shared one keeps
// UpdateDrawCalls from returning early.
void UIPanel::MarkChanged()
{
    *m_Changed = true;
    TheRegistry().AnyPanelChanged = true;
}

void UIPanel::MarkQueuesChanged() { TheRegistry().QueuesChanged = true; }

const std::vector<UIDrawCall>& UIPanel::DrawCalls()
{
    // Updates all panels, since queue numbers run on from one to the next. Later rebuilds refill
    // the returned list in place, so references into it do not last.
    UpdateDrawCalls();
    return *m_DrawCalls;
}

void UIPanel::AddWidget(UIWidget& widget)
{
    // There is no check for duplicates: the widget must not be in the list yet, because
    // RemoveWidget takes out one entry only.
    m_Widgets->push_back(&widget);
    MarkChanged();
}

void UIPanel::RemoveWidget(UIWidget& widget)
{
    EraseWidget(*m_Widgets, &widget);
    MarkChanged();
}

// Sorts the panel's widgets and joins neighbours with the same material key into one call. Only
// neighbours are joined, so that the depth order holds: the keys A, A, B, A give three calls.
void UIPanel::RebuildDrawCalls()
{
    *m_Changed = false;
    std::vector<UIWidget*>& order = TheRegistry().DrawOrder;
    order.clear();
    for (UIWidget* widget : *m_Widgets) {
        *widget->m_DrawCallIndex = 0;
        // A widget with an empty key gets no call and keeps index 0; the others hold the number of
        // their call, counted from 1.
        if (!widget->MaterialKey().empty())
            order.push_back(widget);
    }
    // Every widget's list order differs: by depth, then by it, is a total order.
    std::sort(order.begin(), order.end(), [](const UIWidget* a, const UIWidget* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : *a->m_ListOrder < *b->m_ListOrder;
    });
    // The calls of the last rebuild are filled again in place, their texts
    // and lists keeping what they hold.
    std::vector<UIDrawCall>& calls = *m_DrawCalls;
    std::size_t used = 0;
    for (UIWidget* widget : order) {
        const std::string_view key = widget->MaterialKey();
        if (used == 0 || calls[used - 1].Material != key) {
            if (used == calls.size())
                calls.emplace_back();
            // Taken after emplace_back, which may move the calls in memory.
            UIDrawCall& call = calls[used++];
            call.Material.assign(key);
            // UpdateDrawCalls gives the real number after the rebuild.
            call.RenderQueue = 0;
            call.DepthStart = widget->Depth();
            call.Widgets.clear();
            call.Panel = this;
        }
        // Depths only rise along the sorted list, so the latest widget ends the range.
        calls[used - 1].DepthEnd = widget->Depth();
        calls[used - 1].Widgets.push_back(widget);
        *widget->m_DrawCallIndex = static_cast<int>(used);
    }
    // Drops the calls left over when the last rebuild needed more.
    calls.erase(calls.begin() + std::ptrdiff_t(used), calls.end());
}

const std::vector<UIPanel*>& UIPanel::SortedByDepth()
{
    Registry& registry = TheRegistry();
    if (registry.ByDepthStale) {
        registry.ByDepth = registry.Panels;
        // The stable sort keeps panels of equal depth in the order they were enabled.
        std::stable_sort(registry.ByDepth.begin(), registry.ByDepth.end(),
                         [](const UIPanel* a, const UIPanel* b) { return a->m_Depth < b->m_Depth; });
        registry.ByDepthStale = false;
    }
    return registry.ByDepth;
}

// Returns a copy, so the caller may enable or disable panels while walking it.
std::vector<UIPanel*> UIPanel::List() { return SortedByDepth(); }

void UIPanel::ListInto(std::vector<UIPanel*>& panels)
{
    const std::vector<UIPanel*>& sorted = SortedByDepth();
    panels.assign(sorted.begin(), sorted.end());
}

// Climbs from the node itself to the nearest listed panel and passes over panels that are not
// enabled; null when there is none.
UIPanel* UIPanel::Find(const Engine::Transform& transform)
{
    for (const Engine::Transform* node = &transform; node; node = node->Parent())
        if (UIPanel* panel = node->GetGameObject().GetComponent<UIPanel>(); panel && *panel->m_Listed)
            return panel;
    return nullptr;
}

void UIPanel::UpdateMembership()
{
    Registry& registry = TheRegistry();
    // Only a new parent can change a widget's nearest panel; moves cannot.
    if (registry.SeenParentStamp == Engine::ParentStamp())
        return;
    // Enabling or disabling a panel changes nearest panels too, but OnEnable and OnDisable move
    // the widgets themselves, so the stamp is enough here.
    registry.SeenParentStamp = Engine::ParentStamp();
    // Widgets listed one after another mostly hang under the same few
    // parents (a bar's widgets under its root, the bars under one panel):
    // the panel found over each of the last few parents serves the next
    // widgets under them.  Nothing here changes a parent or a panel's
    // listing, so what is kept holds for the whole update.
    struct Kept {
        // Null in an unused entry, which cannot match because the search runs only with a parent.
        const Engine::Transform* Parent = nullptr;
        // Null is a result worth keeping too: no listed panel lies over that parent.
        UIPanel* Panel = nullptr;
    };
    std::array<Kept, 4> kept{};
    std::size_t next = 0;
    for (UIWidget* widget : registry.Widgets) {
        const Engine::Transform& transform = widget->GetTransform();
        // A panel on the widget's own object comes first. It is looked up outside the kept
        // entries, which are shared by siblings under one parent.
        UIPanel* panel = transform.GetGameObject().GetComponent<UIPanel>();
        if (panel && !*panel->m_Listed)
            panel = nullptr;
        const Engine::Transform* parent = transform.Parent();
        if (!panel && parent) {
            const auto hit =
                std::find_if(kept.begin(), kept.end(), [parent](const Kept& entry) { return entry.Parent == parent; });
            if (hit != kept.end()) {
                panel = hit->Panel;
            } else {
                panel = Find(*parent);
                // Entries are replaced in turn, the oldest first.
                kept[next] = {parent, panel};
                next = (next + 1) % kept.size();
            }
        }
        widget->MoveToPanel(panel);
    }
}

void UIPanel::UpdateDrawCalls()
{
    // Must come first: widgets that change panels raise the flags tested below.
    UpdateMembership();
    Registry& registry = TheRegistry();
    if (!registry.AnyPanelChanged && !registry.QueuesChanged)
        return;
    registry.AnyPanelChanged = false;
    registry.QueuesChanged = false;
    int running = c_FirstRenderQueue;
    std::vector<UIPanel*>& panels = registry.DrawPanels;
    ListInto(panels);
    for (UIPanel* panel : panels) {
        if (*panel->m_Changed)
            panel->RebuildDrawCalls();
        // With the running number at 3000, an automatic panel of two calls takes 3000 and 3001. An
        // explicit panel starting at 3500 then gives 3500 to all its calls and leaves the running
        // number at 3002 for the next automatic one. In the remaining mode a panel counts up from
        // its own start, and the running number goes on from there.
        int queue = panel->m_RenderQueue == RenderQueue::Automatic ? running : panel->m_StartingRenderQueue;
        for (UIDrawCall& call : *panel->m_DrawCalls) {
            call.RenderQueue = queue;
            if (panel->m_RenderQueue != RenderQueue::Explicit)
                ++queue;
        }
        if (panel->m_RenderQueue != RenderQueue::Explicit)
            running = queue;
    }
}

// Order numbers start at 1 and are not given twice, which RebuildDrawCalls relies on; a widget
// listed again gets a new, later place.
void UIPanel::ListWidget(UIWidget& widget)
{
    Registry& registry = TheRegistry();
    *widget.m_ListOrder = ++registry.NextOrder;
    registry.Widgets.push_back(&widget);
}

void UIPanel::UnlistWidget(UIWidget& widget) { EraseWidget(TheRegistry().Widgets, &widget); }

void UIPanel::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("depth", m_Depth);
    // The depth was read past SetDepth, so the sorted list is marked stale here.
    TheRegistry().ByDepthStale = true;
    float alpha = m_Alpha;
    if (fields.Read("alpha", alpha))
        SetAlpha(alpha);
    ReadEnumByNumber(fields, "clipping", 3, "0, 1 or 2", m_Clipping);
    fields.Read("baseClipRegion", m_BaseClipRegion);
    fields.Read("clipOffset", m_ClipOffset);
    fields.Read("clipSoftness", m_ClipSoftness);
    ReadEnumByNumber(fields, "renderQueue", 3, "0, 1 or 2", m_RenderQueue);
    fields.Read("startingRenderQueue", m_StartingRenderQueue);
}

void UIPanel::OnEnable()
{
    Registry& registry = TheRegistry();
    *m_Listed = true;
    registry.Panels.push_back(this);
    registry.ByDepthStale = true;
    MarkChanged();
    MarkQueuesChanged();
    // Widgets already under the object move into the new panel.
    const Engine::Transform& self = GetTransform();
    // Find is asked for each widget instead of taking this panel, because a widget under a nested
    // panel belongs to that nearer one.
    for (UIWidget* widget : registry.Widgets)
        if (UnderOrOn(widget->GetTransform(), self))
            widget->MoveToPanel(Find(widget->GetTransform()));
}

void UIPanel::OnDisable()
{
    *m_Listed = false;
    // The panel is no longer listed at this point, so Find below passes over it and gives the next
    // one up, or null.
    std::erase(TheRegistry().Panels, this);
    TheRegistry().ByDepthStale = true;
    // A copy is walked, because moving a widget may take it out of the panel's list.
    const std::vector<UIWidget*> widgets = *m_Widgets;
    for (UIWidget* widget : widgets)
        widget->MoveToPanel(Find(widget->GetTransform()));
    m_Widgets->clear();
    m_DrawCalls->clear();
    // This panel's calls are gone, so the remaining panels are numbered anew.
    MarkQueuesChanged();
}

void UIPanel::OnLateUpdate() { UpdateDrawCalls(); }

}

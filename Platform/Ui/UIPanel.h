#pragma once
// A panel draws the widgets under it: every enabled widget whose nearest
// enabled panel (on its own object or a parent) is this one.  Panels nest;
// a widget belongs to the innermost.
//
// Depth orders panels (higher draws later, above); alpha multiplies down
// the tree of panels and into each widget's final alpha.
//
// Clipping: with SoftClip the panel shows only what lies inside its clip
// region, a rectangle in the panel's local space given by its centre and
// size (`BaseClipRegion`, x, y, width, height) and moved by `ClipOffset`
// (the final clip region).  A clipped panel inside another is also limited
// by the outer one.  ConstrainButDontClip keeps the region for
// ConstrainTargetToBounds without hiding anything.  Without a region the
// panel's view is the screen around the root: its active height and the
// width of the screen's aspect, centred on the panel.
//
// Draw calls: each panel keeps the list of its draw calls, its widgets in
// depth order (ties in the order they were listed), consecutive widgets
// with the same material key sharing one.  Lists are rebuilt only when
// something changed (a widget added, removed, re-parented or changed in
// depth or material; a panel's depth, queue mode or membership) and before
// they are read.  Render queues: panels are taken by depth; an Automatic
// panel numbers its draw calls on from where the panels before it ended
// (3000 for the first); StartAt numbers them from its starting render queue
// and later Automatic panels go on after it; Explicit gives all its draw
// calls the starting render queue.
//
// Template fields: "depth", "alpha", "clipping" (0 none, 1 soft clip, 2
// constrain without clipping), "baseClipRegion" ([x, y, width, height]),
// "clipOffset", "clipSoftness", "renderQueue" (0 automatic, 1 start at, 2
// explicit), "startingRenderQueue".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/Transient.h"

namespace Engine {
class Transform;
}

namespace Ui {

class UIWidget;
class UIPanel;

struct UIDrawCall {
    // The atlas, texture or font its widgets share.
    std::string Material;
    int RenderQueue = 0;
    int DepthStart = 0;
    int DepthEnd = 0;
    std::vector<UIWidget*> Widgets;
    UIPanel* Panel = nullptr;
};

class UIPanel final : public Engine::Component {
public:
    enum class Clipping : std::uint8_t { None, SoftClip, ConstrainButDontClip };
    enum class RenderQueue : std::uint8_t { Automatic, StartAt, Explicit };

    static constexpr int c_FirstRenderQueue = 3000;

    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    float Alpha() const { return m_Alpha; }
    // Clamped to 0..1; not a number counts as 0.
    void SetAlpha(float alpha);
    // This panel's alpha times that of every panel above it.
    float FinalAlpha() const;

    Clipping GetClipping() const { return m_Clipping; }
    void SetClipping(Clipping clipping) { m_Clipping = clipping; }
    bool HasClipping() const { return m_Clipping == Clipping::SoftClip; }
    Engine::Vector4 BaseClipRegion() const { return m_BaseClipRegion; }
    void SetBaseClipRegion(const Engine::Vector4& region) { m_BaseClipRegion = region; }
    Engine::Vector2 ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(const Engine::Vector2& offset) { m_ClipOffset = offset; }
    Engine::Vector2 ClipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(const Engine::Vector2& softness) { m_ClipSoftness = softness; }
    // The base region moved by the clip offset; without a region (Clipping
    // None), the view (see above) moved by the offset.
    Engine::Vector4 FinalClipRegion() const;
    // The final region in world space as left, bottom, right, top (the
    // panel turned or not, its bounds), limited by every clipping panel
    // above it.
    Engine::Vector4 CurrentClipRegion() const;
    // The size of the final clip region, or of the view.
    float Width() const { return FinalClipRegion().z; }
    float Height() const { return FinalClipRegion().w; }
    // The root's view in widget units: the screen's aspect times the active
    // height, by the active height (the screen's pixels without a root).
    Engine::Vector2 GetViewSize() const;
    float ViewWidth() const { return GetViewSize().x; }
    // Corners of the final clip region in the world: bottom left, top left,
    // top right, bottom right.
    std::array<Engine::Vector3, 4> WorldCorners() const;

    // Whether the world point shows: inside the final region of this panel
    // and of every clipping panel above it (always true without clipping).
    bool IsVisible(const Engine::Vector3& worldPoint) const;
    // Whether any part of the widget's rectangle shows.
    bool IsVisible(const UIWidget& widget) const;

    // The move (in the panel's local space) that brings the box min..max
    // (panel local) inside the final clip region; a box larger than the
    // region keeps its left and top edges on the region's.
    Engine::Vector3 CalculateConstrainOffset(const Engine::Vector2& min, const Engine::Vector2& max) const;
    // Moves `target` so that the widgets under it lie inside the region;
    // false when they already do (or there are none).  Moves at once: a
    // smooth move is the caller's.
    bool ConstrainTargetToBounds(Engine::Transform& target);

    RenderQueue GetRenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(RenderQueue mode);
    int StartingRenderQueue() const { return m_StartingRenderQueue; }
    void SetStartingRenderQueue(int queue);

    // Something about the panel's widgets changed: the draw calls are
    // rebuilt before they are next read.
    void MarkChanged();
    // The draw calls, brought up to date.
    const std::vector<UIDrawCall>& DrawCalls();
    // The widgets the panel draws, in the order they were listed.
    const std::vector<UIWidget*>& Widgets() const { return *m_Widgets; }
    // The panel that holds this one, if any.
    UIPanel* ParentPanel() const;
    // A window's root panel that takes the taps on its shown widgets, a
    // collider there or not: nothing of a lower panel behind them gets them
    // (a full-screen window whose buttons are not yet live, or a backdrop).
    bool TakesTapsOnWidgets() const { return m_TakesTapsOnWidgets; }
    void SetTakesTapsOnWidgets(bool takes) { m_TakesTapsOnWidgets = takes; }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Enabled panels by depth (ties in the order they were enabled).
    static std::vector<UIPanel*> List();
    // The same into a list the caller keeps, which allocates nothing once
    // it has held as many panels: the pointer's hit test runs it every frame.
    static void ListInto(std::vector<UIPanel*>& panels);
    // The nearest enabled panel on the object or a parent, or null.
    static UIPanel* Find(const Engine::Transform& transform);
    // Rebuilds every changed panel's draw calls and numbers the render
    // queues; the panels' late update does it each frame.
    static void UpdateDrawCalls();
    // Widgets whose objects moved under other parents since the last look
    // find their panels again; cheap when no transform changed.
    static void UpdateMembership();

private:
    friend class UIWidget;

    static void ListWidget(UIWidget& widget);
    static void UnlistWidget(UIWidget& widget);

    void AddWidget(UIWidget& widget);
    void RemoveWidget(UIWidget& widget);
    void RebuildDrawCalls();
    static void MarkQueuesChanged();
    // The enabled panels by depth, sorted again only after a change.
    static const std::vector<UIPanel*>& SortedByDepth();

    int m_Depth = 0;
    bool m_TakesTapsOnWidgets = false;
    float m_Alpha = 1.0f;
    Clipping m_Clipping = Clipping::None;
    Engine::Vector4 m_BaseClipRegion;
    Engine::Vector2 m_ClipOffset;
    Engine::Vector2 m_ClipSoftness{4.0f, 4.0f};
    RenderQueue m_RenderQueue = RenderQueue::Automatic;
    int m_StartingRenderQueue = c_FirstRenderQueue;

    Transient<std::vector<UIWidget*>> m_Widgets;
    Transient<std::vector<UIDrawCall>> m_DrawCalls;
    Transient<bool> m_Changed;
    Transient<bool> m_Listed;
};

}

/*
 * Finds the topmost element under a screen point and enters the UI layer in the arbitration with
 * other UI systems. Raycast sorts the canvases from the highest drawn down and stops at the first
 * one with a hit. Within a canvas, the point is converted to canvas space once and then carried
 * down the tree from parent to child. SystemId registers a callback that runs the same Raycast and
 * ranks its result with RankOf.
 */
#include "Platform/Ui/Layer/GraphicRaycaster.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Graphic.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"

namespace Ui {

namespace {

// A strict order, as std::sort requires: a canvas never comes before itself. Sorting order decides
// first, so order 5 beats order 0 at any nesting depth.
bool DrawsAbove(const Canvas* a, const Canvas* b)
{
    const int orderA = a->EffectiveSortingOrder();
    const int orderB = b->EffectiveSortingOrder();
    if (orderA != orderB)
        return orderA > orderB;
    const int depthA = a->NestingDepth();
    const int depthB = b->NestingDepth();
    if (depthA != depthB)
        return depthA > depthB;
    return a->EnableSerial() > b->EnableSerial();
}

// The pointer in an element's own space, and the element's rectangle.
struct Placement {
    Engine::Vector2 Point;
    Engine::SpriteRect Area;
};

bool Hits(const Engine::GameObject& object, const Placement& at)
{
    // A disabled element has no entry in the map, so its object is missed here though its children
    // can still be hit.
    const Graphic* graphic = Graphic::EnabledOn(object);
    return graphic && graphic->RaycastTarget() && graphic->ContainsLocalPoint(at.Point, at.Area);
}

// The topmost raycast target among a node's descendants (nested canvases
// are tested on their own), searched from the last drawn; each child's
// placement follows from its parent's, so the walk costs one step per node.
Engine::GameObject* TopmostBelow(const Engine::Transform& node, const Canvas& canvas, const Placement& at)
{
    const std::vector<Engine::Transform*>& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Engine::GameObject& object = (*child)->GetGameObject();
        if (!object.ActiveInHierarchy())
            continue;
        // An enabled nested canvas takes its whole subtree out of this walk, since Raycast visits
        // it in its own turn. A disabled one does not, and its elements count for the canvas
        // above.
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && nested->Enabled())
            continue;
        // Children of an object without a rectangle are roots of their own.
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect)
            continue;
        const Engine::Vector2 scale = rect->Scale();
        // A child scaled to zero covers nothing, and the division below needs both factors to be
        // nonzero.
        if (scale.x == 0.0f || scale.y == 0.0f)
            continue;
        const Engine::Vector2 size = rect->SizeIn({at.Area.width, at.Area.height});
        // Moves the point to the child's pivot, then undoes its scale. With the point at (30, 10),
        // the pivot at (20, 0) and scale 2, the offset is (10, 10) and the point in the child is
        // (5, 5).
        const Engine::Vector2 offset = at.Point - rect->PivotPositionIn(at.Area);
        const Placement inChild{{offset.x / scale.x, offset.y / scale.y}, rect->RectOfSize(size)};
        // Descendants draw over their parent, so they are asked before the child itself.
        if (Engine::GameObject* hit = TopmostBelow(**child, canvas, inChild))
            return hit;
        if (Hits(object, inChild))
            return &const_cast<Engine::GameObject&>(object);
    }
    return nullptr;
}

Engine::GameObject* TopmostIn(Canvas& canvas, const Engine::Vector2& screenPoint, const Engine::Camera* camera)
{
    RectTransform& rect = canvas.Rect();
    Placement at;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, at.Point))
        return nullptr;
    at.Area = rect.Rect();
    // The canvas's own object lies beneath everything in it and is tested last.
    if (Engine::GameObject* hit = TopmostBelow(canvas.GetTransform(), canvas, at))
        return hit;
    return Hits(canvas.GetGameObject(), at) ? &canvas.GetGameObject() : nullptr;
}

}

RaycastResult GraphicRaycaster::Raycast(const Engine::Vector2& screenPoint)
{
    // A sorted copy leaves the shared canvas list in its order, and keeping the vector between
    // calls reuses its memory.
    static thread_local std::vector<Canvas*> s_Order;
    s_Order.assign(Canvas::AllCanvases().begin(), Canvas::AllCanvases().end());
    std::sort(s_Order.begin(), s_Order.end(), DrawsAbove);
    for (Canvas* canvas : s_Order) {
        // A nested canvas is seen through the camera of its root.
        const Engine::Camera* camera = canvas->RootCanvas().EventCamera();
        if (Engine::GameObject* hit = TopmostIn(*canvas, screenPoint, camera)) {
            RaycastResult result;
            result.Object = hit;
            result.HitCanvas = canvas;
            result.EventCamera = camera;
            result.SortingOrder = canvas->EffectiveSortingOrder();
            result.ScreenPosition = screenPoint;
            return result;
        }
    }
    return {};
}

PointerHits::SystemId GraphicRaycaster::SystemId()
{
    // The static makes registration happen once, however many callers ask for the id.
    static const PointerHits::SystemId s_Id =
        PointerHits::Register("UI layer", [](const Engine::Vector2& point) -> std::optional<PointerHitRank> {
            const RaycastResult hit = Raycast(point);
            if (!hit.IsValid())
                return std::nullopt;
            return RankOf(hit);
        });
    return s_Id;
}

PointerHitRank GraphicRaycaster::RankOf(const RaycastResult& hit)
{
    // A negative order puts the hit in the tier behind the toolkit: -1 goes there, 0 stays in the
    // UI layer's tier.
    const int tier = hit.SortingOrder < 0 ? PointerHitRank::BehindToolkitTier : PointerHitRank::UiLayerTier;
    return {tier, hit.SortingOrder, hit.HitCanvas ? hit.HitCanvas->NestingDepth() : 0};
}

}

#include "Platform/Ui/Layer/GraphicRaycaster.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Graphic.h"

namespace Ui {

namespace {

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

// The topmost raycast target of one canvas's own elements (nested
// canvases are tested on their own), searched from the last drawn.
Engine::GameObject* TopmostIn(const Engine::Transform& node, const Canvas& canvas, const Engine::Vector2& point,
                              const Engine::Camera* camera)
{
    const Engine::GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && nested->Enabled())
        return nullptr;
    const std::vector<Engine::Transform*>& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Engine::GameObject* hit = TopmostIn(**child, canvas, point, camera))
            return hit;
    const Graphic* graphic = Graphic::EnabledOn(object);
    if (graphic && graphic->RaycastTarget() && graphic->Raycast(point, camera))
        return &const_cast<Engine::GameObject&>(object);
    return nullptr;
}

}

RaycastResult GraphicRaycaster::Raycast(const Engine::Vector2& screenPoint)
{
    static thread_local std::vector<Canvas*> s_Order;
    s_Order.assign(Canvas::AllCanvases().begin(), Canvas::AllCanvases().end());
    std::sort(s_Order.begin(), s_Order.end(), DrawsAbove);
    for (Canvas* canvas : s_Order) {
        const Engine::Camera* camera = canvas->RootCanvas().EventCamera();
        if (Engine::GameObject* hit = TopmostIn(canvas->GetTransform(), *canvas, screenPoint, camera)) {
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
    return {PointerHitRank::UiLayerTier, hit.SortingOrder, hit.HitCanvas ? hit.HitCanvas->NestingDepth() : 0};
}

}

/*
 * Takes a screen point through the root's canvas into an element's own space, where the
 * containment test is a plain comparison.
 */
#include "Platform/Ui/Layer/RectTransformUtility.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, const Engine::Vector2& screenPoint,
                                                              const Engine::Camera* camera, Engine::Vector2& localPoint)
{
    RectTransform& root = rect.RootRect();
    // Only a canvas on the root object counts; one on an element further down is not consulted.
    Canvas* canvas = root.GetGameObject().GetComponent<Canvas>();
    if (!canvas)
        return false;
    Engine::Vector2 canvasPoint;
    const bool met = canvas->ScreenToCanvasPoint(screenPoint, camera, canvasPoint);
    if (!met)
        return false;
    // Written only on success, so a caller's value survives a false return.
    localPoint = rect.RootToLocal(canvasPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, const Engine::Vector2& screenPoint,
                                                        const Engine::Camera* camera)
{
    Engine::Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    // Both the area and the point have the pivot as origin, so scales on the chain are already
    // accounted for.
    const Engine::SpriteRect area = rect.Rect();
    return local.x >= area.x && local.x <= area.x + area.width && local.y >= area.y && local.y <= area.y + area.height;
}

}

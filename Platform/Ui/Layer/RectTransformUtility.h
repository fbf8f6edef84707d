#pragma once
// Screen points and UI-layer rectangles.  `camera` is the camera the
// element's canvas is seen through (Canvas::EventCamera): null for an
// overlay canvas.  The canvas is taken as seen through the camera given,
// which is what a caller that passes one expects.

#include "Platform/Engine/Math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Ui {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the element's own space (the pivot at the
    // origin); false when the element has no canvas or the point's ray
    // misses the camera canvas's plane.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const Engine::Vector2& screenPoint,
                                                   const Engine::Camera* camera, Engine::Vector2& localPoint);
    // The point lies in the element's rectangle (edges included).
    static bool RectangleContainsScreenPoint(RectTransform& rect, const Engine::Vector2& screenPoint,
                                             const Engine::Camera* camera);
};

}

#pragma once
// Where the gesture feedback widgets put a screen point: the toolkit's UI
// camera's world point of (x, y, 0), or the point itself without a UI camera.

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"

namespace GestureFeedback {

inline Engine::Vector3 UiWorldPoint(const Engine::Vector2& screen)
{
    const Engine::Vector3 point(screen.x, screen.y, 0.0f);
    Engine::Camera* camera = Ui::UICamera::MainCamera();
    return camera ? camera->ScreenToWorldPoint(point) : point;
}

}

/*
 * Turns a side, a relative offset and a pixel offset into a screen point, then moves the object to
 * the world position under it. OnLateUpdate calls Place, which picks a camera with FindCamera,
 * gets the point from ScreenPoint using that camera's pixel size, and converts it back to world
 * space. Nothing is cached between calls, so changed settings need no notification.
 */
#include "Platform/Ui/UIAnchor.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UICamera.h"

namespace Ui {

namespace {

// The side's point as shares of the screen's width and height.
Engine::Vector2 SideShare(UIAnchor::Side side)
{
    switch (side) {
    case UIAnchor::Side::BottomLeft: return {0.0f, 0.0f};
    case UIAnchor::Side::Left: return {0.0f, 0.5f};
    case UIAnchor::Side::TopLeft: return {0.0f, 1.0f};
    case UIAnchor::Side::Top: return {0.5f, 1.0f};
    case UIAnchor::Side::TopRight: return {1.0f, 1.0f};
    case UIAnchor::Side::Right: return {1.0f, 0.5f};
    case UIAnchor::Side::BottomRight: return {1.0f, 0.0f};
    case UIAnchor::Side::Bottom: return {0.5f, 0.0f};
    // Center shares the return below with values outside the enum, so each path returns a point.
    case UIAnchor::Side::Center: break;
    }
    return {0.5f, 0.5f};
}

}

Engine::Vector2 UIAnchor::ScreenPoint(Side side, const Engine::Vector2& relative, const Engine::Vector2& pixels,
                                      float width, float height)
{
    const Engine::Vector2 share = SideShare(side);
    // For TopRight with relative (0, -0.3) and pixels (-10, 0) on a 1000 by 500 screen: x = 1 *
    // 1000 - 10 = 990, y = (1 - 0.3) * 500 = 350.
    return {(share.x + relative.x) * width + pixels.x, (share.y + relative.y) * height + pixels.y};
}

Engine::Camera* UIAnchor::FindCamera() const
{
    const int layer = GetGameObject().Layer();
    // List gives the active cameras deepest first, so the deepest one that draws the layer wins.
    for (UICamera* ui : UICamera::List()) {
        auto* camera = ui->GetComponent<Engine::Camera>();
        if (camera && camera->CullingMask().Contains(layer))
            return camera;
    }
    // The fallback does not look at the layer, so the object is still placed when no toolkit
    // camera draws it.
    return UICamera::MainCamera();
}

bool UIAnchor::Place()
{
    Engine::Camera* camera = FindCamera();
    if (!camera)
        return false;
    const Engine::Vector2 point =
        ScreenPoint(m_Side, m_RelativeOffset, m_PixelOffset, camera->PixelWidth(), camera->PixelHeight());
    Engine::Transform& transform = GetTransform();
    // The screen point's world position, at the object's own depth before
    // the camera: only x and y follow the anchor.
    const Engine::Vector3 depth = camera->WorldToScreenPoint(transform.Position());
    transform.SetPosition(camera->ScreenToWorldPoint({point.x, point.y, depth.z}));
    return true;
}

void UIAnchor::OnLateUpdate()
{
    // Disables itself only after a successful placing; without a camera it tries again next frame.
    if (Place() && m_RunOnlyOnce)
        SetEnabled(false);
}

void UIAnchor::ReadFields(Engine::FieldReader& fields)
{
    // Center is the last side, so the count is 8 + 1 = 9, in step with the "0 to 8" text.
    ReadEnumByNumber(fields, "side", static_cast<int>(Side::Center) + 1, "0 to 8", m_Side);
    fields.Read("relativeOffset", m_RelativeOffset);
    fields.Read("pixelOffset", m_PixelOffset);
    fields.Read("runOnlyOnce", m_RunOnlyOnce);
}

}

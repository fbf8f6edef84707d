#pragma once
// A UI-layer canvas: the root of a tree of rect-transform elements, drawn
// as an overlay over the screen or through a camera at a plane in front of
// it.  Among canvases the higher sorting order draws on top and takes the
// pointer first; a canvas inside another draws with its parent's order
// (above the parent's own elements) unless it overrides the sorting.
//
// Headless, nothing is drawn; the mode, camera and order are what a
// drawing back end would read.
//
// Fields: "renderMode" ("ScreenSpaceOverlay" or "ScreenSpaceCamera"),
// "worldCamera" (path of the camera's object, from the scene root),
// "planeDistance", "sortingOrder", "overrideSorting", "scaleFactor".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"

namespace Engine {
class Camera;
class GameObject;
class ObjectTemplate;
}

namespace Ui {

class RectTransform;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Engine::Component {
public:
    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& AllCanvases();
    // A copy of a template that holds a canvas, named `name`, among the
    // scene's roots; null, with an error line, when the template has no
    // canvas at its root.
    static Canvas* CreateFromTemplate(const Engine::ObjectTemplate& canvasTemplate, std::string name);

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    Engine::Camera* WorldCamera() const;
    void SetWorldCamera(Engine::Camera* camera);
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    float ScaleFactor() const { return m_ScaleFactor; }
    // Non-positive factors are refused with an error line.
    void SetScaleFactor(float factor);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The order this canvas draws and takes the pointer with.
    int EffectiveSortingOrder() const;
    // How many canvases hold this one (0 for a root).
    int NestingDepth() const;
    // The camera pointer events are seen through: null for an overlay, or
    // for a camera canvas whose camera is missing (it then acts as one).
    Engine::Camera* EventCamera() const;
    // The size a root canvas gives its rectangle: the screen's, or its
    // camera's pixel rectangle, over the scale factor.
    Engine::Vector2 RootSize() const;
    // A screen point in the root canvas's space (origin at the root's
    // pivot), seen through the event camera; false when the point's ray
    // misses the camera canvas's plane.
    bool ScreenToCanvasPoint(const Engine::Vector2& screen, Engine::Vector2& canvasPoint);
    // The same through a given camera (null: as an overlay).
    bool ScreenToCanvasPoint(const Engine::Vector2& screen, const Engine::Camera* camera, Engine::Vector2& canvasPoint);
    // The rect transform of this canvas's object.
    RectTransform& Rect();
    // The order canvases were enabled in, for equal sorting orders.
    std::uint64_t EnableSerial() const { return m_EnableSerial; }

    void ReadFields(Engine::FieldReader& fields) override;

    void OnEnable() override;
    void OnDisable() override;

    void OnCreate() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Engine::ObjectRef<Engine::Camera> m_WorldCamera;
    std::string m_WorldCameraPath;
    float m_PlaneDistance = 100.0f;
    float m_ScaleFactor = 1.0f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    std::uint64_t m_EnableSerial = 0;
};

}

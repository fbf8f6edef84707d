/*
 * Keeps the list of enabled canvases, works out how nested ones sort, and turns screen points into
 * canvas space. Nesting is not stored: the parent canvas is looked up through the object tree at
 * each call, so root, depth and order follow any reparenting. Point conversion is handed to the
 * root canvas, which either scales the pixels directly or meets the pointer's ray with the plane
 * in front of a camera.
 */
#include "Platform/Ui/Layer/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/GraphicRaycaster.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

namespace {

std::vector<Canvas*>& EnabledList()
{
    static std::vector<Canvas*> s_Canvases;
    return s_Canvases;
}

std::uint64_t s_NextSerial = 0;

Canvas* ParentCanvas(const Canvas& canvas)
{
    // Starting one level up keeps a canvas from being found as its own parent, which would make
    // the walk in RootCanvas endless.
    Engine::Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
}

}

const std::vector<Canvas*>& Canvas::AllCanvases() { return EnabledList(); }

Canvas* Canvas::CreateFromTemplate(const Engine::ObjectTemplate& canvasTemplate, std::string name)
{
    Engine::GameObject* copy = Engine::Instantiate(canvasTemplate);
    if (!copy)
        return nullptr;
    copy->SetName(std::move(name));
    Canvas* canvas = copy->GetComponent<Canvas>();
    if (!canvas) {
        Engine::Console::LogError("Canvas: the template " + canvasTemplate.Name() + " has no canvas at its root");
        Engine::Destroy(copy);
    }
    return canvas;
}

Engine::Camera* Canvas::WorldCamera() const
{
    // A camera set by code wins. The authored path is looked up anew at each call and not kept, so
    // a camera that appears later is still found.
    if (Engine::Camera* camera = m_WorldCamera.Get())
        return camera;
    if (m_WorldCameraPath.empty())
        return nullptr;
    Engine::GameObject* object = Engine::GameObject::FindActive(m_WorldCameraPath);
    return object ? object->GetComponent<Engine::Camera>() : nullptr;
}

void Canvas::SetWorldCamera(Engine::Camera* camera)
{
    m_WorldCamera = camera;
    // Without this, setting null would bring the authored camera back.
    m_WorldCameraPath.clear();
}

void Canvas::SetScaleFactor(float factor)
{
    // Written as a negated test so that NaN is refused too.
    if (!(factor > 0.0f)) {
        Engine::Console::LogError("Canvas " + Name() + ": the scale factor must be above 0");
        return;
    }
    m_ScaleFactor = factor;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas()
{
    Canvas* canvas = this;
    while (Canvas* parent = ParentCanvas(*canvas))
        canvas = parent;
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const
{
    // The first canvas upwards that overrides sorting decides, or else the root. Under a root of
    // order 5, a child with order 9 and no override sorts at 5; with the override it sorts at 9.
    if (m_OverrideSorting)
        return m_SortingOrder;
    const Canvas* parent = ParentCanvas(*this);
    return parent ? parent->EffectiveSortingOrder() : m_SortingOrder;
}

int Canvas::NestingDepth() const
{
    int depth = 0;
    for (const Canvas* parent = ParentCanvas(*this); parent; parent = ParentCanvas(*parent))
        ++depth;
    return depth;
}

Engine::Camera* Canvas::EventCamera() const
{
    return m_RenderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
}

Engine::Vector2 Canvas::RootSize() const
{
    Engine::Vector2 pixels{float(Engine::Screen::Width()), float(Engine::Screen::Height())};
    if (const Engine::Camera* camera = EventCamera())
        pixels = {camera->PixelWidth(), camera->PixelHeight()};
    // A 1920 by 1080 screen at a scale factor of 2 gives 960 by 540.
    return pixels / m_ScaleFactor;
}

bool Canvas::ScreenToCanvasPoint(const Engine::Vector2& screen, Engine::Vector2& canvasPoint)
{
    // The root's event camera is used, so a nested canvas's own render mode and camera play no
    // part.
    Canvas& root = RootCanvas();
    return root.ScreenToCanvasPoint(screen, root.EventCamera(), canvasPoint);
}

bool Canvas::ScreenToCanvasPoint(const Engine::Vector2& screen, const Engine::Camera* camera,
                                 Engine::Vector2& canvasPoint)
{
    Canvas& root = RootCanvas();
    if (&root != this)
        return root.ScreenToCanvasPoint(screen, camera, canvasPoint);
    const Engine::Vector2 size = RootSize();
    const Engine::Vector2 pivot = Rect().Pivot();
    // The way from the pivot to the canvas centre, needed because the plane hit below is measured
    // from the centre. For a size of 960 by 540 and a pivot of (0, 0) it is (480, 270); for a
    // central pivot it is zero.
    const Engine::Vector2 pivotOffset{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    if (!camera) {
        // At scale factor 2 the screen point (1920, 1080) becomes (960, 540) from the corner, and
        // with a central pivot on a 960 by 540 canvas ends as (480, 270).
        const Engine::Vector2 fromCorner = screen / m_ScaleFactor;
        canvasPoint = {fromCorner.x - pivot.x * size.x, fromCorner.y - pivot.y * size.y};
        return true;
    }
    // The canvas fills the camera's view at the plane distance; the screen
    // point's ray meets that plane at the point under the pointer.
    const Engine::Transform& eye = camera->GetTransform();
    const Engine::Vector3 forward = eye.Forward();
    const Engine::Vector3 centre = eye.Position() + forward * m_PlaneDistance;
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // Near zero the ray runs along the plane, and below zero it points away; the division below
    // needs a value clearly above zero.
    const float along = Engine::Vector3::Dot(ray.Direction, forward);
    if (along <= Engine::Mathf::Epsilon)
        return false;
    // The gap to the plane measured along forward, stretched to the ray's slant: a gap of 100 with
    // `along` at 0.8 gives 125. A negative result means the plane lies behind the ray's origin.
    const float distance = Engine::Vector3::Dot(centre - ray.Origin, forward) / along;
    if (distance < 0.0f)
        return false;
    const Engine::Vector3 offset = ray.GetPoint(distance) - centre;
    // World height of the view at the plane. The orthographic size is half that height; in
    // perspective, a distance of 100 and a field of view of 60 degrees give about 115.5.
    const float viewHeight =
        camera->Orthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * m_PlaneDistance * std::tan(camera->FieldOfView() * 0.5f * Engine::Mathf::Deg2Rad);
    // The height alone sets the ratio for both axes: 115.5 over 540 canvas units is about 0.214
    // world units each.
    const float unitsPerCanvasUnit = viewHeight / size.y;
    if (!(unitsPerCanvasUnit > 0.0f))
        return false;
    canvasPoint = Engine::Vector2(Engine::Vector3::Dot(offset, eye.Right()), Engine::Vector3::Dot(offset, eye.Up())) /
                      unitsPerCanvasUnit +
                  pivotOffset;
    return true;
}

RectTransform& Canvas::Rect() { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::ReadFields(Engine::FieldReader& fields)
{
    std::string mode;
    if (fields.Read("renderMode", mode)) {
        if (mode == "ScreenSpaceOverlay")
            m_RenderMode = RenderMode::ScreenSpaceOverlay;
        else if (mode == "ScreenSpaceCamera")
            m_RenderMode = RenderMode::ScreenSpaceCamera;
        else
            fields.Fail("renderMode should be ScreenSpaceOverlay or ScreenSpaceCamera, got " + mode);
    }
    fields.Read("worldCamera", m_WorldCameraPath);
    fields.Read("planeDistance", m_PlaneDistance);
    // Read into a local, so that a refused value leaves the present factor in place.
    float factor = m_ScaleFactor;
    if (fields.Read("scaleFactor", factor)) {
        if (factor > 0.0f)
            m_ScaleFactor = factor;
        else
            fields.Fail("scaleFactor must be above 0");
    }
    fields.Read("sortingOrder", m_SortingOrder);
    fields.Read("overrideSorting", m_OverrideSorting);
}

// Called for its side effect: the object gets a rect transform if it has none.
void Canvas::OnCreate() { Rect(); }

void Canvas::OnEnable()
{
    // Known to the other UI systems from the first canvas on, so that the
    // toolkit leaves the presses under a canvas to the layer.
    GraphicRaycaster::SystemId();
    // Enabling again takes a new, higher number, so a canvas switched off and on counts as the
    // latest.
    m_EnableSerial = ++s_NextSerial;
    EnabledList().push_back(this);
}

void Canvas::OnDisable() { std::erase(EnabledList(), this); }

}

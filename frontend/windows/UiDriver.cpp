/*
 * Turns an object of the game into a pixel a finger could press, and turns gestures into a queue
 * of small steps that feed the input queue. The planning methods only append closures to m_Steps;
 * nothing is looked up or queued until QueueFrame runs the front one, one call a frame, and its
 * result decides whether it stays, leaves or ends the plan. Steps of one gesture share their
 * points through a Gesture on the heap, while m_Down carries the finger from Press or PressAt
 * through the moves to Release. A step that fails records its text with Fail and also returns
 * Failed, and both are needed: the first keeps the reason, the second drops the remaining steps.
 */
#include "frontend/windows/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/InputField.h"
#include "Platform/Ui/Layer/PhysicsRaycaster.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UIWidget.h"

namespace {
using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// A point of a UI-layer element on the screen: the point (in the element's
// own space) in its root canvas's space, taken back through the canvas as
// the event system takes a screen point into it.
std::optional<Vector2> CanvasPoint(Ui::RectTransform& rect, Ui::Canvas& anyCanvas, const Vector2& local)
{
    // Size, pivot, scale and camera must all come from the root canvas, since LocalToRoot gives a
    // point in that canvas's space even when the element sits in a nested one.
    Ui::Canvas& canvas = anyCanvas.RootCanvas();
    const Vector2 root = rect.LocalToRoot(local);
    const Vector2 size = canvas.RootSize();
    const Vector2 pivot = canvas.Rect().Pivot();
    const Engine::Camera* camera = canvas.EventCamera();
    // Without a camera the canvas maps straight to pixels. Root space has its origin at the pivot,
    // so pivot times size moves it to the lower left corner: root (0, 0), pivot 0.5, size 1000 x
    // 500 and scale 2 give (1000, 500).
    if (!camera)
        return Vector2{(root.x + pivot.x * size.x) * canvas.ScaleFactor(),
                       (root.y + pivot.y * size.y) * canvas.ScaleFactor()};
    const Engine::Transform& eye = camera->GetTransform();
    // World height the camera shows at the canvas plane. For a perspective camera at distance 10
    // with a 90 degree field of view it is 2 * 10 * tan(45) = 20.
    const float viewHeight =
        camera->Orthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * canvas.PlaneDistance() * std::tan(camera->FieldOfView() * 0.5f * Engine::Mathf::Deg2Rad);
    // Written as negated comparisons so that NaN is refused along with zero and negative heights;
    // size.y is the divisor below.
    if (!(size.y > 0.0f) || !(viewHeight > 0.0f))
        return std::nullopt;
    // World units per canvas unit, taken from the height and used for both axes: 20 over a canvas
    // 1000 high is 0.02.
    const float units = viewHeight / size.y;
    // Moves the origin from the pivot to the canvas centre, where the camera's forward axis meets
    // the plane. With pivot 0 and width 1000, root x 600 becomes 600 - 500 = 100.
    const Vector2 fromCentre{root.x - (0.5f - pivot.x) * size.x, root.y - (0.5f - pivot.y) * size.y};
    const Vector3 world = eye.Position() + eye.Forward() * canvas.PlaneDistance() +
                          eye.Right() * (fromCentre.x * units) + eye.Up() * (fromCentre.y * units);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
}

// A 3D model's centre (its collider's, outside any toolkit root) through
// the first physics raycaster's camera that sees and hears its layer.
std::optional<Vector2> ModelPoint(const Engine::GameObject& object)
{
    // None here means "not a model of this kind", and ScreenPoint then tries the scene camera and
    // the toolkit cameras.
    const auto* collider = object.GetComponent<Engine::Collider>();
    if (!collider || object.GetComponentInParent<Ui::UIRoot>())
        return std::nullopt;
    for (Ui::PhysicsRaycaster* raycaster : Ui::PhysicsRaycaster::All()) {
        const auto* view = raycaster->GetGameObject().GetComponent<Engine::Camera>();
        // Both masks must hold the layer: the camera has to draw the object and the raycaster has
        // to accept events for it.
        if (!view || !view->CullingMask().Contains(object.Layer()) || !raycaster->EventMask().Contains(object.Layer()))
            continue;
        const Vector3 screen = view->WorldToScreenPoint(collider->WorldBounds().Center);
        // Depth must be positive, as a point behind the camera still projects to some x and y. A
        // raycaster that has the model behind it is passed over for the next one.
        if (screen.z > 0.0f)
            return Vector2{screen.x, screen.y};
    }
    return std::nullopt;
}

// The scene's main camera when the object is a character of the scene (a
// collider on one of the characters' layers that a scene tap picks, no
// toolkit widget, outside any toolkit root, on a layer that camera shows):
// the camera the scene's own taps are cast from, so a press at the
// character's point reaches it as a finger's does.
const Engine::Camera* SceneCameraOf(const Engine::GameObject& object)
{
    // Looked up at each call: the layers are named by the scene data, which
    // may load after a first tap.
    const Engine::LayerMask characters =
        Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster"});
    const Engine::Camera* view = Engine::Camera::Main();
    // The null test on the view comes first because the last condition reads its mask. A non-null
    // answer also guarantees a Collider on the object, which ScenePoint relies on.
    if (!view || !characters.Contains(object.Layer()) || !object.GetComponent<Engine::Collider>() ||
        object.GetComponent<Ui::UIWidget>() || object.GetComponentInParent<Ui::UIRoot>() ||
        !view->CullingMask().Contains(object.Layer()))
        return nullptr;
    return view;
}

// A scene character's centre through that camera; none behind it.
std::optional<Vector2> ScenePoint(const Engine::GameObject& object, const Engine::Camera& view)
{
    // Dereferenced without a test: call this only with an object SceneCameraOf has accepted.
    const Vector3 screen = view.WorldToScreenPoint(object.GetComponent<Engine::Collider>()->WorldBounds().Center);
    if (!(screen.z > 0.0f))
        return std::nullopt;
    return Vector2{screen.x, screen.y};
}

// The first toolkit camera whose event mask holds the object's layer.
const Engine::Camera* ToolkitView(const Engine::GameObject& object)
{
    for (Ui::UICamera* camera : Ui::UICamera::List()) {
        if (!camera->EventReceiverMask().Contains(object.Layer()))
            continue;
        // A toolkit camera whose object carries no engine camera cannot project anything, so the
        // search goes on to the next one.
        if (const auto* view = camera->GetGameObject().GetComponent<Engine::Camera>())
            return view;
    }
    return nullptr;
}

// A toolkit widget's centre: its collider's (else its object's) world
// centre through that camera.
std::optional<Vector2> ToolkitPoint(const Engine::GameObject& object)
{
    const Engine::Camera* view = ToolkitView(object);
    if (!view)
        return std::nullopt;
    // The collider's centre can differ from the object's position, for instance when the widget's
    // pivot is at a corner; the position serves only when there is no collider.
    const auto* collider = object.GetComponent<Engine::Collider>();
    const Vector3 world = collider ? collider->WorldBounds().Center : object.GetTransform().Position();
    const Vector3 screen = view->WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
}
}

Engine::GameObject* UiDriver::Find(std::string_view path)
{
    // The whole path from a scene root wins over the looser reading below.
    if (Engine::GameObject* object = Engine::GameObject::FindActive(path))
        return object;
    // A window named by its own name: windows live under their root objects,
    // and a script may name the path from the window on.
    const std::size_t slash = path.find('/');
    // A bare name or a path with a leading slash has no first step to split off, so there is no
    // second way to read it.
    if (slash == std::string_view::npos || slash == 0)
        return nullptr;
    Engine::GameObject* window = Engine::GameObject::FindActive(path.substr(0, slash));
    if (!window)
        return nullptr;
    // For "LoginPrefab(Clone)/ServerBtn" the window is "LoginPrefab(Clone)" and "ServerBtn" is
    // looked up beneath it. The result is tested for activity, as only the window is known to be
    // active.
    Engine::Transform* found = window->GetTransform().Find(path.substr(slash + 1));
    return found && found->GetGameObject().ActiveInHierarchy() ? &found->GetGameObject() : nullptr;
}

std::vector<Engine::GameObject*> UiDriver::FindEvery(std::string_view path)
{
    std::vector<std::string_view> steps;
    // Splits at slashes and drops empty steps, so "A//B/" gives A and B. The loop runs up to at ==
    // size, where find returns npos and min turns that into the end of the path. The steps are
    // views into path and must not outlive this call.
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            steps.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    std::vector<Engine::GameObject*> found;
    if (steps.empty())
        return found;
    // Goes down one step at a time, keeping all matches of a level rather than the first, so two
    // copies named "Item" both carry on to the next step. With a single step the loop does not run
    // and the level comes back as it is.
    const auto below = [&steps](std::vector<Engine::GameObject*> level) {
        for (std::size_t i = 1; i < steps.size() && !level.empty(); ++i) {
            std::vector<Engine::GameObject*> next;
            for (Engine::GameObject* object : level)
                for (Engine::Transform* child : object->GetTransform().Children())
                    if (child->GetGameObject().Name() == steps[i] && child->GetGameObject().ActiveInHierarchy())
                        next.push_back(&child->GetGameObject());
            level = std::move(next);
        }
        return level;
    };
    // Every active object of the first step's name (at any depth unless
    // rootsOnly), in the scene's order.
    const auto named = [&steps](bool rootsOnly) {
        std::vector<Engine::GameObject*> level;
        std::vector<Engine::GameObject*> open = Engine::SceneRoots();
        // The open list is a stack popped from the back, so roots and children go on in reverse to
        // come off in order: roots R1 (children a, b) and R2 are visited as R1, a, b, R2.
        std::reverse(open.begin(), open.end());
        while (!open.empty()) {
            Engine::GameObject* object = open.back();
            open.pop_back();
            // Skips the subtree too, since nothing below an inactive object is active in the
            // hierarchy.
            if (!object->ActiveInHierarchy())
                continue;
            if (object->Name() == steps.front())
                level.push_back(object);
            // Children are searched even under an object that matched, so one of the same name
            // nested inside it is listed as well.
            if (!rootsOnly) {
                const std::vector<Engine::Transform*>& children = object->GetTransform().Children();
                for (auto child = children.rbegin(); child != children.rend(); ++child)
                    open.push_back(&(*child)->GetGameObject());
            }
        }
        return level;
    };
    // A path of several steps is first tried from the roots alone, and from any depth only when
    // that finds nothing. A single name is searched at any depth at once, so copies below a root
    // are not missed.
    found = below(named(steps.size() > 1));
    if (found.empty() && steps.size() > 1)
        found = below(named(false));
    return found;
}

bool UiDriver::OnScreen(const Engine::GameObject& object)
{
    if (!object.ActiveInHierarchy())
        return false;
    const float width = float(Engine::Screen::Width());
    const float height = float(Engine::Screen::Height());
    const auto* widget = object.GetComponent<Ui::UIWidget>();
    if (widget && !(widget->FinalAlpha() > 0.0f))
        return false;
    // A widget that also has a RectTransform is left to ScreenPoint below, which measures it
    // through its canvas. So is a widget no toolkit camera takes events for.
    const Engine::Camera* view = widget && !object.GetComponent<Ui::RectTransform>() ? ToolkitView(object) : nullptr;
    if (view) {
        // Any part of its rectangle: a number over a character at the
        // screen's edge still shows.
        float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        // The bounds start at opposite infinities so that the first corner sets all four.
        for (const Vector3& corner : widget->WorldCorners()) {
            const Vector3 screen = view->WorldToScreenPoint(corner);
            left = std::min(left, screen.x);
            right = std::max(right, screen.x);
            bottom = std::min(bottom, screen.y);
            top = std::max(top, screen.y);
        }
        // An overlap test, edges included: on a screen 1280 wide, a box from x -40 to 10 counts,
        // while one parked from -5000 to -4900 fails at right >= 0.
        return right >= 0.0f && left <= width && top >= 0.0f && bottom <= height;
    }
    // Here only the point a finger would press counts, so an element whose centre is off the
    // screen is not seen even if a part of it shows.
    const std::optional<Vector2> point = ScreenPoint(object);
    return point && point->x >= 0.0f && point->y >= 0.0f && point->x <= width && point->y <= height;
}

std::optional<Engine::Vector2> UiDriver::ScreenPoint(const Engine::GameObject& object)
{
    std::optional<Vector2> point;
    auto* rect = object.GetComponent<Ui::RectTransform>();
    // A RectTransform outside a canvas leaves this null, and the object is then tried as a model,
    // a scene character and a toolkit widget in turn.
    auto* canvas = rect ? object.GetComponentInParent<Ui::Canvas>() : nullptr;
    if (canvas) {
        const Engine::SpriteRect local = rect->Rect();
        // The rectangle is in the element's own space and its centre need not be the origin: x 0
        // and width 100 give 50.
        point = CanvasPoint(*rect, *canvas, {local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    } else if (!(point = ModelPoint(object))) {
        // Asked before the toolkit cameras; SceneCameraOf refuses widgets and objects under a
        // toolkit root, so those reach ToolkitPoint.
        const Engine::Camera* scene = SceneCameraOf(object);
        point = scene ? ScenePoint(object, *scene) : ToolkitPoint(object);
    }
    // A projection can give infinity or NaN, which would be useless as a touch position; it counts
    // as no point.
    if (point && (!std::isfinite(point->x) || !std::isfinite(point->y)))
        return std::nullopt;
    return point;
}

std::optional<Engine::SpriteRect> UiDriver::ScreenRect(const Engine::GameObject& object)
{
    auto* rect = object.GetComponent<Ui::RectTransform>();
    auto* canvas = rect ? object.GetComponentInParent<Ui::Canvas>() : nullptr;
    if (!canvas)
        return std::nullopt;
    const Engine::SpriteRect local = rect->Rect();
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    // All four corners are projected because a rotated element's lower left corner need not be its
    // leftmost or lowest point on the screen. The result is the upright box around them, and one
    // corner without a finite point voids the whole.
    for (const Vector2 corner :
         {Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y}, Vector2{local.x, local.y + local.height},
          Vector2{local.x + local.width, local.y + local.height}}) {
        const std::optional<Vector2> point = CanvasPoint(*rect, *canvas, corner);
        if (!point || !std::isfinite(point->x) || !std::isfinite(point->y))
            return std::nullopt;
        left = std::min(left, point->x);
        right = std::max(right, point->x);
        bottom = std::min(bottom, point->y);
        top = std::max(top, point->y);
    }
    return Engine::SpriteRect{left, bottom, right - left, top - bottom};
}

bool UiDriver::Resolve(const std::string& path, Engine::Vector2& out)
{
    // Called from inside a step, so the object is looked up in the frame the gesture starts. On
    // each failure the error is recorded and out is left as it was.
    Engine::GameObject* object = Find(path);
    if (!object) {
        Fail("no active object at \"" + path + "\"");
        return false;
    }
    std::optional<Vector2> point = ScreenPoint(*object);
    if (!point) {
        Fail("no camera sees \"" + path + "\"");
        return false;
    }
    // A finger touches the screen only: a widget whose point lies beyond
    // it cannot be pressed, nor a finger moved onto it.
    if (!OnTheScreen(*point)) {
        Fail(StringFormat("\"{0}\" is pressed at ({1:F0}, {2:F0}), outside the {3} x {4} screen", path, point->x,
                          point->y, Engine::Screen::Width(), Engine::Screen::Height()));
        return false;
    }
    out = *point;
    return true;
}

bool UiDriver::OnTheScreen(const Engine::Vector2& point)
{
    // NaN fails these comparisons too, so it counts as off the screen.
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= float(Engine::Screen::Width()) &&
           point.y <= float(Engine::Screen::Height());
}

void UiDriver::Fail(std::string error)
{
    // The first error is kept, as later ones may only follow from it. It stays until Clear, even
    // if new steps are planned and run in the meantime.
    if (m_Error.empty())
        m_Error = std::move(error);
}

void UiDriver::Click(std::string path) { Tap(std::move(path), false); }

void UiDriver::Tap(std::string path, bool input)
{
    // Shared by the two steps below, which outlive this call: the press writes From and the
    // release reads it, so the finger lifts where it went down even if the widget has moved since.
    auto gesture = std::make_shared<Gesture>();
    Add([this, gesture, input, path = std::move(path)] {
        if (input) {
            // Typing onto what takes no text would type nothing and pass.
            const Engine::GameObject* object = Find(path);
            // A missing object passes this test on purpose, so that Resolve reports it with its
            // own text.
            if (object && !object->GetComponent<Ui::UIInput>() && !object->GetComponent<Ui::InputField>()) {
                Fail("\"" + path + "\" is no input");
                return StepResult::Failed;
            }
        }
        if (!Resolve(path, gesture->From))
            return StepResult::Failed;
        Input::QueueTouch(c_Finger, TouchPhase::Began, gesture->From);
        return StepResult::Done;
    });
    // Runs a frame after the press. Had the press failed, this step would be dropped with the
    // plan, so no lift is queued for a finger that never went down.
    Add([gesture] {
        Input::QueueTouch(c_Finger, TouchPhase::Ended, gesture->From);
        return StepResult::Done;
    });
}

void UiDriver::Press(std::string path)
{
    Add([this, path = std::move(path)] {
        Vector2 at;
        if (!Resolve(path, at))
            return StepResult::Failed;
        // There is one finger, so a press still held is lifted at its own place first, in the same
        // batch. This comes after Resolve: a press that fails leaves the held finger as it was.
        if (m_Down)
            Input::QueueTouch(c_Finger, TouchPhase::Ended, *m_Down);
        Input::QueueTouch(c_Finger, TouchPhase::Began, at);
        m_Down = at;
        return StepResult::Done;
    });
}

void UiDriver::PressAt(Engine::Vector2 screen)
{
    Add([this, screen] {
        // The same lift as in Press; the point itself is not checked against the screen.
        if (m_Down)
            Input::QueueTouch(c_Finger, TouchPhase::Ended, *m_Down);
        Input::QueueTouch(c_Finger, TouchPhase::Began, screen);
        m_Down = screen;
        return StepResult::Done;
    });
}

void UiDriver::Release()
{
    Add([this] {
        if (!m_Down) {
            Fail("release without a press");
            return StepResult::Failed;
        }
        Input::QueueTouch(c_Finger, TouchPhase::Ended, *m_Down);
        // Forgotten once lifted, so a second Release in a row fails instead of lifting twice.
        m_Down.reset();
        return StepResult::Done;
    });
}

void UiDriver::MoveHeld(int frames, std::function<bool(Gesture&)> aim)
{
    auto gesture = std::make_shared<Gesture>();
    // The count lives on the heap because the step is called again each frame and its own captures
    // are const.
    auto made = std::make_shared<int>(0);
    const int moves = frames < 1 ? 1 : frames;
    // One step that moves again each frame: a long move plans no step per frame.
    Add([this, gesture, made, aim = std::move(aim), moves] {
        // The target is resolved, and the start taken, at the first move.
        if (*made == 0) {
            if (!m_Down) {
                Fail("move without a press");
                return StepResult::Failed;
            }
            gesture->From = *m_Down;
            // Aim runs once, before any movement is queued, so the target is a fixed point: the
            // finger does not follow a widget that moves meanwhile.
            if (!aim(*gesture))
                return StepResult::Failed;
        }
        // Counted before the fraction is taken, so that the last move lands on To. Four moves from
        // x 0 to 100 go to 25, 50, 75 and 100.
        ++*made;
        const Vector2 at = Vector2::Lerp(gesture->From, gesture->To, float(*made) / float(moves));
        Input::QueueTouch(c_Finger, TouchPhase::Moved, at);
        // Kept up to date on each move, so that Release, Clear or a further move goes on from
        // where the finger is now.
        m_Down = at;
        return *made < moves ? StepResult::Again : StepResult::Done;
    });
}

void UiDriver::MoveTo(std::string path, int frames)
{
    MoveHeld(frames, [this, path = std::move(path)](Gesture& gesture) { return Resolve(path, gesture.To); });
}

void UiDriver::MoveBy(Engine::Vector2 delta, int frames)
{
    MoveHeld(frames, [delta](Gesture& gesture) {
        // The end point is not held to the screen, unlike that of MoveTo.
        gesture.To = gesture.From + delta;
        return true;
    });
}

// Needs a step planned before it that fills both From and To and puts the finger down. With the
// default 4 moves a drag takes 6 frames: press, moves, lift.
void UiDriver::MoveAndLift(const std::shared_ptr<Gesture>& gesture, int frames)
{
    auto made = std::make_shared<int>(0);
    const int moves = frames < 1 ? 1 : frames;
    Add([gesture, made, moves] {
        ++*made;
        Input::QueueTouch(c_Finger, TouchPhase::Moved,
                          Vector2::Lerp(gesture->From, gesture->To, float(*made) / float(moves)));
        return *made < moves ? StepResult::Again : StepResult::Done;
    });
    Add([gesture] {
        Input::QueueTouch(c_Finger, TouchPhase::Ended, gesture->To);
        return StepResult::Done;
    });
}

void UiDriver::Drag(std::string from, std::string to, int frames)
{
    auto gesture = std::make_shared<Gesture>();
    Add([this, gesture, from = std::move(from), to = std::move(to)] {
        // Both ends are resolved before the finger goes down, so a missing target fails the plan
        // without leaving a half-made drag.
        if (!Resolve(from, gesture->From) || !Resolve(to, gesture->To))
            return StepResult::Failed;
        Input::QueueTouch(c_Finger, TouchPhase::Began, gesture->From);
        return StepResult::Done;
    });
    MoveAndLift(gesture, frames);
}

void UiDriver::DragBy(std::string from, Engine::Vector2 delta, int frames)
{
    auto gesture = std::make_shared<Gesture>();
    Add([this, gesture, from = std::move(from), delta] {
        if (!Resolve(from, gesture->From))
            return StepResult::Failed;
        // Only the start is checked against the screen; the delta may carry the finger past its
        // edge.
        gesture->To = gesture->From + delta;
        Input::QueueTouch(c_Finger, TouchPhase::Began, gesture->From);
        return StepResult::Done;
    });
    MoveAndLift(gesture, frames);
}

void UiDriver::Type(std::string path, std::string text)
{
    // The text step comes behind the tap's press and release, so the input has had its click
    // before the characters arrive: three frames in all.
    Tap(std::move(path), true);
    Add([text = std::move(text)] {
        Input::QueueText(text);
        return StepResult::Done;
    });
}

void UiDriver::Key(Engine::KeyCode key)
{
    // Down and up are separate steps so that they fall in different frames and the key is seen
    // held in between.
    Add([key] {
        Input::QueueKeyDown(key);
        return StepResult::Done;
    });
    Add([key] {
        Input::QueueKeyUp(key);
        return StepResult::Done;
    });
}

void UiDriver::Hold(std::string path, double seconds)
{
    auto gesture = std::make_shared<Gesture>();
    Add([this, gesture, path = std::move(path)] {
        if (!Resolve(path, gesture->From))
            return StepResult::Failed;
        // Time counts from the press itself, not from when the gesture was planned.
        gesture->Started = Engine::Time::GameTimeAsDouble();
        Input::QueueTouch(c_Finger, TouchPhase::Began, gesture->From);
        return StepResult::Done;
    });
    // The finger stays down (stationary) until the time has passed.
    Add([gesture, seconds] {
        // First tested in the frame after the press, so even a hold of 0 seconds takes two frames.
        if (Engine::Time::GameTimeAsDouble() - gesture->Started < seconds)
            return StepResult::Again;
        Input::QueueTouch(c_Finger, TouchPhase::Ended, gesture->From);
        return StepResult::Done;
    });
}

void UiDriver::Wait(double seconds)
{
    auto gesture = std::make_shared<Gesture>();
    auto started = std::make_shared<bool>(false);
    Add([gesture, started, seconds] {
        if (!*started) {
            *started = true;
            // Taken on the step's first run, since earlier steps may have used up any amount of
            // time after planning. A wait of 0 seconds still uses one frame.
            gesture->Started = Engine::Time::GameTimeAsDouble();
        }
        return Engine::Time::GameTimeAsDouble() - gesture->Started < seconds ? StepResult::Again : StepResult::Done;
    });
}

void UiDriver::Frames(int count)
{
    // A count of zero or less plans nothing at all, so the next step is not delayed by a frame.
    if (count <= 0)
        return;
    // One step for all the frames: a long pause plans no step per frame.
    auto left = std::make_shared<int>(count);
    // Decremented before the test: a count of 3 answers Again, Again, Done, which is three frames.
    Add([left] { return --*left > 0 ? StepResult::Again : StepResult::Done; });
}

void UiDriver::Until(std::function<bool()> condition, double seconds, std::string timeoutError)
{
    auto started = std::make_shared<std::optional<double>>();
    Add([this, condition = std::move(condition), seconds, timeoutError = std::move(timeoutError), started] {
        // Unscaled: a frozen game still runs out of time.
        const double now = Engine::Time::UnscaledTime();
        if (!*started)
            *started = now;
        // Tested before the deadline, so a condition that comes true in the very frame time runs
        // out still passes, and a limit of 0 seconds means one check.
        if (condition && condition())
            return StepResult::Done;
        // An empty function can never hold, so it fails in the first frame with its own text
        // instead of waiting out the time.
        if (!condition || now - **started >= seconds) {
            Fail(condition ? timeoutError : std::string("an empty condition"));
            return StepResult::Failed;
        }
        return StepResult::Again;
    });
}

void UiDriver::Then(std::function<std::string()> step)
{
    Add([this, step = std::move(step)] {
        // An empty function is a failure, not a step that passes; calling it would throw.
        std::string error = step ? step() : std::string("an empty step");
        if (error.empty())
            return StepResult::Done;
        Fail(std::move(error));
        return StepResult::Failed;
    });
}

void UiDriver::QueueFrame()
{
    if (!m_Steps.empty()) {
        // The step runs while still at the front and is popped only afterwards. It may plan more
        // steps meanwhile, as adding at the back of a deque leaves references to its elements
        // valid; those run after the ones already planned.
        const StepResult result = m_Steps.front()();
        // Again matches neither branch: the step stays in front and is called in the next frame.
        if (result == StepResult::Failed)
            m_Steps.clear();
        else if (result == StepResult::Done)
            m_Steps.pop_front();
    }
    // Reached on each path, also with no plan or after a failure, so that each frame has its own
    // closed batch.
    Input::EndQueuedFrame();
}

void UiDriver::Clear()
{
    m_Steps.clear();
    // Emptied so that the next plan can report an error of its own, as Fail keeps a text already
    // there.
    m_Error.clear();
    if (m_Down) {
        // Queued directly rather than as a step, so it joins the batch the next QueueFrame closes,
        // together with whatever that frame's step queues, and the plan stays empty.
        Input::QueueTouch(c_Finger, TouchPhase::Ended, *m_Down);
        m_Down.reset();
    }
}

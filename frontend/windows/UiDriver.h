#pragma once
// Drives the UI as a user would, through injected input only: a gesture is
// a plan of frames, and each frame the host calls QueueFrame once before
// Engine::RunFrame, which queues that frame's touches or text
// (Engine::Input) and closes the batch.  Nothing is called on a widget
// directly, so a click reaches a toolkit widget or a UI-layer element the
// way a finger's does: through its camera, the pointer arbiter and the
// dispatch.
//
// Widgets are named by path from a scene root ("UIRoot/Normal/Bag/Close");
// the path is resolved, and its screen point computed, when the gesture
// starts, so a window opened by an earlier step is found.  The screen
// point is the centre of the object's collider (toolkit, or a 3D model
// seen through a physics raycaster's camera, or else a character of the
// scene through the scene's main camera) or rectangle (UI layer) through
// the camera that sees it.  One finger (id 0) acts.
//
// A step that cannot act (no object at the path, no camera that sees it,
// a point beyond the screen's edges, which no finger reaches) ends the plan
// with one error text; the steps after it are dropped.  PressAt presses the
// point it is given, on the screen or not, as a host injecting input may.
// Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {
class GameObject;
}

class UiDriver {
public:
    static constexpr int c_Finger = 0;

    // The active object at the path from a scene root, else at the path
    // from the first active object named by its first step (a window under
    // its root object: "LoginPrefab(Clone)/ServerBtn"), or null.
    static Engine::GameObject* Find(std::string_view path);
    // Every active object at the path, each step taking every child of its
    // name (a pool's copies share one), from a scene root or else, as in
    // Find, from the active objects named by its first step.
    static std::vector<Engine::GameObject*> FindEvery(std::string_view path);
    // Whether a player sees the object: a toolkit widget not faded out with
    // some of its rectangle on the screen, else its screen point on it (a
    // pooled widget at rest is parked far off the screen).
    static bool OnScreen(const Engine::GameObject& object);
    // The screen point (pixels, origin bottom left) a finger presses the
    // object at; none when no camera sees it.
    static std::optional<Engine::Vector2> ScreenPoint(const Engine::GameObject& object);
    // A UI-layer element's whole rectangle on the screen (pixels, origin
    // bottom left: x and y its lower left corner); none for an object
    // outside a canvas or one no camera sees.
    static std::optional<Engine::SpriteRect> ScreenRect(const Engine::GameObject& object);
    // Whether a finger can touch the point: on the screen, edges included.
    static bool OnTheScreen(const Engine::Vector2& point);

    // A press and a release on the object at the path (two frames).
    void Click(std::string path);
    // A press held until Release (one frame).
    void Press(std::string path);
    // A press at a screen point (pixels) rather than on a widget, such as
    // open ground under the scene's camera, held until Release (one frame).
    void PressAt(Engine::Vector2 screen);
    // Lifts the finger Press put down, where it is (one frame).
    void Release();
    // Moves the finger Press put down onto the object at the path, in
    // `frames` moves (at least one); Release then lifts it there.
    void MoveTo(std::string path, int frames = 4);
    // Moves that finger by a screen delta (pixels) in `frames` moves.
    void MoveBy(Engine::Vector2 delta, int frames = 4);
    // A press at `from`, `frames` moves to `to` (at least one), a release.
    void Drag(std::string from, std::string to, int frames = 4);
    void DragBy(std::string from, Engine::Vector2 delta, int frames = 4);
    // A click on the input at the path (which gives it the focus), then the
    // text typed in one frame; an object at the path that is no input (a
    // toolkit input or a UI-layer input field) fails the plan.
    void Type(std::string path, std::string text);
    // A key pressed in one frame and let go in the next (two frames).
    void Key(Engine::KeyCode key);
    // A press held for `seconds` of game time, then a release.
    void Hold(std::string path, double seconds);
    // Frames without input until `seconds` of game time have passed.
    void Wait(double seconds);
    // `count` frames without input.
    void Frames(int count);
    // Frames without input until `condition` holds (checked each frame, the
    // first time in this step's own frame; a finger Press put down stays
    // down); after `seconds` of unscaled time without it (a frozen game
    // still runs out) the plan fails with `timeoutError`.  For what comes from
    // outside at its own pace: a server's push, a window it opens.
    void Until(std::function<bool()> condition, double seconds, std::string timeoutError);
    // A step of the host's own in its frame's turn (a check, opening a
    // window); a text it answers fails the plan with it.
    void Then(std::function<std::string()> step);

    // Queues this frame's input and closes its batch; with nothing planned
    // the frame has no input.  Call once a frame, before it runs.
    void QueueFrame();
    // Nothing left to do (or the plan ended on an error).
    bool Idle() const { return m_Steps.empty(); }
    // The first failure, or empty.
    const std::string& Error() const { return m_Error; }
    bool Failed() const { return !m_Error.empty(); }
    // Drops the plan and the error; a finger still down is lifted in the
    // next frame.
    void Clear();

private:
    enum class StepResult { Done, Again, Failed };
    using Step = std::function<StepResult()>;
    // A gesture's screen points, filled when it starts.
    struct Gesture {
        Engine::Vector2 From;
        Engine::Vector2 To;
        double Started = 0.0;
    };

    // Resolves the path's point into `out`, or fails the plan.
    bool Resolve(const std::string& path, Engine::Vector2& out);
    // A press and a release on the object at the path; with `input`, the
    // object must take text.
    void Tap(std::string path, bool input);
    void Fail(std::string error);
    void Add(Step step) { m_Steps.push_back(std::move(step)); }
    // The moves of a drag from gesture->From to gesture->To over `frames`
    // frames (at least one), then the lift at gesture->To.
    void MoveAndLift(const std::shared_ptr<Gesture>& gesture, int frames);
    // Moves of the pressed finger over `frames` frames to the point `aim`
    // sets (told the finger's point in From); fails without a press.
    void MoveHeld(int frames, std::function<bool(Gesture&)> aim);

    std::deque<Step> m_Steps;
    std::string m_Error;
    std::optional<Engine::Vector2> m_Down;
};

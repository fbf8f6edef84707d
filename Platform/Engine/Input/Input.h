#pragma once
// Injected input.  The host (a test, or the executable's script of user
// actions) queues events; each frame takes one queued batch, so an event is
// visible for exactly the frame it was queued for.  Events queued between
// two calls of EndQueuedFrame form one frame's batch.
//
// Held state (keys, mouse buttons, fingers on the screen, axis values)
// lasts until a later event changes it; a finger with no event in a frame
// reads as stationary until it ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    // Screen pixels, origin at the bottom left.
    Vector2 Position;
    Vector2 DeltaPosition;
    float DeltaTime = 0.0f;
    int TapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Buttons 0 to 6 (0 left, 1 right, 2 middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static int TouchCount();
    // A default touch, with an error line, for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // 0 for an axis no event has set.
    static float GetAxis(std::string_view name);
    // The characters typed in this frame (UTF-8), for the focused text input;
    // empty in a frame without typing.  A "\b" removes the character before
    // the caret and a "\n" submits, as a keyboard's keys would.
    static const std::string& InputString();

    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    static void QueueMouseMove(const Vector2& position);
    static void QueueMouseButtonDown(int button);
    static void QueueMouseButtonUp(int button);
    static void QueueMouseScroll(const Vector2& delta);
    static void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void QueueAxis(std::string name, float value);
    // Sets an axis at once, for a control that computes it during the
    // frame (the on-screen joystick); it holds until a later event or call.
    static void SetAxis(std::string_view name, float value);
    // Typed text, read through InputString in the frame it is queued for;
    // texts queued for one frame join in order.
    static void QueueText(std::string text);
    // Closes the batch being filled; later events go to the next frame.
    // Called with nothing queued, it queues a frame without input.
    static void EndQueuedFrame();
    static std::size_t QueuedFrameCount();
    // Forgets queued events and all held state.
    static void Reset();
};

namespace Detail {
struct InputFrames {
    // Takes the next queued batch for the frame that starts.
    static void BeginFrame();
};
}

}

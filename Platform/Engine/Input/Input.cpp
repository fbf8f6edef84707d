/*
 * Turns queued events into the input that a frame's code reads. The Queue functions check their
 * arguments and append events to the batch at the back of a queue; EndQueuedFrame closes that
 * batch, and BeginFrame takes one batch from the front and applies it. The getters read only the
 * applied state, so a queued event stays invisible until its frame starts. SetAxis is the
 * exception and writes the applied state directly. Everything lives in one static InputState
 * without locking, so all calls belong on one thread.
 */
#include "Platform/Engine/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <variant>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

// Matches Mouse0 to Mouse6 in KeyCode; the error text in ValidButton spells the same range out.
constexpr int kMouseButtons = 7;

// Also carries mouse buttons, which are keys with codes of their own.
struct KeyEvent {
    KeyCode Key;
    bool Down;
};
struct MouseMove {
    Vector2 Position;
};
struct MouseScroll {
    Vector2 Delta;
};
struct TouchEvent {
    int FingerId;
    TouchPhase Phase;
    Vector2 Position;
};
struct AxisEvent {
    std::string Name;
    float Value;
};
struct TextEvent {
    std::string Text;
};

using InputEvent = std::variant<KeyEvent, MouseMove, MouseScroll, TouchEvent, AxisEvent, TextEvent>;

// Holds two halves: the queue of future frames, and below it the input visible in the current
// frame. The indices keep m_Head <= m_End <= m_Frames.size().
struct InputState {
    // Queued frames are the slots [m_Head, m_End); the slots past m_End are
    // emptied ones kept for their capacity, so that a steady stream of input
    // (the platform's, or a test's) queues without allocating.
    std::vector<std::vector<InputEvent>> m_Frames;
    std::size_t m_Head = 0;
    std::size_t m_End = 0;
    // True while the last queued slot still accepts events.
    bool m_BackOpen = false;

    // Held lasts from press to release; Down and Up mark the changes of the current frame only.
    std::bitset<KeyCodeCount> m_Held;
    std::bitset<KeyCodeCount> m_Down;
    std::bitset<KeyCodeCount> m_Up;
    Vector3 m_MousePosition;
    Vector2 m_Scroll;
    std::vector<Touch> m_Touches;
    std::map<std::string, float, std::less<>> m_Axes;
    std::string m_Typed;

    bool Empty() const { return m_Head == m_End; }
    // A new frame at the back of the queue.
    void PushFrame()
    {
        // A queue never drained to empty moves its frames to the front, so
        // that the slots stay as many as the frames waiting at once.
        if (m_End == m_Frames.size() && m_Head > 0) {
            // With 5 slots and m_Head at 3, the waiting frames 3 and 4 move to 0 and 1, and m_End
            // becomes 2. Rotating, unlike erasing, keeps the emptied slots' buffers for reuse.
            std::rotate(m_Frames.begin(), m_Frames.begin() + static_cast<std::ptrdiff_t>(m_Head), m_Frames.end());
            m_End -= m_Head;
            m_Head = 0;
        }
        // Still true only when each slot holds a waiting frame, so the vector has to grow.
        if (m_End == m_Frames.size())
            m_Frames.emplace_back();
        m_Frames[m_End].clear();
        ++m_End;
    }
    void Queue(InputEvent event)
    {
        // Without an open batch a new one is started; this also keeps m_End - 1 below from
        // wrapping on an empty queue.
        if (Empty() || !m_BackOpen) {
            PushFrame();
            m_BackOpen = true;
        }
        m_Frames[m_End - 1].push_back(std::move(event));
    }

    // Only a real change counts: a repeated press of a held key gives no new Down. A press and
    // release in one batch leave Held false but both Down and Up true, so a quick tap is still
    // seen. The bitsets are indexed unchecked, so codes must be validated before queueing.
    void Apply(const KeyEvent& e)
    {
        auto code = static_cast<std::size_t>(e.Key);
        if (e.Down && !m_Held[code]) {
            m_Held[code] = true;
            m_Down[code] = true;
        } else if (!e.Down && m_Held[code]) {
            m_Held[code] = false;
            m_Up[code] = true;
        }
    }
    void Apply(const MouseMove& e) { m_MousePosition = {e.Position.x, e.Position.y, 0.0f}; }
    // Scrolls within a frame add up: two of (0, 1) read as (0, 2).
    void Apply(const MouseScroll& e) { m_Scroll += e.Delta; }
    void Apply(const AxisEvent& e) { m_Axes[e.Name] = e.Value; }
    void Apply(const TextEvent& e) { m_Typed += e.Text; }
    void Apply(const TouchEvent& e)
    {
        for (Touch& touch : m_Touches) {
            if (touch.FingerId != e.FingerId)
                continue;
            // A finger that begins again has not travelled from its old place, so its delta is
            // zero.
            touch.DeltaPosition = e.Phase == TouchPhase::Began ? Vector2() : e.Position - touch.Position;
            touch.Position = e.Position;
            touch.Phase = e.Phase;
            return;
        }
        // A finger id not yet listed starts a new touch, whatever the event's phase, with zero
        // delta.
        Touch touch;
        touch.FingerId = e.FingerId;
        touch.Phase = e.Phase;
        touch.Position = e.Position;
        touch.DeltaTime = Time::UnscaledDeltaTime();
        m_Touches.push_back(touch);
    }

    // One-frame values are cleared and touches aged before the batch is applied; the other order
    // would wipe the new events. This part also runs with an empty queue, so a Down lasts one
    // frame even when no more input comes.
    void BeginFrame()
    {
        m_Down.reset();
        m_Up.reset();
        m_Scroll = {};
        m_Typed.clear();
        // An ended touch stays readable for the frame it ended in and goes at the next start,
        // before new events can reuse its finger id.
        std::erase_if(m_Touches,
                      [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
        // Stationary is the default for the frame; an event in the batch below overrides it.
        for (Touch& touch : m_Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.DeltaPosition = {};
            touch.DeltaTime = Time::UnscaledDeltaTime();
        }
        if (Empty())
            return;
        std::vector<InputEvent>& batch = m_Frames[m_Head];
        for (const InputEvent& event : batch)
            std::visit([this](const auto& e) { Apply(e); }, event);
        batch.clear();
        // Once drained, the queue starts again at slot 0. A batch taken while still open counts as
        // closed, so later events begin a new one.
        if (++m_Head == m_End) {
            m_Head = m_End = 0;
            m_BackOpen = false;
        }
    }
};

InputState& State()
{
    static InputState s_State;
    return s_State;
}

// A bounds check for the bitsets, not a test that the code names a key: 200 passes. None is
// refused.
bool ValidKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < KeyCodeCount; }

bool ValidButton(int button, const char* what)
{
    if (button >= 0 && button < kMouseButtons)
        return true;
    Console::LogError(std::string(what) + ": mouse buttons are 0 to 6, got " + std::to_string(button));
    return false;
}

// Button 2 gives 323 + 2 = 325, Mouse2. The button must have passed ValidButton.
std::size_t ButtonKey(int button)
{
    return static_cast<std::size_t>(KeyCode::Mouse0) + static_cast<std::size_t>(button);
}

}

// An invalid key simply reads as false; unlike the mouse button getters, no error is logged.
bool Input::GetKey(KeyCode key) { return ValidKey(key) && State().m_Held[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && State().m_Down[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && State().m_Up[static_cast<std::size_t>(key)]; }
// Mouse buttons count too, since they share the bitset.
bool Input::AnyKey() { return State().m_Held.any(); }
bool Input::AnyKeyDown() { return State().m_Down.any(); }

bool Input::GetMouseButton(int button)
{
    return ValidButton(button, "GetMouseButton") && State().m_Held[ButtonKey(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button, "GetMouseButtonDown") && State().m_Down[ButtonKey(button)];
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button, "GetMouseButtonUp") && State().m_Up[ButtonKey(button)];
}

Vector3 Input::MousePosition() { return State().m_MousePosition; }
Vector2 Input::MouseScrollDelta() { return State().m_Scroll; }
int Input::TouchCount() { return static_cast<int>(State().m_Touches.size()); }
// Refers to the live list, which changes when the next frame begins; copy it to keep it longer.
const std::vector<Touch>& Input::Touches() { return State().m_Touches; }

Touch Input::GetTouch(int index)
{
    const auto& touches = State().m_Touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Console::LogError("GetTouch " + std::to_string(index) + ": " + std::to_string(touches.size()) +
                          " touches this frame");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name)
{
    const auto& axes = State().m_Axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

void Input::QueueKeyDown(KeyCode key)
{
    if (!ValidKey(key)) {
        Console::LogError("QueueKeyDown: no key has code " + std::to_string(static_cast<int>(key)));
        return;
    }
    State().Queue(KeyEvent{key, true});
}

void Input::QueueKeyUp(KeyCode key)
{
    if (!ValidKey(key)) {
        Console::LogError("QueueKeyUp: no key has code " + std::to_string(static_cast<int>(key)));
        return;
    }
    State().Queue(KeyEvent{key, false});
}

void Input::QueueMouseMove(const Vector2& position) { State().Queue(MouseMove{position}); }

void Input::QueueMouseButtonDown(int button)
{
    if (ValidButton(button, "QueueMouseButtonDown"))
        State().Queue(KeyEvent{static_cast<KeyCode>(ButtonKey(button)), true});
}

void Input::QueueMouseButtonUp(int button)
{
    if (ValidButton(button, "QueueMouseButtonUp"))
        State().Queue(KeyEvent{static_cast<KeyCode>(ButtonKey(button)), false});
}

void Input::QueueMouseScroll(const Vector2& delta) { State().Queue(MouseScroll{delta}); }

void Input::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position)
{
    State().Queue(TouchEvent{fingerId, phase, position});
}

void Input::QueueAxis(std::string name, float value) { State().Queue(AxisEvent{std::move(name), value}); }

// Takes effect at once, but an event queued for the same axis replaces the value when its frame
// starts. The lookup comes first so that a string is built only for a new name.
void Input::SetAxis(std::string_view name, float value)
{
    auto& axes = State().m_Axes;
    auto it = axes.find(name);
    if (it != axes.end())
        it->second = value;
    else
        axes.emplace(std::string(name), value);
}

const std::string& Input::InputString() { return State().m_Typed; }

void Input::QueueText(std::string text)
{
    // Empty text is dropped, so it does not open a batch and add a frame.
    if (!text.empty())
        State().Queue(TextEvent{std::move(text)});
}

// An open batch is just closed; with none open, an empty frame is added. One key event followed by
// two calls thus gives two frames, the second without input.
void Input::EndQueuedFrame()
{
    InputState& state = State();
    if (state.Empty() || !state.m_BackOpen)
        state.PushFrame();
    state.m_BackOpen = false;
}

// Includes the batch still being filled.
std::size_t Input::QueuedFrameCount()
{
    const InputState& state = State();
    return state.m_End - state.m_Head;
}

void Input::Reset() { State() = InputState(); }

void Detail::InputFrames::BeginFrame() { State().BeginFrame(); }

}

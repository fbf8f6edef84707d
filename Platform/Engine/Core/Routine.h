#pragma once
// Routines: C++20 coroutines stepped by the frame loop.  A routine is a
// function returning Engine::Routine that waits with co_await:
//
//     Engine::Routine Blink(Engine::GameObject& lamp)
//     {
//         for (;;) {
//             lamp.SetActive(!lamp.ActiveSelf());
//             co_await Engine::Wait::Seconds{0.5f};
//         }
//     }
//     RoutineHandle handle = component.StartRoutine(Blink(lamp));
//
// It may wait for: the next frame, the end of the frame, the next fixed
// step, seconds of game time (scaled) or of real time, a condition, another
// routine (a handle, or a routine started in place), or an asynchronous
// operation.  An exception that leaves a routine ends it; it is rethrown at
// the co_await of a routine waiting for it, or written to the console when
// none waits.  Captured references must outlive the routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class AsyncOperation;

struct RoutineHandle {
    std::uint64_t Id = 0;
    bool IsValid() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace Wait {
struct NextFrame { };
struct EndOfFrame { };
struct NextFixedStep { };
// Seconds of game time: slowed and stopped by the time scale.
struct Seconds {
    float Value = 0.0f;
};
// Seconds of real time, whatever the time scale.
struct RealSeconds {
    float Value = 0.0f;
};
// Checked once per frame; resumes in the first frame it holds.
struct Until {
    std::function<bool()> Condition;
};
}

namespace Detail {

struct RoutineRecord;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    FixedStep,
    GameTime,
    RealTime,
    Condition,
    Routine,
    Operation
};

struct WaitRequest {
    WaitKind Kind = WaitKind::None;
    float Seconds = 0.0f;
    std::function<bool()> Condition;
    std::uint64_t Routine = 0;
    std::shared_ptr<AsyncOperation> Operation;
};

inline WaitRequest MakeWait(WaitKind kind, float seconds = 0.0f)
{
    WaitRequest request;
    request.Kind = kind;
    request.Seconds = seconds;
    return request;
}

// Implemented by the scheduler: true when the wait is already over and the
// routine goes on without suspending.
bool BeginWait(RoutineRecord* record, WaitRequest request);
void EndWait(RoutineRecord* record);

}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        Detail::RoutineRecord* Record;
        Detail::WaitRequest Request;

        bool await_ready() { return false; }
        bool await_suspend(std::coroutine_handle<>) { return !Detail::BeginWait(Record, std::move(Request)); }
        void await_resume() { Detail::EndWait(Record); }
    };

    struct promise_type {
        Detail::RoutineRecord* m_Record = nullptr;
        std::exception_ptr m_Exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { m_Exception = std::current_exception(); }

        Awaiter await_transform(Wait::NextFrame) { return {m_Record, Detail::MakeWait(Detail::WaitKind::NextFrame)}; }
        Awaiter await_transform(Wait::EndOfFrame) { return {m_Record, Detail::MakeWait(Detail::WaitKind::EndOfFrame)}; }
        Awaiter await_transform(Wait::NextFixedStep)
        {
            return {m_Record, Detail::MakeWait(Detail::WaitKind::FixedStep)};
        }
        Awaiter await_transform(Wait::Seconds wait)
        {
            return {m_Record, Detail::MakeWait(Detail::WaitKind::GameTime, wait.Value)};
        }
        Awaiter await_transform(Wait::RealSeconds wait)
        {
            return {m_Record, Detail::MakeWait(Detail::WaitKind::RealTime, wait.Value)};
        }
        Awaiter await_transform(Wait::Until wait)
        {
            Detail::WaitRequest request = Detail::MakeWait(Detail::WaitKind::Condition);
            request.Condition = std::move(wait.Condition);
            return {m_Record, std::move(request)};
        }
        Awaiter await_transform(RoutineHandle other)
        {
            Detail::WaitRequest request = Detail::MakeWait(Detail::WaitKind::Routine);
            request.Routine = other.Id;
            return {m_Record, std::move(request)};
        }
        // A routine awaited in place is started on the same component.
        Awaiter await_transform(Routine nested);
        template <class Operation>
        requires std::is_base_of_v<AsyncOperation, Operation>
            Awaiter await_transform(std::shared_ptr<Operation> operation)
        {
            Detail::WaitRequest request = Detail::MakeWait(Detail::WaitKind::Operation);
            request.Operation = std::move(operation);
            return {m_Record, std::move(request)};
        }
    };

    Routine(Routine&& other) noexcept
        : m_Handle(std::exchange(other.m_Handle, {}))
    { }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Hands the coroutine to the scheduler.
    Handle Take() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle handle)
        : m_Handle(handle)
    { }
    void Release()
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = {};
    }

    Handle m_Handle;
};

}

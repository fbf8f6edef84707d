#pragma once
// The engine's scheduler of routines (internal to the engine).  Records are
// kept in start order; each frame phase resumes the routines whose wait is
// over, in that order.  A routine is never destroyed while it runs: a stop
// requested from inside it (or by the destruction of its owner during its
// own step) takes effect when it next suspends.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Core/Routine.h"

namespace Engine {

class Component;

namespace Detail {

struct RoutineRecord {
    std::uint64_t Id = 0;
    Routine::Handle Coroutine;
    Component* Owner = nullptr;
    WaitKind Kind = WaitKind::None;
    // When the wait began: the frame and the scheduler's phase tick.
    int WaitFrame = 0;
    std::uint64_t WaitTick = 0;
    std::uint64_t WaitFixedStep = 0;
    double Until = 0.0;
    std::function<bool()> Condition;
    std::uint64_t AwaitedRoutine = 0;
    std::shared_ptr<AsyncOperation> Operation;
    std::vector<std::uint64_t> Waiters;
    bool Running = false;
    bool StopRequested = false;
    bool Finished = false;
    std::exception_ptr PendingException;
    // A routine started in place by a co_await keeps an exception it ends
    // with for the routine that awaits it, which takes it at once.
    std::uint64_t NestedIn = 0;
    std::exception_ptr UnclaimedException;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::uint64_t nestedIn = 0);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Frame phases.
    void ResumeFixedStep(std::uint64_t fixedStep);
    void ResumeFrameWaits(int frame, double gameTime, double realTime);
    void ResumeEndOfFrame();
    // Drops the records of ended routines.
    void Compact();
    // Ends every routine without resuming it.
    void Clear();

    bool BeginWait(RoutineRecord& record, WaitRequest request);

private:
    RoutineRecord* Find(std::uint64_t id) const;
    void Step(RoutineRecord& record);
    void Finish(RoutineRecord& record, std::exception_ptr exception);
    template <class Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::unique_ptr<RoutineRecord>> m_Records;
    std::unordered_map<std::uint64_t, RoutineRecord*> m_ById;
    std::uint64_t m_NextId = 1;
    std::uint64_t m_Tick = 1;
    std::uint64_t m_FixedStep = 0;
    bool m_HasFinished = false;
};

}

}

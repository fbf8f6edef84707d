#pragma once
// The queue of graphic actions: any thread posts, the main thread runs them
// in the action step of the bridge's tick and, every ten seconds, reports
// what waits in it and trims its idle pools.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/PostedCall.h"

class GfxActionQueue {
public:
    static constexpr std::int32_t c_MaxActionsPerTick = 4096;
    static constexpr std::int32_t c_PoolClearSize = 1024;
    static constexpr std::int64_t c_ReportIntervalMs = 10000;

    GfxActionQueue();
    GfxActionQueue(const GfxActionQueue&) = delete;
    GfxActionQueue& operator=(const GfxActionQueue&) = delete;

    // Any thread; a null action is dropped.
    void Post(std::shared_ptr<const IDelegate> action, ObjectArray args);
    // Any thread: a call built on the caller's stack (its values are moved out).
    void Post(PostedCall& call);

    // ---- Main thread ----
    ClientAsyncActionProcessor& Invoker() { return *m_Invoker.load(std::memory_order_relaxed); }
    // Runs at most c_MaxActionsPerTick waiting actions; one of them may Reset the queue.
    void RunActions();
    // Once the report interval has passed since the last report: the waiting
    // count (when above 10) and each pool's report through writeLine, then the
    // idle pools above c_PoolClearSize are emptied.
    void Report(std::int64_t nowMs, const MyAction<std::string>& writeLine);
    // Puts an empty queue in place and throws the waiting actions away, none
    // of them run; safe against posts from other threads.  The report clock
    // goes on.
    void Reset();
    void ResetReportClock() { m_LastReportTime = 0; }

private:
    // The queue posters reach; only the main thread swaps it (Reset).
    std::atomic<ClientAsyncActionProcessor*> m_Invoker{nullptr};
    std::unique_ptr<ClientAsyncActionProcessor> m_Owner;
    // Posts under way on any thread: a swapped-out queue is destroyed only
    // once none can still be writing into it.
    std::atomic<int> m_PostsInFlight{0};
    // RunActions is under way; a queue swapped out meanwhile waits in
    // m_Retired until the running actions return.
    bool m_RunningActions = false;
    std::unique_ptr<ClientAsyncActionProcessor> m_Retired;
    std::int64_t m_LastReportTime = 0;
};

#pragma once
// The worker-thread base: a thread that runs a start hook, then cycles of
// tick, queued actions and sleep until it is stopped, then a quit hook.
// Other threads hand it work through its action queue.
//
// Each hook is the event set from outside when there is one, otherwise the
// virtual method; never both.  Events are set before Start.  A subclass that
// overrides the hooks calls Stop in its own destructor, so that the loop never
// calls into a part of the object that is already gone.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/IActionQueue.h"

class MyClientThread : public IActionQueue {
public:
    MyClientThread();
    // Stops the thread if it still runs.
    ~MyClientThread() override;
    MyClientThread(const MyClientThread&) = delete;
    MyClientThread& operator=(const MyClientThread&) = delete;

    MyClientThreadEventDelegate OnStartEvent;
    MyClientThreadEventDelegate OnTickEvent;
    MyClientThreadEventDelegate OnQuitEvent;

    // Starts the thread once; a second call while it runs does nothing.
    void Start();
    // Ends the loop after the cycle under way and waits, without a time
    // limit, until the quit hook has run.  Not from the thread itself.
    void Stop();

    // Stepped mode, set before Start: instead of sleeping between cycles the
    // thread waits for Step, so that a host can run the logic in lockstep
    // with its frames (a reproducible run).  Step grants one cycle and
    // returns when it has run, or at once when the thread is not running.
    void SetStepped(bool stepped) { m_Stepped = stepped; }
    bool IsStepped() const { return m_Stepped; }
    void Step();

    using IActionQueue::QueueActionWithDelegation;
    // Any thread, before Start too.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override;
    void QueueAction(MyAction<> action) override;
    virtual std::int32_t CurActionNum() const;

    void DebugPoolCount(const MyAction<std::string>& output);
    void ClearPool(std::int32_t clearOnSize);

protected:
    virtual void OnStart() { }
    virtual void OnTick() { }
    virtual void OnQuit() { }

    // Keeps the queue; the thread itself is made by Start, since a standard
    // thread cannot exist unstarted.
    void InitThread(std::unique_ptr<ClientAsyncActionProcessor> queue);

private:
    void Loop();

    std::thread m_Thread;
    std::atomic<bool> m_IsRun{true};
    std::int32_t m_TickSleepTime = 10;
    std::int32_t m_ActionNumPerTick = 100;
    std::unique_ptr<ClientAsyncActionProcessor> m_ActionQueue;

    bool m_Stepped = false;
    std::mutex m_StepLock;
    std::condition_variable m_StepSignal;
    std::uint64_t m_StepsGranted = 0;  // under m_StepLock
    std::uint64_t m_StepsDone = 0;     // under m_StepLock
    bool m_LoopEnded = false;          // under m_StepLock
};

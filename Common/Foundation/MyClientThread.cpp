/*
 * Runs the start hook, then cycles of tick and queued actions, then the quit hook on one worker
 * thread, while other threads queue work, grant steps or ask for the end. Start launches Loop;
 * Step and Stop reach it through m_StepLock and one shared signal. m_StepsGranted counts the
 * cycles hosts asked for, m_StepsDone those Loop has finished, and m_LoopEnded tells waiting hosts
 * that no more will come.
 */
#include "Common/Foundation/MyClientThread.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <chrono>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

MyClientThread::MyClientThread() { InitThread(std::make_unique<ClientAsyncActionProcessor>()); }

// Destroying a std::thread that is still joinable would terminate the process, so the join must
// come first.
MyClientThread::~MyClientThread() { Stop(); }

void MyClientThread::InitThread(std::unique_ptr<ClientAsyncActionProcessor> queue) { m_ActionQueue = std::move(queue); }

void MyClientThread::Start()
{
    // A thread whose loop has ended stays joinable until Stop joins it, so a restart needs Stop
    // first.
    if (m_Thread.joinable())
        return;
    m_IsRun.store(true, std::memory_order_relaxed);
    {
        std::lock_guard lock(m_StepLock);
        m_LoopEnded = false;
    }
    m_Thread = std::thread(&MyClientThread::Loop, this);
}

void MyClientThread::Stop()
{
    {
        // Clearing the flag under the lock keeps Loop from testing its wait condition, missing the
        // signal and then sleeping on.
        std::lock_guard lock(m_StepLock);
        m_IsRun.store(false, std::memory_order_relaxed);
    }
    m_StepSignal.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
}

void MyClientThread::Step()
{
    std::unique_lock lock(m_StepLock);
    if (!m_Stepped || !m_Thread.joinable() || m_LoopEnded)
        return;
    // With 4 cycles granted and 4 done, the target is 5; a second host stepping meanwhile gets 6
    // and waits for its own cycle.
    const std::uint64_t target = ++m_StepsGranted;
    m_StepSignal.notify_all();
    m_StepSignal.wait(lock, [&] { return m_StepsDone >= target || m_LoopEnded; });
}

void MyClientThread::QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    m_ActionQueue->QueueActionWithDelegation(std::move(action), std::move(args));
}

void MyClientThread::QueueAction(MyAction<> action) { m_ActionQueue->QueueAction(std::move(action)); }

std::int32_t MyClientThread::CurActionNum() const { return m_ActionQueue->CurActionNum(); }

void MyClientThread::DebugPoolCount(const MyAction<std::string>& output) { m_ActionQueue->DebugPoolCount(output); }

void MyClientThread::ClearPool(std::int32_t clearOnSize) { m_ActionQueue->ClearPool(clearOnSize); }

void MyClientThread::Loop()
{
    try {
        if (OnStartEvent)
            OnStartEvent();
        else
            OnStart();
        while (m_IsRun.load(std::memory_order_relaxed)) {
            if (m_Stepped) {
                std::unique_lock lock(m_StepLock);
                m_StepSignal.wait(
                    lock, [&] { return m_StepsGranted > m_StepsDone || !m_IsRun.load(std::memory_order_relaxed); });
                if (!m_IsRun.load(std::memory_order_relaxed))
                    break;
            }
            // A throwing tick skips the queued actions of that cycle, but the loop goes on and a
            // stepped cycle still counts as done, so its host is released.
            try {
                if (OnTickEvent)
                    OnTickEvent();
                else
                    OnTick();
                m_ActionQueue->HandleActions(m_ActionNumPerTick);
            } catch (const std::exception& e) {
                Boundary::LogCaught(e, "ClientThread.Tick throw exception:{0}\n{1}");
            } catch (...) {
                LogSystem::Error("ClientThread.Tick throw exception:{0}\n{1}", "unknown exception",
                                 CurrentStackTrace());
            }
            if (m_Stepped) {
                {
                    std::lock_guard lock(m_StepLock);
                    ++m_StepsDone;
                }
                // Loop and hosts wait on the same signal, so all are woken and each tests its own
                // condition.
                m_StepSignal.notify_all();
            } else {
                // The pause comes on top of the cycle's own work, and Stop does not cut it short.
                std::this_thread::sleep_for(std::chrono::milliseconds(m_TickSleepTime));
            }
        }
        if (OnQuitEvent)
            OnQuitEvent();
        else
            OnQuit();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ClientThread.Loop throw exception:{0}\n{1}");
    } catch (...) {
        LogSystem::Error("ClientThread.Loop throw exception:{0}\n{1}", "unknown exception", CurrentStackTrace());
    }
    // A host waiting in Step is let go however the loop ended.
    {
        std::lock_guard lock(m_StepLock);
        m_LoopEnded = true;
    }
    m_StepSignal.notify_all();
}

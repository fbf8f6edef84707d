#include "GfxLogicBridge/GfxActionQueue.h"

#include <thread>
#include <utility>

#include "Common/Foundation/Format.h"

GfxActionQueue::GfxActionQueue()
    : m_Owner(std::make_unique<ClientAsyncActionProcessor>())
{
    m_Invoker.store(m_Owner.get());
}

namespace {
// Counts a post under way for its whole length.
struct InFlight {
    std::atomic<int>& count;
    explicit InFlight(std::atomic<int>& c)
        : count(c)
    {
        count.fetch_add(1);
    }
    ~InFlight() { count.fetch_sub(1); }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};
}

void GfxActionQueue::Post(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    if (!action)
        return;
    InFlight inFlight(m_PostsInFlight);
    m_Invoker.load()->QueueActionWithDelegation(std::move(action), std::move(args));
}

void GfxActionQueue::Post(PostedCall& call)
{
    InFlight inFlight(m_PostsInFlight);
    m_Invoker.load()->QueueCall(call);
}

void GfxActionQueue::RunActions()
{
    m_RunningActions = true;
    struct Done {
        GfxActionQueue& self;
        ~Done()
        {
            self.m_RunningActions = false;
            self.m_Retired.reset();
        }
    } done{*this};
    Invoker().HandleActions(c_MaxActionsPerTick);
}

void GfxActionQueue::Report(std::int64_t nowMs, const MyAction<std::string>& writeLine)
{
    if (nowMs <= m_LastReportTime + c_ReportIntervalMs)
        return;
    m_LastReportTime = nowMs;
    ClientAsyncActionProcessor& invoker = Invoker();
    if (const std::int32_t waiting = invoker.CurActionNum(); waiting > 10)
        writeLine(StringFormat("GfxSystem.Tick actionNum:{0}", waiting));
    invoker.DebugPoolCount(MyAction<std::string>(
        [&writeLine](std::string report) { writeLine(StringFormat("GfxActionQueue {0}", report)); }));
    invoker.ClearPool(c_PoolClearSize);
}

void GfxActionQueue::Reset()
{
    auto fresh = std::make_unique<ClientAsyncActionProcessor>();
    m_Invoker.exchange(fresh.get());
    std::unique_ptr<ClientAsyncActionProcessor> old = std::exchange(m_Owner, std::move(fresh));
    // A poster that counted itself before the exchange may still hold the old
    // queue; one that counts itself after it finds the new one.
    while (m_PostsInFlight.load() != 0)
        std::this_thread::yield();
    // The old queue goes with what waited in it; when an action being run
    // resets the queue, the queue being run (the first one swapped out in
    // that batch) is kept until the batch returns, and its remaining actions
    // of that batch still run.
    if (m_RunningActions && !m_Retired)
        m_Retired = std::move(old);
}

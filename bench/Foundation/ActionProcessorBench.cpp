// Posting throughput of the action processor against two references, with 1,
// 2 and 4 posting threads and one owner thread draining at the same time (as
// the logic and main threads do): moodycamel::ConcurrentQueue and a
// mutex-guarded std::deque, carrying the same payloads.
//
//   Plain:      a ready-made MyAction<> (QueueAction)
//   Delegation: a shared delegate with a fresh argument array (QueueActionWithDelegation;
//               the references carry the delegate and array and call DynamicInvoke)
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <concurrentqueue/concurrentqueue.h>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"

namespace {

std::atomic<long> g_Sink{0};
void Bump() { g_Sink.fetch_add(1, std::memory_order_relaxed); }

const std::shared_ptr<const IDelegate>& SharedDelegate()
{
    static const std::shared_ptr<const IDelegate> s_Delegate =
        std::make_shared<const MyAction<int>>([](int v) { g_Sink.fetch_add(v, std::memory_order_relaxed); });
    return s_Delegate;
}

struct Call {
    std::shared_ptr<const IDelegate> Action;
    ObjectArray Args;
};

// Posting threads stop to let the owner catch up beyond this backlog, so a
// run measures sustained throughput and not how fast memory fills.
constexpr long kMaxBacklog = 1 << 16;

struct OwnProcessor {
    ClientAsyncActionProcessor m_Processor;
    void PostPlain() { m_Processor.QueueAction(MyAction<>(&Bump)); }
    void PostDelegation(int i) { m_Processor.QueueActionWithDelegation(SharedDelegate(), MakeArgs(i)); }
    void Drain() { m_Processor.HandleActions(4096); }
    long Backlog() { return m_Processor.CurActionNum(); }
};

struct Moodycamel {
    moodycamel::ConcurrentQueue<MyAction<>> m_Plain;
    moodycamel::ConcurrentQueue<Call> m_Calls;
    void PostPlain() { m_Plain.enqueue(MyAction<>(&Bump)); }
    void PostDelegation(int i) { m_Calls.enqueue(Call{SharedDelegate(), MakeArgs(i)}); }
    void Drain()
    {
        MyAction<> action;
        for (int n = 0; n < 4096 && m_Plain.try_dequeue(action); ++n)
            action();
        Call call;
        for (int n = 0; n < 4096 && m_Calls.try_dequeue(call); ++n)
            call.Action->DynamicInvoke(call.Args);
    }
    long Backlog() { return long(m_Plain.size_approx() + m_Calls.size_approx()); }
};

struct MutexDeque {
    std::mutex m_Mutex;
    std::deque<MyAction<>> m_Plain;
    std::deque<Call> m_Calls;
    void PostPlain()
    {
        MyAction<> action(&Bump);
        std::lock_guard lock(m_Mutex);
        m_Plain.push_back(std::move(action));
    }
    void PostDelegation(int i)
    {
        Call call{SharedDelegate(), MakeArgs(i)};
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back(std::move(call));
    }
    void Drain()
    {
        std::deque<MyAction<>> plain;
        std::deque<Call> calls;
        {
            std::lock_guard lock(m_Mutex);
            plain.swap(m_Plain);
            calls.swap(m_Calls);
        }
        for (auto& action : plain)
            action();
        for (auto& call : calls)
            call.Action->DynamicInvoke(call.Args);
    }
    long Backlog()
    {
        std::lock_guard lock(m_Mutex);
        return long(m_Plain.size() + m_Calls.size());
    }
};

template <class Queue>
struct Harness {
    static inline std::unique_ptr<Queue> s_Queue;
    static inline std::thread s_Owner;
    static inline std::atomic<bool> s_Stop{false};

    static void Begin()
    {
        s_Queue = std::make_unique<Queue>();
        s_Stop.store(false);
        // The owner backs off briefly when it finds nothing, as the real
        // loops sleep between passes; spinning on an empty queue would only
        // measure how much the spinning slows the posters down.
        s_Owner = std::thread([] {
            while (!s_Stop.load(std::memory_order_relaxed)) {
                if (s_Queue->Backlog() == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                s_Queue->Drain();
            }
            s_Queue->Drain();
        });
    }
    static void End()
    {
        s_Stop.store(true);
        s_Owner.join();
        while (s_Queue->Backlog() > 0)
            s_Queue->Drain();
        s_Queue.reset();
    }
};

template <class Queue, bool Delegation>
void BM_Post(benchmark::State& state)
{
    using H = Harness<Queue>;
    // Thread 0 sets up before, and tears down after, the timed loop, which
    // every thread enters and leaves together.
    if (state.thread_index() == 0)
        H::Begin();
    int i = 0;
    for (auto _ : state) {
        if ((++i & 255) == 0) {
            while (H::s_Queue->Backlog() > kMaxBacklog)
                std::this_thread::yield();
        }
        if constexpr (Delegation)
            H::s_Queue->PostDelegation(i);
        else
            H::s_Queue->PostPlain();
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        H::End();
}

#define CLIENT_POST_BENCH(Queue, Delegation, label)                                                                    \
    BENCHMARK_TEMPLATE(BM_Post, Queue, Delegation)->Name(label)->Threads(1)->Threads(2)->Threads(4)->UseRealTime()

CLIENT_POST_BENCH(OwnProcessor, false, "QueueAction/Own");
CLIENT_POST_BENCH(Moodycamel, false, "QueueAction/Moodycamel");
CLIENT_POST_BENCH(MutexDeque, false, "QueueAction/MutexDeque");
CLIENT_POST_BENCH(OwnProcessor, true, "QueueActionWithDelegation/Own");
CLIENT_POST_BENCH(Moodycamel, true, "QueueActionWithDelegation/Moodycamel");
CLIENT_POST_BENCH(MutexDeque, true, "QueueActionWithDelegation/MutexDeque");

}

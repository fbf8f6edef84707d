// Throughput of the action processor against two references carrying the same
// payloads: moodycamel::ConcurrentQueue and a mutex-guarded std::deque.
//
//   Plain:      a ready-made MyAction<> (QueueAction)
//   Delegation: a shared delegate with a fresh argument array (QueueActionWithDelegation;
//               the references carry the delegate and array and call DynamicInvoke)
//
// One round: each of 1, 2 or 4 posting threads posts kPostsPerThread actions
// while the benchmark's own thread, the owner, runs them as they arrive (as
// the logic and main threads do); the round ends when every action has run.
// Making, posting, taking, running and freeing are all inside the round on
// every side.  The processor's rows run last and carry their throughput
// relative to each reference of the same kind and poster count
// ("vs_Moodycamel", "vs_MutexDeque": above 1 is faster).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <concurrentqueue/concurrentqueue.h>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"

namespace {

// Bounds the backlog to posters x kPostsPerThread, as a busy frame would.
constexpr int kPostsPerThread = 1 << 14;

// Waiting threads spin before they give their processor away: on a busy
// machine a yield can cost a whole time slice, which would be measured.
class Backoff {
public:
    void Pause()
    {
        if (++m_Spins < 4096) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            return;
        }
        m_Spins = 0;
        std::this_thread::yield();
    }
    void Reset() { m_Spins = 0; }

private:
    int m_Spins = 0;
};

// Written by the owner thread only (every action runs there).
long g_Ran = 0;
long g_Sum = 0;
void Bump() { ++g_Ran; }

const std::shared_ptr<const IDelegate>& SharedDelegate()
{
    static const std::shared_ptr<const IDelegate> s_Delegate = std::make_shared<const MyAction<int>>([](int v) {
        g_Sum += v;
        ++g_Ran;
    });
    return s_Delegate;
}

struct Call {
    std::shared_ptr<const IDelegate> Action;
    ObjectArray Args;
};

struct OwnProcessor {
    static constexpr const char* kName = "Own";
    ClientAsyncActionProcessor m_Processor;
    void PostPlain() { m_Processor.QueueAction(MyAction<>(&Bump)); }
    void PostDelegation(int i) { m_Processor.QueueActionWithDelegation(SharedDelegate(), MakeArgs(i)); }
    void Drain() { m_Processor.HandleActions(4096); }
};

struct Moodycamel {
    static constexpr const char* kName = "Moodycamel";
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
};

struct MutexDeque {
    static constexpr const char* kName = "MutexDeque";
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
    // Takes everything under the lock at once, the cheapest way a lock allows.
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
};

// Posting threads that wait between rounds; each round every one of them calls post once.
class Posters {
public:
    Posters(int count, std::function<void(int)> post) : m_Count(count), m_Post(std::move(post))
    {
        for (int index = 0; index < count; ++index)
            m_Threads.emplace_back([this, index] { Loop(index); });
    }
    ~Posters()
    {
        m_Quit.store(true);
        for (auto& thread : m_Threads)
            thread.join();
    }
    void StartRound()
    {
        m_Done.store(0, std::memory_order_relaxed);
        m_Round.fetch_add(1, std::memory_order_release);
    }
    void AwaitRound() const
    {
        Backoff backoff;
        while (m_Done.load(std::memory_order_acquire) < m_Count)
            backoff.Pause();
    }

private:
    void Loop(int index)
    {
        long seen = 0;
        Backoff backoff;
        for (;;) {
            long round;
            while ((round = m_Round.load(std::memory_order_acquire)) == seen) {
                if (m_Quit.load(std::memory_order_relaxed))
                    return;
                backoff.Pause();
            }
            backoff.Reset();
            seen = round;
            m_Post(index);
            m_Done.fetch_add(1, std::memory_order_acq_rel);
        }
    }

    const int m_Count;
    const std::function<void(int)> m_Post;
    std::atomic<long> m_Round{0};
    std::atomic<int> m_Done{0};
    std::atomic<bool> m_Quit{false};
    std::vector<std::thread> m_Threads;
};

// Seconds per round of each side's last run, by kind and poster count.
std::map<std::tuple<bool, int, std::string>, double>& SecondsPerRound()
{
    static std::map<std::tuple<bool, int, std::string>, double> s_Seconds;
    return s_Seconds;
}

template <class Queue, bool Delegation>
void BM_Post(benchmark::State& state)
{
    const int posters = int(state.range(0));
    Queue queue;
    Posters crew(posters, [&queue](int index) {
        for (int i = 0; i < kPostsPerThread; ++i) {
            if constexpr (Delegation)
                queue.PostDelegation(index + i);
            else
                queue.PostPlain();
        }
    });
    const long perRound = long(posters) * kPostsPerThread;
    const auto start = std::chrono::steady_clock::now();
    Backoff backoff;
    for (auto _ : state) {
        const long target = g_Ran + perRound;
        crew.StartRound();
        while (g_Ran < target) {
            const long before = g_Ran;
            queue.Drain();
            if (g_Ran == before)
                backoff.Pause();
            else
                backoff.Reset();
        }
        crew.AwaitRound();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(g_Sum);
    state.SetItemsProcessed(state.iterations() * perRound);

    const double own = seconds / double(state.iterations());
    SecondsPerRound()[{Delegation, posters, Queue::kName}] = own;
    if constexpr (std::is_same_v<Queue, OwnProcessor>) {
        for (const char* reference : {Moodycamel::kName, MutexDeque::kName}) {
            auto found = SecondsPerRound().find({Delegation, posters, reference});
            if (found != SecondsPerRound().end())
                state.counters[std::string("vs_") + reference] = found->second / own;
        }
    }
}

#define CLIENT_POST_BENCH(Queue, Delegation, label) \
    BENCHMARK_TEMPLATE(BM_Post, Queue, Delegation)->Name(label)->ArgName("posters")->Arg(1)->Arg(2)->Arg(4)->UseRealTime()

// The references first: the processor's rows compare against their last runs.
CLIENT_POST_BENCH(Moodycamel, false, "QueueAction/Moodycamel");
CLIENT_POST_BENCH(MutexDeque, false, "QueueAction/MutexDeque");
CLIENT_POST_BENCH(OwnProcessor, false, "QueueAction/Own");
CLIENT_POST_BENCH(Moodycamel, true, "QueueActionWithDelegation/Moodycamel");
CLIENT_POST_BENCH(MutexDeque, true, "QueueActionWithDelegation/MutexDeque");
CLIENT_POST_BENCH(OwnProcessor, true, "QueueActionWithDelegation/Own");

}

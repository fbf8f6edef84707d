// Throughput of the action processor against references carrying the same
// payloads: moodycamel::ConcurrentQueue used plainly, moodycamel with producer
// tokens and bulk dequeue ("MoodycamelTokens"), and a mutex-guarded std::deque.
//
//   QueueAction:               a ready-made MyAction<>
//   QueueActionWithDelegation: a shared delegate with a fresh argument array (the
//                              references carry the delegate and array and call DynamicInvoke)
//
// One round: each of 1, 2 or 4 posting threads posts kPostsPerThread actions
// while the benchmark's own thread, the owner, runs them as they arrive (as
// the logic and main threads do); the round ends when every action has run.
// Making, posting, taking, running and freeing are all inside the round on
// every side.  The sides take turns round by round with the same
// posting threads, so that a machine whose load changes slows them alike.
// Each row reports the processor's rounds (time, items_per_second), each
// reference's throughput, and the processor's throughput relative to it from
// the medians of the rounds ("vs_Moodycamel", "vs_MoodycamelTokens",
// "vs_MutexDeque": above 1 is faster).
//
// With one poster a fourth side runs: a ring of one producer and one
// consumer with no read-modify-write at all, the least any hand-off between
// two threads can cost ("Ring_per_s", "ring_vs_MutexDeque").  It serves one
// poster only, so it is no candidate; it shows how much of a lead over the
// mutex-guarded deque the payload and the two threads' caches leave to any
// queue.
//
// The owner and each poster are pinned to CPUs of their own when the process
// may use enough of them ("pinned" 1): threads that the scheduler moves
// between cores, or onto a core shared with another, change the cost of every
// hand-off and make the ratios swing from run to run.
#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <concurrentqueue/concurrentqueue.h>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "bench/Support/BenchMain.h"

namespace {

// Bounds the backlog to posters x kPostsPerThread, as a busy frame would.
constexpr int kPostsPerThread = 1 << 14;

// Waiting threads spin before they give their processor away: on a busy
// machine a yield can cost a whole time slice, which would be measured.  The
// spins grow to about a microsecond, so that an owner that finds nothing to
// run does not poll the posters' cache lines flat out (the real loops sleep
// between passes).
class Backoff {
public:
    void Pause()
    {
        if (++m_Spins < 4096) {
            const int pauses = 1 << std::min(m_Spins, 6);
            for (int i = 0; i < pauses; ++i) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            return;
        }
        m_Spins = 0;
        std::this_thread::yield();
    }
    void Reset() { m_Spins = 0; }

private:
    int m_Spins = 0;
};

// The CPUs the process may run on, in order.
std::vector<int> AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            cpus.push_back(cpu);
    }
    return cpus;
}

void PinThisThread(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

// Pins the benchmark's thread (the owner) for one row and gives it its old CPUs back after.
class OwnerPin {
public:
    explicit OwnerPin(int cpu)
    {
        CPU_ZERO(&m_Old);
        m_Saved = pthread_getaffinity_np(pthread_self(), sizeof(m_Old), &m_Old) == 0;
        PinThisThread(cpu);
    }
    ~OwnerPin()
    {
        if (m_Saved)
            pthread_setaffinity_np(pthread_self(), sizeof(m_Old), &m_Old);
    }
    OwnerPin(const OwnerPin&) = delete;
    OwnerPin& operator=(const OwnerPin&) = delete;

private:
    cpu_set_t m_Old;
    bool m_Saved = false;
};

// Written by the owner thread only (every action runs there), on a cache
// line of their own: the shared delegate's pointer, which every post reads,
// must not lie beside them, or each call's write would take that line from
// the posters and each post's read would take it back, on every side alike.
struct alignas(64) OwnerCounters {
    long m_Ran = 0;
    long m_Sum = 0;
};
OwnerCounters g_Owner;
long& g_Ran = g_Owner.m_Ran;
long& g_Sum = g_Owner.m_Sum;
void Bump() { ++g_Ran; }

const std::shared_ptr<const IDelegate>& SharedDelegate()
{
    alignas(64) static const std::shared_ptr<const IDelegate> s_Delegate =
        std::make_shared<const MyAction<int>>([](int v) {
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
    ClientAsyncActionProcessor m_Processor;
    void PostPlain(int) { m_Processor.QueueAction(MyAction<>(&Bump)); }
    void PostDelegation(int, int i) { m_Processor.QueueActionWithDelegation(SharedDelegate(), MakeArgs(i)); }
    void DrainPlain() { m_Processor.HandleActions(4096); }
    void DrainDelegation() { m_Processor.HandleActions(4096); }
};

struct Moodycamel {
    moodycamel::ConcurrentQueue<MyAction<>> m_Plain;
    moodycamel::ConcurrentQueue<Call> m_Calls;
    void PostPlain(int) { m_Plain.enqueue(MyAction<>(&Bump)); }
    void PostDelegation(int, int i) { m_Calls.enqueue(Call{SharedDelegate(), MakeArgs(i)}); }
    void DrainPlain()
    {
        MyAction<> action;
        for (int n = 0; n < 4096 && m_Plain.try_dequeue(action); ++n)
            action();
    }
    void DrainDelegation()
    {
        Call call;
        for (int n = 0; n < 4096 && m_Calls.try_dequeue(call); ++n)
            call.Action->DynamicInvoke(call.Args);
    }
};

// moodycamel as its author advises for many items: a producer token per
// posting thread, and the owner taking items in bulk with a consumer token.
struct MoodycamelTokens {
    static constexpr std::size_t kBatch = 256;
    explicit MoodycamelTokens(int posters)
    {
        for (int i = 0; i < posters; ++i) {
            m_PlainTokens.push_back(std::make_unique<moodycamel::ProducerToken>(m_Plain));
            m_CallTokens.push_back(std::make_unique<moodycamel::ProducerToken>(m_Calls));
        }
    }
    moodycamel::ConcurrentQueue<MyAction<>> m_Plain;
    moodycamel::ConcurrentQueue<Call> m_Calls;
    std::vector<std::unique_ptr<moodycamel::ProducerToken>> m_PlainTokens;
    std::vector<std::unique_ptr<moodycamel::ProducerToken>> m_CallTokens;
    moodycamel::ConsumerToken m_PlainConsumer{m_Plain};
    moodycamel::ConsumerToken m_CallConsumer{m_Calls};
    std::vector<MyAction<>> m_PlainBatch = std::vector<MyAction<>>(kBatch);
    std::vector<Call> m_CallBatch = std::vector<Call>(kBatch);
    void PostPlain(int poster) { m_Plain.enqueue(*m_PlainTokens[std::size_t(poster)], MyAction<>(&Bump)); }
    void PostDelegation(int poster, int i)
    {
        m_Calls.enqueue(*m_CallTokens[std::size_t(poster)], Call{SharedDelegate(), MakeArgs(i)});
    }
    // Each item is run and freed in the round, as on the other sides.
    void DrainPlain()
    {
        for (std::size_t n = 0; n < 4096;) {
            const std::size_t got = m_Plain.try_dequeue_bulk(m_PlainConsumer, m_PlainBatch.begin(), kBatch);
            if (got == 0)
                break;
            for (std::size_t k = 0; k < got; ++k) {
                m_PlainBatch[k]();
                m_PlainBatch[k] = MyAction<>();
            }
            n += got;
        }
    }
    void DrainDelegation()
    {
        for (std::size_t n = 0; n < 4096;) {
            const std::size_t got = m_Calls.try_dequeue_bulk(m_CallConsumer, m_CallBatch.begin(), kBatch);
            if (got == 0)
                break;
            for (std::size_t k = 0; k < got; ++k) {
                m_CallBatch[k].Action->DynamicInvoke(m_CallBatch[k].Args);
                m_CallBatch[k] = Call();
            }
            n += got;
        }
    }
};

struct MutexDeque {
    std::mutex m_Mutex;
    std::deque<MyAction<>> m_Plain;
    std::deque<Call> m_Calls;
    void PostPlain(int)
    {
        MyAction<> action(&Bump);
        std::lock_guard lock(m_Mutex);
        m_Plain.push_back(std::move(action));
    }
    void PostDelegation(int, int i)
    {
        Call call{SharedDelegate(), MakeArgs(i)};
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back(std::move(call));
    }
    // Takes everything under the lock at once, the cheapest way a lock allows.
    void DrainPlain()
    {
        std::deque<MyAction<>> plain;
        {
            std::lock_guard lock(m_Mutex);
            plain.swap(m_Plain);
        }
        for (auto& action : plain)
            action();
    }
    void DrainDelegation()
    {
        std::deque<Call> calls;
        {
            std::lock_guard lock(m_Mutex);
            calls.swap(m_Calls);
        }
        for (auto& call : calls)
            call.Action->DynamicInvoke(call.Args);
    }
};

// The lower bound of a hand-off at one poster: a ring of one producer and one
// consumer, with no read-modify-write at all.
template <class Item>
struct Ring {
    static constexpr std::size_t kSize = 1 << 15;
    std::unique_ptr<Item[]> m_Items = std::make_unique<Item[]>(kSize);
    alignas(64) std::atomic<std::size_t> m_Write{0};
    std::size_t m_ReadCache = 0;
    alignas(64) std::atomic<std::size_t> m_Read{0};
    std::size_t m_WriteCache = 0;
    void Push(Item item)
    {
        const std::size_t w = m_Write.load(std::memory_order_relaxed);
        while (w - m_ReadCache >= kSize)
            m_ReadCache = m_Read.load(std::memory_order_acquire);
        m_Items[w % kSize] = std::move(item);
        m_Write.store(w + 1, std::memory_order_release);
    }
    bool Pop(Item& item)
    {
        const std::size_t r = m_Read.load(std::memory_order_relaxed);
        if (r == m_WriteCache) {
            m_WriteCache = m_Write.load(std::memory_order_acquire);
            if (r == m_WriteCache)
                return false;
        }
        item = std::move(m_Items[r % kSize]);
        m_Read.store(r + 1, std::memory_order_release);
        return true;
    }
};
struct SpscRing {
    Ring<MyAction<>> m_Plain;
    Ring<Call> m_Calls;
    void PostPlain(int) { m_Plain.Push(MyAction<>(&Bump)); }
    void PostDelegation(int, int i) { m_Calls.Push(Call{SharedDelegate(), MakeArgs(i)}); }
    void DrainPlain()
    {
        MyAction<> action;
        for (int n = 0; n < 4096 && m_Plain.Pop(action); ++n)
            action();
    }
    void DrainDelegation()
    {
        Call call;
        for (int n = 0; n < 4096 && m_Calls.Pop(call); ++n)
            call.Action->DynamicInvoke(call.Args);
    }
};

// Posting threads that wait between rounds; each round every one of them
// calls the round's post function once.
class Posters {
public:
    // cpus: one per poster, or empty to leave the posters unpinned.
    Posters(int count, std::vector<int> cpus)
        : m_Count(count)
    {
        for (int index = 0; index < count; ++index) {
            const int cpu = cpus.empty() ? -1 : cpus[std::size_t(index)];
            m_Threads.emplace_back([this, index, cpu] {
                if (cpu >= 0)
                    PinThisThread(cpu);
                Loop(index);
            });
        }
    }
    ~Posters()
    {
        m_Quit.store(true);
        for (auto& thread : m_Threads)
            thread.join();
    }
    void StartRound(std::function<void(int)> post)
    {
        m_Post = std::move(post);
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
    std::function<void(int)> m_Post;  // set before a round starts, read during it
    std::atomic<long> m_Round{0};
    std::atomic<int> m_Done{0};
    std::atomic<bool> m_Quit{false};
    std::vector<std::thread> m_Threads;
};

// Seconds of one round on queue.
template <bool Delegation, class Queue>
double Round(Posters& crew, int posters, Queue& queue)
{
    const long target = g_Ran + long(posters) * kPostsPerThread;
    const auto start = std::chrono::steady_clock::now();
    crew.StartRound([&queue](int index) {
        for (int i = 0; i < kPostsPerThread; ++i) {
            if constexpr (Delegation)
                queue.PostDelegation(index, index + i);
            else
                queue.PostPlain(index);
        }
    });
    Backoff backoff;
    while (g_Ran < target) {
        const long before = g_Ran;
        if constexpr (Delegation)
            queue.DrainDelegation();
        else
            queue.DrainPlain();
        if (g_Ran == before)
            backoff.Pause();
        else
            backoff.Reset();
    }
    crew.AwaitRound();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each iteration is one round on each side in turn, each iteration starting
// the turn at the next side, so that no side always follows the same one
// (the side after a round finds the posters' and the owner's caches as the
// one before left them); the time the framework reports is the processor's
// round.
template <bool Delegation>
void BM_Post(benchmark::State& state)
{
    const int posters = int(state.range(0));
    Moodycamel moodycamel;
    MoodycamelTokens moodycamelTokens(posters);
    MutexDeque mutexDeque;
    OwnProcessor own;
    const std::vector<int> cpus = AllowedCpus();
    const bool pinned = int(cpus.size()) > posters;
    std::optional<OwnerPin> ownerPin;
    if (pinned)
        ownerPin.emplace(cpus[0]);
    Posters crew(posters, pinned ? std::vector<int>(cpus.begin() + 1, cpus.begin() + 1 + posters) : std::vector<int>());
    std::vector<double> moodycamelRounds;
    std::vector<double> tokenRounds;
    std::vector<double> mutexDequeRounds;
    std::vector<double> ownRounds;
    std::vector<double> ringRounds;
    SpscRing ring;
    std::vector<std::function<void()>> sides = {
        [&] { moodycamelRounds.push_back(Round<Delegation>(crew, posters, moodycamel)); },
        [&] { tokenRounds.push_back(Round<Delegation>(crew, posters, moodycamelTokens)); },
        [&] { mutexDequeRounds.push_back(Round<Delegation>(crew, posters, mutexDeque)); },
        [&] { ownRounds.push_back(Round<Delegation>(crew, posters, own)); },
    };
    if (posters == 1)
        sides.push_back([&] { ringRounds.push_back(Round<Delegation>(crew, posters, ring)); });
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < sides.size(); ++k)
            sides[(first + k) % sides.size()]();
        first = (first + 1) % sides.size();
        state.SetIterationTime(ownRounds.back());
    }
    benchmark::DoNotOptimize(g_Sum);
    const double perRound = double(posters) * kPostsPerThread;
    state.SetItemsProcessed(state.iterations() * std::int64_t(perRound));
    const double ownMedian = Median(ownRounds);
    state.counters["Moodycamel_per_s"] = perRound / Median(moodycamelRounds);
    state.counters["MoodycamelTokens_per_s"] = perRound / Median(tokenRounds);
    state.counters["MutexDeque_per_s"] = perRound / Median(mutexDequeRounds);
    state.counters["vs_Moodycamel"] = Median(moodycamelRounds) / ownMedian;
    state.counters["vs_MoodycamelTokens"] = Median(tokenRounds) / ownMedian;
    state.counters["vs_MutexDeque"] = Median(mutexDequeRounds) / ownMedian;
    state.counters["pinned"] = pinned ? 1 : 0;
    if (posters == 1) {
        state.counters["Ring_per_s"] = perRound / Median(ringRounds);
        state.counters["ring_vs_MutexDeque"] = Median(mutexDequeRounds) / Median(ringRounds);
    }
}

BENCHMARK_TEMPLATE(BM_Post, false)
    ->Name("QueueAction")
    ->ArgName("posters")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->MinTime(2)
    ->Apply(BenchSupport::BriefMinTimeWhenBrief);
BENCHMARK_TEMPLATE(BM_Post, true)
    ->Name("QueueActionWithDelegation")
    ->ArgName("posters")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->MinTime(2)
    ->Apply(BenchSupport::BriefMinTimeWhenBrief);

}

// The bridge's hot paths: graphic actions posted and run, the per-frame sync
// of the registered objects, and a publication to ten subscribers.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Engine.h"
#include "bench/Support/AllocationCounter.h"

namespace {

// Three benchmarks prepare their state first and time only the loop over the benchmark state. The
// first two fill the GfxSystem singleton, so each resets it before use, while the third publishes
// on a channel of its own. Where handlers run, they add into a local sum that goes to
// DoNotOptimize, which keeps their work from being optimized away.
void BM_PostAndRunGraphicActions(benchmark::State& state)
{
    GfxSystem& gfx = GfxSystem::Instance();
    gfx.ResetForTests();
    int sum = 0;
    const MyAction<int> action([&sum](int v) { sum += v; });
    // One shared action serves all 4096 posts, so an iteration pays for the argument arrays and
    // the queueing, not for building callables.
    const auto shared = std::make_shared<const MyAction<int>>(action);
    for (auto _ : state) {
        for (int i = 0; i < 4096; ++i)
            GfxSystem::QueueGfxActionWithDelegation(shared, ObjectArray{std::any(i)});
        gfx.GfxInvoker().HandleActions(GfxSystem::c_MaxActionsPerTick);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_PostAndRunGraphicActions);

void BM_HandleSync(benchmark::State& state)
{
    Engine::Reset();
    GfxSystem& gfx = GfxSystem::Instance();
    gfx.ResetForTests();
    std::vector<std::shared_ptr<SharedGameObjectInfo>> records;
    for (int i = 0; i < state.range(0); ++i) {
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->IsLogicMoving = true;
        info->MoveSpeed = 1.0f;
        info->MoveSin = 0.6f;
        // 0.6 squared plus 0.8 squared is 1, so the direction has unit length.
        info->MoveCos = 0.8f;
        info->MoveTargetDistanceSqr = 1e9f;
        gfx.Objects().RememberGameObject(i + 1, Engine::CreateGameObject("Obj"), info);
        records.push_back(info);
    }
    Engine::RunFrame(0.02f);
    // Counted to show that a sync frame makes no heap allocation.
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Marks indices 0, 2, 4 and so on, 50 of 100 records, anew in each iteration, whatever the
        // last sync did to the flag.
        for (std::size_t i = 0; i < records.size(); i += 2)
            records[i]->DataChangedByLogic = true;
        // The counter is read right around the sync, so allocations made elsewhere stay out of the
        // sum.
        const std::uint64_t before = BenchSupport::AllocationCount();
        gfx.HandleSync();
        allocations += BenchSupport::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    gfx.ResetForTests();
    Engine::Reset();
}
BENCHMARK(BM_HandleSync)->Arg(100)->Arg(1000);

void BM_PublishToTenSubscribers(benchmark::State& state)
{
    PublishSubscribeSystem channel;
    channel.SetRunInLogicThread(false);
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        channel.Subscribe("ge_event", "ui", MyAction<int>([&sum](int v) { sum += v; }));
    const ObjectArray args{std::any(1)};
    for (auto _ : state)
        channel.Publish("ge_event", "ui", args);
    benchmark::DoNotOptimize(sum);
    // An item is one publication, not one delivery: ten handler calls count once.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PublishToTenSubscribers);

}

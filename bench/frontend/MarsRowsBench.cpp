// The rankings' Mars rows, beside a reference in the same run: 100 rows
// refilled from a new top list (the rows kept, their texts set again) beside
// their first build (the rows made from the row template and filled).
// vs_reference is the refill over the first build (TimeRatio.h);
// allocations_per_refill is the heap allocations of one refill, and
// objects_after_refills the scene's objects after many refills, equal to
// objects_after_build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/pvp/Ranking.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Rows = 100;

// Two salts give the same players with other numbers: row 0 has level 30, score 9000 and rating
// 2400 for salt 0, but 31, 8999 and 2399 for salt 1. Level, score and rating differ in every row
// between the two, while guid and nick stay.
std::vector<GowDataForMsg> TopList(int salt)
{
    std::vector<GowDataForMsg> list(c_Rows);
    for (int i = 0; i < c_Rows; ++i) {
        list[i].m_Guid = static_cast<std::uint64_t>(i + 1);
        list[i].m_Heroid = 1;
        list[i].m_Level = 30 + (i + salt) % 20;
        list[i].m_FightingScore = 9000 - i - salt;
        list[i].m_GowElo = 2400 - i - salt;
        list[i].m_Nick = "player" + std::to_string(i);
    }
    return list;
}

// Resets process-wide state at both ends, so only one scene may be alive at a time.
class RankingScene {
public:
    RankingScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterPvpComponents();
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/PartnerPvp/Ranking");
        Engine::GameObject* copy = original ? Engine::Instantiate(*original, nullptr) : nullptr;
        // Stays null when the template is not found or its copy carries no Ranking; the benchmarks
        // check for this before using the window.
        m_Window = copy ? copy->GetComponent<Ranking>() : nullptr;
        Engine::RunFrame(c_FrameSeconds);
    }
    ~RankingScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
    }
    RankingScene(const RankingScene&) = delete;
    RankingScene& operator=(const RankingScene&) = delete;

    Ranking* Window() const { return m_Window; }

private:
    // Borrowed from the scene's object, which the engine owns; not to be used after Engine::Reset.
    Ranking* m_Window = nullptr;
};

void BM_MarsRowsRefilled(benchmark::State& state)
{
    RankingScene scene;
    Ranking* window = scene.Window();
    if (!window) {
        state.SkipWithError("the Ranking template did not load");
        return;
    }
    const std::vector<GowDataForMsg> first = TopList(0);
    const std::vector<GowDataForMsg> second = TopList(1);
    const std::vector<GowDataForMsg> none;
    // Builds the rows before the loop, so that the loop times refills alone.
    window->SyncMars(first);
    state.counters["objects_after_build"] = static_cast<double>(Engine::SceneObjectCount());
    bool flip = false;
    for (auto _ : state) {
        // `flip` starts false, so the first pass replaces the list shown above, and each later
        // pass swaps to the other list; no pass sets the values already shown.
        window->SyncMars(flip ? first : second);
        flip = !flip;
    }
    state.counters["objects_after_refills"] = static_cast<double>(Engine::SceneObjectCount());
    const std::uint64_t before = BenchSupport::AllocationCount();
    window->SyncMars(second);
    state.counters["allocations_per_refill"] = static_cast<double>(BenchSupport::AllocationCount() - before);
    // `second` is on show here, so this refill changes every row.
    const double refill = TimeRatio::Seconds([&] { window->SyncMars(first); });
    // Empties the window untimed, so that the next call has to build the rows from none.
    window->SyncMars(none);
    const double build = TimeRatio::Seconds([&] { window->SyncMars(second); });
    // Each side is timed once here, not as a median. A build time of zero gives 0 instead of a
    // division by zero.
    state.counters["vs_reference"] = build > 0.0 ? refill / build : 0.0;
}

// Each pass starts from an empty window: the first because nothing was synced yet, the later ones
// because the rows are cleared while the clock is paused.
void BM_MarsRowsFirstBuild(benchmark::State& state)
{
    RankingScene scene;
    Ranking* window = scene.Window();
    if (!window) {
        state.SkipWithError("the Ranking template did not load");
        return;
    }
    const std::vector<GowDataForMsg> list = TopList(0);
    const std::vector<GowDataForMsg> none;
    for (auto _ : state) {
        window->SyncMars(list);
        state.PauseTiming();
        window->SyncMars(none);
        state.ResumeTiming();
    }
}

}

// The unit applies to the reported times; the counters are plain numbers.
BENCHMARK(BM_MarsRowsRefilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarsRowsFirstBuild)->Unit(benchmark::kMicrosecond);

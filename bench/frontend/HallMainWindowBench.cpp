// The main hall's cost per frame, beside a reference in the same run: a
// frame with the main hall and its upgrade panel open while the upgrade's
// time runs, beside the same frame with the window closed.  Counters:
// vs_reference, the open frame's time over the closed one's (the median of
// interleaved turns, TimeRatio.h); allocs_per_frame, heap allocations per
// open frame (the labels are rewritten only when the shown second or price
// changes, so frames that change neither allocate nothing);
// allocs_per_frame_same_values, the same with the upgrade's clock still
// (no shown value changes: the goal is zero).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/MainWindow.h"
#include "frontend/hallui/UIController.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr std::uint64_t c_EquipGuid = 42;

// The hall with a role whose equipment piece is being upgraded for an hour.
class HallScene {
public:
    HallScene()
    {
        Engine::Reset();
        Ui::RegisterComponents();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        LogSystem::SetOnOutput(LogSystemOutputDelegation([](Log_Type, std::string) {}));
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        RegisterHallComponents();
        auto role = std::make_unique<RoleInfo>();
        role->m_Nickname = "Ann";
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(601, c_EquipGuid, 1));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        Restart(std::chrono::hours(1));
        m_Main = &UIController::Instance().getUI<MainWindow>();
        m_Main->Open();
        Engine::RunFrame(c_FrameSeconds);
    }
    ~HallScene()
    {
        LobbyClient::Instance().Reset();
        Engine::Reset();
        LogSystem::SetOnOutput({});
    }
    HallScene(const HallScene&) = delete;
    HallScene& operator=(const HallScene&) = delete;

    void Open(bool open)
    {
        if (open)
            m_Main->Open();
        else
            m_Main->Close();
    }
    // The upgrade now finishes after `left`.
    static void Restart(std::chrono::milliseconds left)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->SetUpGradeInfo(OperationItemType::equip, c_EquipGuid, left.count(),
                                                              false, 0);
    }

private:
    MainWindow* m_Main = nullptr;
};

double FramesSeconds(int frames)
{
    return TimeRatio::Seconds([&] {
               for (int i = 0; i < frames; ++i)
                   Engine::RunFrame(c_FrameSeconds);
           }) /
           frames;
}

double AllocationsPerFrame(int frames)
{
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (int i = 0; i < frames; ++i)
        Engine::RunFrame(c_FrameSeconds);
    return double(BenchSupport::AllocationCount() - before) / frames;
}

void BM_FrameWithTheMainHallOpen(benchmark::State& state)
{
    HallScene scene;
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
    constexpr int frames = 200;
    state.counters["allocs_per_frame"] = AllocationsPerFrame(frames);
    state.counters["vs_reference"] = TimeRatio::MedianOfBatches(
        [&] {
            scene.Open(true);
            return FramesSeconds(frames);
        },
        [&] {
            scene.Open(false);
            return FramesSeconds(frames);
        });
    // Time stands still for the panel: every frame finds the same second and
    // the same price.  Real time still moves, so the upgrade is moved back
    // by it before each frame through a remaining time well inside one second.
    scene.Open(true);
    // The first still frame shows a new second (the running clock's last was
    // another): it is not one of the frames that show the same values.
    HallScene::Restart(std::chrono::milliseconds(3600500));
    Engine::RunFrame(c_FrameSeconds);
    std::uint64_t sameValueAllocations = 0;
    for (int i = 0; i < frames; ++i) {
        HallScene::Restart(std::chrono::milliseconds(3600500));
        const std::uint64_t before = BenchSupport::AllocationCount();
        Engine::RunFrame(c_FrameSeconds);
        sameValueAllocations += BenchSupport::AllocationCount() - before;
    }
    state.counters["allocs_per_frame_same_values"] = double(sameValueAllocations) / frames;
}

void BM_FrameWithTheMainHallClosed(benchmark::State& state)
{
    HallScene scene;
    scene.Open(false);
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
    state.counters["allocs_per_frame"] = AllocationsPerFrame(200);
}

}

BENCHMARK(BM_FrameWithTheMainHallOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTheMainHallClosed)->Unit(benchmark::kMicrosecond);

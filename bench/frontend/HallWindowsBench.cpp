// The hall windows' per-frame cost, beside a reference in the same run: a
// frame with the equipment level-up window open while the workshop's
// upgrade ticks (its time left and finish price), beside the same frame
// with the window closed.  vs_reference is the open side's time over the
// closed side's (TimeRatio.h); allocs_per_frame counts heap allocations of
// an open frame over frames within one second of the time left (the texts
// are rewritten only when their values change), goal zero.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIGlobalEventManager.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr std::uint64_t c_PieceGuid = 11;

// The hall root, one role with a piece of equipment whose upgrade runs for
// an hour, and the level-up window showing it.
class LevelUpScene : public WindowFrameBench::UiScene {
public:
    LevelUpScene()
        : UiScene({&RegisterHallComponents})
    {
        ResetAllDataTables();
        std::istringstream items(
            "ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\n3001\tPulse\tpulse\t1\t3001\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream equips(
            "EquipId\tItemId\tName\tLevel\tUpgradeTime\tUpgradeCurrency\tUpgradePrice\tNextLevelId\n"
            "3001\t3001\tPulse\t1\t60000\t103\t300\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3001, c_PieceGuid, 1));
        RoleInfo& current = LobbyClient::Instance().SetCurrentRole(std::move(role));
        {
            auto lock = LobbyClient::Instance().LockForWrite();
            current.SetUpGradeInfo(OperationItemType::equip, c_PieceGuid, 3'600'000, false, 0);
        }
        EquipLevelUpWindow& window = UIController::Instance().getUI<EquipLevelUpWindow>();
        window.OpenRobotLevelUpWindow(*current.Bag().GetRoleEquipByGuid(c_PieceGuid), false);
        Engine::RunFrame(c_FrameSeconds);
    }
    ~LevelUpScene()
    {
        UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    void Open(bool open)
    {
        EquipLevelUpWindow& window = UIController::Instance().getUI<EquipLevelUpWindow>();
        if (open)
            window.Open();
        else
            window.Close();
    }
};

double FramesSeconds(int frames)
{
    return TimeRatio::Seconds([&] {
               for (int i = 0; i < frames; ++i)
                   Engine::RunFrame(c_FrameSeconds);
           }) /
           frames;
}

// Allocations of an open frame, over frames that stay within one second of
// the time left (a batch that crossed a second is measured again).
double AllocationsPerOpenFrame()
{
    constexpr int frames = 20;
    double best = -1.0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto start = std::chrono::system_clock::now();
        const std::uint64_t before = BenchSupport::AllocationCount();
        for (int i = 0; i < frames; ++i)
            Engine::RunFrame(c_FrameSeconds);
        const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
        const auto end = std::chrono::system_clock::now();
        const double perFrame = double(allocations) / frames;
        if (best < 0.0 || perFrame < best)
            best = perFrame;
        if (std::chrono::floor<std::chrono::seconds>(start) == std::chrono::floor<std::chrono::seconds>(end))
            break;
    }
    return best;
}

void BM_FrameWithLevelUpWindowTicking(benchmark::State& state)
{
    LevelUpScene scene;
    scene.Open(true);
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
    state.counters["allocs_per_frame"] = AllocationsPerOpenFrame();
    constexpr int frames = 200;
    state.counters["vs_reference"] = TimeRatio::MedianOfBatches(
        [&] {
            scene.Open(true);
            return FramesSeconds(frames);
        },
        [&] {
            scene.Open(false);
            return FramesSeconds(frames);
        });
}

void BM_FrameWithLevelUpWindowClosed(benchmark::State& state)
{
    LevelUpScene scene;
    scene.Open(false);
    for (auto _ : state)
        Engine::RunFrame(c_FrameSeconds);
}

}

BENCHMARK(BM_FrameWithLevelUpWindowTicking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithLevelUpWindowClosed)->Unit(benchmark::kMicrosecond);

// The main city's entrance panel on its frame with nothing changing (the
// announcement queue empty, the coins as last seen, the red-dot keeper
// counting vigor), beside the same frame with the panel and the keeper
// hidden.  Reported per frame: the time and the heap allocations of the
// panel's side (goal zero); vs_reference is the shown frame's time over the
// hidden one's, the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIEntrancePanel.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The step is fixed, so waits measured in engine time last the same number of frames on any
// machine: the constructor's 120 frames make two seconds.
constexpr float c_FrameSeconds = 1.0f / 60.0f;
// Frames in one benchmark iteration, ten seconds of engine time. The time column therefore covers
// 600 frames; Report does the division for the allocations.
constexpr int c_Frames = 600;

// Works on process-wide state (engine, event channel, data tables, current role), so only one may
// be alive at a time. The object pointers are borrowed from the engine and must not be used after
// its reset.
class CityScene {
public:
    CityScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterToolkitUiComponents();
        RegisterHallComponents();
        RegisterMainCityComponents();
        UIManager::Instance().Reset();
        ResetAllDataTables();
        // Four rows read from memory instead of a table file. Each has Level 1, below the level 10
        // of the role set next.
        std::istringstream locks("Id\tName\tOrder\tType\tLevel\tArea\tNote\tTier\n"
                                 "1\tEntrance-Equipment\t1\t1\t1\t1\tEquipment\t0\n"
                                 "2\tEntrance-Skill\t2\t1\t1\t1\tSkills\t0\n"
                                 "3\tEntrance-Pve\t1\t1\t1\t2\tAdventure\t1\n"
                                 "4\tEntrance-Corps\t1\t1\t1\t2\tCorps\t2\n");
        LevelLockProvider::Instance().Load(&locks);
        // The role is current before the city is instantiated, so its components can read level
        // and money from their first frame.
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        role->m_Money = 5000;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/MainCity/MainCityUI");
        m_City = Engine::Instantiate(*original);
        // Found by component type, not by path, so the objects may move within the template.
        m_Panel = &m_City->GetComponentInChildren<UIEntrancePanel>(true)->GetGameObject();
        m_Keeper = &m_City->GetComponentInChildren<UISystemTip>(true)->GetGameObject();
        // Past the first announcement step and the start requests.
        Frames(120);
    }
    ~CityScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        Engine::Reset();
    }
    // A copy's destructor would reset the engine under the scene still in use.
    CityScene(const CityScene&) = delete;
    CityScene& operator=(const CityScene&) = delete;

    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(c_FrameSeconds);
    }
    // Runs no frame itself; the effect of the switch falls into the next Frames call.
    void Show(bool shown)
    {
        m_Panel->SetActive(shown);
        m_Keeper->SetActive(shown);
    }

private:
    Engine::GameObject* m_City = nullptr;
    Engine::GameObject* m_Panel = nullptr;
    Engine::GameObject* m_Keeper = nullptr;
};

// Call after the timing loop, when iterations() is final. The allocations are the total of the
// whole loop: 9 over 3 iterations are 9 / (3 * 600) = 0.005 per frame, a fraction the casts to
// double preserve.
void Report(benchmark::State& state, std::uint64_t allocations, double ratio)
{
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Frames));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Frames);
}

void BM_EntrancePanelFrameNothingChanging(benchmark::State& state)
{
    CityScene scene;
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        CityScene::Frames(c_Frames);
    // Read before the ratio is measured, so that the allocations of those extra turns stay out of
    // the count.
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median(
        [&] {
            // Each turn sets its own state because the turns alternate; the switch is timed too,
            // spread over 600 frames.
            scene.Show(true);
            CityScene::Frames(c_Frames);
        },
        [&] {
            scene.Show(false);
            CityScene::Frames(c_Frames);
        });
    Report(state, allocations, ratio);
}
BENCHMARK(BM_EntrancePanelFrameNothingChanging)->Unit(benchmark::kMicrosecond);

void BM_EntrancePanelFrameHidden(benchmark::State& state)
{
    CityScene scene;
    scene.Show(false);
    // Lets the switch-off settle before counting starts.
    CityScene::Frames(2);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        CityScene::Frames(c_Frames);
    // This row is the reference itself, hence the ratio of 1.
    Report(state, BenchSupport::AllocationCount() - before, 1.0);
}
BENCHMARK(BM_EntrancePanelFrameHidden)->Unit(benchmark::kMicrosecond);

}

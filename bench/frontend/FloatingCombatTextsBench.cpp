// A battle frame of floating combat texts beside a reference in the same
// run: 500 damage events (ordinary and critical, spread so that the burst
// limiter keeps some and drops others), 20 monster health bar pairs taking
// an update each and 100 numbers still running, beside the same frame with
// none of it (the same bars and pools, idle).  Reported: the time per frame,
// the heap allocations per damage event (the numbers' texts are short enough
// to need none; the goal is zero) and vs_reference, the busy frame's time
// over the idle one's, the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/FloatingCombatTexts.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/hud/SmallMonsterHealthBar.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Events = 500;
constexpr int c_Bars = 20;
constexpr int c_Running = 100;

class Battle : public WindowFrameBench::UiScene {
public:
    Battle()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents})
    {
        std::istringstream rows(
            "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\tIsExclusion\t"
            "IsDynamic\tIsDelayClose\tShowType\tSceneType\tGroup\n"
            "1\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n"
            "2\tCriticalDamage\tUI/Battle/CriticalDamage\t\t\t\t\t\t\t\t-1\t\t\n");
        m_Table.Load(&rows);
        UIManager::Instance().Reset();
        UIManager::Instance().UseTable(m_Table);
        GameObjectManager& pools = GameObjectManager::Instance();
        pools.ClearAllObjectList();
        m_Panel = Engine::CreateGameObject("DynamicWidgetPanel");
        pools.NewObject("AttackEffect", 150, m_Panel);
        pools.NewObject("CriticalDamage", 50, m_Panel);
        auto bars = std::dynamic_pointer_cast<Engine::ObjectTemplate>(
            ResourceSystem::GetSharedResource("UI/Battle/MonsterHealthBars", true));
        for (int i = 0; i < c_Bars; ++i)
            m_Bars.push_back(Engine::Instantiate(*bars)->GetComponent<SmallMonsterHealthBar>());
        FloatingCombatTexts::Instance().Reset();
        // 100 numbers playing on both sides; the burst limiter alone would
        // not keep that many going.
        for (int i = 0; i < c_Running; ++i)
            if (Engine::GameObject* number = pools.NewObject("AttackEffect", 1.0e6f))
                number->GetComponent<BloodAnimationScript>()->PlayAnimation();
        Engine::RunFrame(c_FrameSeconds);
    }
    ~Battle()
    {
        GameObjectManager::Instance().ClearAllObjectList();
        FloatingCombatTexts::Instance().Reset();
    }

    // One frame: the events, the bars' updates, then the frame itself with
    // the numbers running.
    void Busy()
    {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        for (int i = 0; i < c_Events; ++i) {
            const float x = static_cast<float>(i % 25) * 1.5f;
            if (i % 5 == 0)
                channel.Publish(GfxTopics::GeNpcCdamage, x, 0.0f, 0.0f, 1000 + i, true);
            else
                channel.Publish(GfxTopics::GeNpcOdamage, x, 0.0f, 0.0f, 100 + i, i % 2 == 0);
        }
        for (int i = 0; i < c_Bars; ++i)
            m_Bars[static_cast<std::size_t>(i)]->UpdateHealthBar(400 - i, 1000, -50, m_Name);
        Engine::RunFrame(c_FrameSeconds);
    }
    static void Idle() { Engine::RunFrame(c_FrameSeconds); }

private:
    UiConfigProvider m_Table;
    Engine::GameObject* m_Panel = nullptr;
    std::vector<SmallMonsterHealthBar*> m_Bars;
    const std::string m_Name = "Wolf";
};

void BM_FloatingTextsFrameBusy(benchmark::State& state)
{
    Battle battle;
    // The subscriptions: the events reach the texts as the root hands them on.
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    ScopedReceipts receipts;
    receipts.Add(channel, channel.Subscribe(GfxTopics::GeNpcOdamage,
                                            MyAction<float, float, float, std::int32_t, bool>(
                                                [](float x, float y, float z, std::int32_t damage, bool ordinary) {
                                                    FloatingCombatTexts::Instance().ShowbloodFlyTemplate(
                                                        x, y, z, damage, ordinary);
                                                })));
    receipts.Add(channel, channel.Subscribe(GfxTopics::GeNpcCdamage,
                                            MyAction<float, float, float, std::int32_t, bool>(
                                                [](float x, float y, float z, std::int32_t damage, bool ordinary) {
                                                    FloatingCombatTexts::Instance().ShowCriticalDamage(x, y, z, damage,
                                                                                                       ordinary);
                                                })));
    battle.Busy();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        battle.Busy();
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median([&] { battle.Busy(); }, [] { Battle::Idle(); });
    state.counters["allocs_per_event"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Events));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Events);
}
BENCHMARK(BM_FloatingTextsFrameBusy)->Unit(benchmark::kMicrosecond);

void BM_FloatingTextsFrameIdle(benchmark::State& state)
{
    Battle battle;
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        Battle::Idle();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FloatingTextsFrameIdle)->Unit(benchmark::kMicrosecond);

}
